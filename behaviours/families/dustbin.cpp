/*
 * Sorts clicks on a bin: a bare click shows a text, a listed object is used up, and any other goes
 * back to the player.
 */
#include "behaviours/families/dustbin.h"

namespace qv {
namespace {

bool IsListed(const LevelObject& pBin, const Dustbin& pRules, std::string_view pName) {
  Require(pRules.listLength <= 1000, "a bin's list is too long to go through");
  for (int entry = 0; entry < pRules.listLength; ++entry) {
    // Keys count from 1 and entries from 0, so a listLength of 3 compares "KeyObject1" to
    // "KeyObject3".
    if (pName == pBin.data.String(Numbered("KeyObject", entry + 1))) return true;
  }
  return false;
}

void ThrowAway(LevelObject& pBin, const Dustbin& pRules, LevelObject& pRubbish) {
  UseOn(pRubbish, pBin);
  if (pRubbish.data.HasString("ObjectName")) {
    cm::ShowInfo(pBin, OwnText(pRubbish, "ObjectName") + " " + OwnText(pBin, pRules.suffixKey),
                 pBin.data.Int("InfoTime1"));
  } else if (!pRules.namelessKey.empty()) {
    cm::GetShowInfo(pBin, pRules.namelessKey, "InfoTime1");
  }
  PlaySample(pBin, "QvSFX_gen_ObjectUsed");
}

void HandBack(const LevelObject& pBin) {
  ReleaseHeld(pBin);
  PlaySample(pBin, "QvSFX_gen_DoesNotWork");
  cm::GetShowInfo(pBin, "InfoStr2", "InfoTime1");
}

}  // namespace

bool Dustbin::OnClick(LevelObject& pBin, std::string_view pName, LevelObject* pActorObj, int pPolyNum) const {
  if (pName.empty()) {
    // A bare click counts on polygon 0 alone; elsewhere it is left unanswered.
    if (pPolyNum != 0) return false;
    cm::GetShowInfo(pBin, "InfoStr1", "InfoTime1");
  } else if (IsListed(pBin, *this, pName)) {
    // The actor is dereferenced unchecked, so a name must come with its object.
    ThrowAway(pBin, *this, *pActorObj);
  } else {
    HandBack(pBin);
  }
  return true;
}

}  // namespace qv
