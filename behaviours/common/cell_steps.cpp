/*
 * Splits a run over several cells into single cross-fades. A Next form starts one fade and moves
 * the cell at once; its End form, called after that fade, compares the cell with the limit and
 * either reports the end or calls the Next form again. No step time is stored, so both forms must
 * be given the same ticks for an even pace.
 */
#include "behaviours/common/cell_steps.h"

#include "behaviours/common/basics.h"
#include "platform/invariant.h"

namespace qv::cm {
namespace {

double StepTime(const LevelObject& pObj, std::optional<double> pTicks) {
  if (!pObj.data.HasInt("LastCell")) return QvFadeAnotherTimeShort;
  if (pTicks && *pTicks > 0) return *pTicks;

  const double lastCell = pObj.data.Int("LastCell");
  Require(lastCell >= 1, "\"LastCell\" is below 1");
  // The divisor is a real number, so a "LastCell" of 8 gives steps of 7.5 ticks, not 7.
  return QvFadeAnotherTimeMedium / lastCell;
}

bool IsAtLastCell(const LevelObject& pObj) {
  return !pObj.data.HasInt("LastCell") || pObj.cell >= pObj.data.Int("LastCell");
}

// It is "LastCell" that makes a run of several steps, also in reverse.
bool IsAtFirstCell(const LevelObject& pObj) {
  return !pObj.data.HasInt("LastCell") || pObj.cell <= pObj.data.Int("FirstCell");
}

}  // namespace

void NextCellMulti(LevelObject& pObj, std::optional<double> pTicks, bool pSkip) {
  FadeToNextCell(pObj, StepTime(pObj, pTicks));
  // The fade has already started from the old cell, so only its goal changes here. The next End
  // call then finds the last cell and answers true.
  if (pSkip && pObj.data.HasInt("LastCell")) pObj.cell = pObj.data.Int("LastCell");
}

bool EndCellMulti(LevelObject& pObj, std::optional<double> pTicks) {
  if (IsAtLastCell(pObj)) return true;
  NextCellMulti(pObj, pTicks);
  return false;
}

void NextCellMultiReverse(LevelObject& pObj, std::optional<double> pTicks) {
  FadeToPreviousCell(pObj, StepTime(pObj, pTicks));
}

bool EndCellMultiReverse(LevelObject& pObj, std::optional<double> pTicks) {
  if (IsAtFirstCell(pObj)) return true;
  NextCellMultiReverse(pObj, pTicks);
  return false;
}

void NextCellMultiTimed(LevelObject& pObj) { FadeToNextCell(pObj, pObj.data.Int("FrameRate")); }

bool EndCellMultiTimed(LevelObject& pObj) {
  if (IsAtLastCell(pObj)) return true;
  NextCellMultiTimed(pObj);
  return false;
}

void NextCellMultiReverseTimed(LevelObject& pObj) { FadeToPreviousCell(pObj, pObj.data.Int("FrameRate")); }

bool EndCellMultiReverseTimed(LevelObject& pObj) {
  if (IsAtFirstCell(pObj)) return true;
  NextCellMultiReverseTimed(pObj);
  return false;
}

void FadeImageRects(const LevelObject& pObj, Canvas& pG, const CellImage& pImage, Vec2 pPosition, const Rect& pOldCell,
                    const Rect& pNewCell) {
  const Colour newTint = OpacityTint(pObj);
  // The old part loses half of what the new one gains: at opacity 100 it stands at 205, and at 255
  // it stands at 128, as the halving drops the fraction.
  const Colour oldTint{.alpha = pObj.data.Bool("DontFadePrevious") ? 255 : 255 - newTint.alpha / 2};
  pG.DrawImage(pImage, pOldCell, pPosition, oldTint);
  pG.DrawImage(pImage, pNewCell, pPosition, newTint);
}

}  // namespace qv::cm
