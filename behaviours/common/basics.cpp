/*
 * Gives behaviours their shared phrases for texts, samples, cell fades and answers to a click.
 * Each works on the object it is handed and keeps nothing of its own. The boolean answers tell the
 * caller whether the click was taken, and those that both speak and release the held object speak
 * first.
 */
#include "behaviours/common/basics.h"

#include "platform/invariant.h"

namespace qv {

std::string TextOf(const LevelObject& pObj, std::string_view pTextId) { return pObj.Game().Store().Text(pTextId); }

std::string OwnText(const LevelObject& pObj, const Key& pKey) { return TextOf(pObj, pObj.data.String(pKey)); }

void ShowByMode(const LevelObject& pObj, cm::InfoKeys pCasual, cm::InfoKeys pNormal) {
  const cm::InfoKeys keys = IsCasualMode(pObj) ? pCasual : pNormal;
  cm::GetShowInfo(pObj, keys.text, keys.time);
}

CellImage ImageOf(const LevelObject& pObj, std::string_view pImageId) {
  const auto image = pObj.Game().FindImage(pImageId);
  // A wrong id must end here, with its name in the message, since the next line dereferences the
  // result.
  if (!image) FailInvariant("there is no image \"" + std::string(pImageId) + "\"");
  return *image;
}

void PlayOwnSample(const LevelObject& pObj, const Key& pKey, std::string_view pFallback) {
  if (pObj.data.HasString(pKey) || !pFallback.empty()) PlaySample(pObj, pObj.data.StringOr(pKey, pFallback));
}

void FadeToCell(LevelObject& pObj, int pCell, double pTicks) {
  // The fade starts before the cell changes: it is given no cell number, and the old one is gone
  // after the next line.
  pObj.StartCellFade(pTicks);
  pObj.cell = pCell;
}

void FadeToNextCell(LevelObject& pObj, double pTicks) { FadeToCell(pObj, pObj.cell + 1, pTicks); }

// Nothing limits the cell here, so the caller must know that there is a previous one; from cell 0
// this would give -1.
void FadeToPreviousCell(LevelObject& pObj, double pTicks) { FadeToCell(pObj, pObj.cell - 1, pTicks); }

bool Refuse(LevelObject& pObj) {
  cm::ObjDoesNotWork(pObj);
  return false;
}

bool RefuseWith(LevelObject& pObj, const Key& pTextKey, const Key& pTimeKey) {
  cm::GetShowInfo(pObj, pTextKey, pTimeKey);
  PlaySample(pObj, "QvSFX_gen_DoesNotWork");
  return false;
}

bool SendBack(const LevelObject& pObj) {
  ReleaseHeld(pObj);
  return false;
}

bool RefuseAndRelease(LevelObject& pObj) {
  cm::ObjDoesNotWork(pObj);
  ReleaseHeld(pObj);
  return true;
}

bool ExplainAndRelease(LevelObject& pObj, const Key& pTextKey, const Key& pTimeKey) {
  cm::GetShowInfo(pObj, pTextKey, pTimeKey);
  ReleaseHeld(pObj);
  return true;
}

void DrawCurrentCell(LevelObject& pObj, Canvas& pG) {
  pG.DrawCell(ImageOf(pObj, pObj.smallImage), pObj.cell, pObj.smallPosition);
}

}  // namespace qv
