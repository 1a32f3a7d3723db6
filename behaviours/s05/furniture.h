#pragma once

// Small steps that several of the academy's doors, boxes and stands take alike.

#include "behaviours/common/common.h"
#include "behaviours/families/two_objects.h"

namespace qv::s05 {

// Due once a powder is in the cauldron and a quartz is on the stand. Whichever comes second adds it.
inline constexpr Hint kBrewingHint{"QV_S05_SC6_HINT2", 6, {"sc06_scr_cauldron", 0}};

// The hint system is to suggest none of the object's "KeyObject1" to "KeyObject%d".
inline void HideKeyObjectHints(LevelObject& pObj, int pCount) {
  for (int number = 1; number <= pCount; ++number) pObj.data.Set(Numbered("KeyObject", number) + "HintShown", true);
}

// The panel sets the stage flag named by "Set_Flag".
inline void AskPassword(LevelObject& pObj) {
  pObj.Panels().OpenPassword(pObj, pObj.data.String("Set_Flag"), pObj.data.Int("PuzzleValue"));
  PlaySample(pObj, "QvSFX_gen_CloseLook");
}

// Gives "SpawnObject1" and "SpawnObject2", each once. True when both are out.
[[nodiscard]] inline bool SpawnBothHere(LevelObject& pObj) {
  return GiveTwoObjects(
      pObj, [&] { return SpawnHere(pObj, "SpawnObject1"); }, [&] { return SpawnHere(pObj, "SpawnObject2"); });
}

// Enters a state in which the whole object fades out. In the state after it, the object is no longer drawn.
inline void Disappear(LevelObject& pObj, int pState) {
  pObj.state = pState;
  pObj.data.Set("DisappearStart", pState);
  pObj.data.Set("DisappearEnd", pState + 1);
  FadeOut(pObj, QvFadeAnotherTimeShort);
}

// A door's answer to a held object that it has no use for. Never taken.
inline bool TurnAwayAtDoor(LevelObject& pDoor, bool pIsOpen) {
  if (!pIsOpen) return Refuse(pDoor);
  return SendBack(pDoor);
}

}  // namespace qv::s05
