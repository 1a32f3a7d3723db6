// The second thin passage. The way on to the storage exists while all three gates stand open, and a socket in the wall
// takes the rod.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/conditional_exit.h"
#include "behaviours/families/paired_hint.h"
#include "behaviours/s06/monastery.h"

namespace qv::s06_sc05_bg_thin_passage_2 {
namespace {

// Adds a conditional exit and a key socket to an ordinary background. Each update runs the
// background first, then reads the stage flags afresh to set the way to the storage and to offer
// the rod's hint. A click with the rod on the socket is caught here, and all other clicks go on to
// the background.
enum Polygon { kWayBack, kWayToStorage, kSocket };

constexpr Exit kExits[] = {
    {.polygons = Only(kWayBack), .index = 1, .cursor = "CURSOR_BACK", .sample = kFootstepsFloor},
    {.polygons = Only(kWayToStorage), .index = 2, .cursor = "CURSOR_FORWARD", .sample = kFootstepsFloor},
};
// The socket is a look as well, so it can be described on a bare click, while the held rule below
// refuses objects on it.
constexpr Look kLooks[] = {{.polygons = Range(kSocket, 4), .shift = -1, .textId = Look::TextId::kUnderNumberedKey}};
constexpr ExitMarker kMarkers[] = {{4, "S06_SC5_EXIT_PASSAGE2", "back", kWayBack}};
// Kept out of kMarkers because it comes and goes with the gates, through conditional_exit::Follow.
constexpr ExitMarker kStorageMarker{6, "S06_SC5_ENTER_STORAGE", "forward", kWayToStorage};
constexpr Hint kRodHint{"QV_S06_SC5_HINT2", 5, {"sc05_scr_lever1", 0}, {"sc02_inv_rod", 0}};

constexpr Background kPassage{
    .sound = s06::kMonasterySound,
    .exits = kExits,
    .looks = kLooks,
    .held = {.released = kAllPolygons, .refused = Only(kSocket)},
    .markers = kMarkers,
};

bool AreAllGatesOpen(const LevelObject& pObj) {
  return cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1") && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag2") &&
         cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag3");
}

bool IsRodNeeded(const LevelObject& pObj) {
  return cm::GetGlobalBoolIndirect(pObj, "RodPicked") && cm::GetGlobalBoolIndirect(pObj, "LeverStraight");
}

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kPassage);
  // Called with the result either way, not just when the gates open, because a later pull of a
  // lever can close one again.
  conditional_exit::Follow(pObj, kStorageMarker, AreAllGatesOpen(pObj));
  paired_hint::AddIf(IsRodNeeded(pObj), pObj, kRodHint);
}

// The hint is retired here even if it was never added.
void FitRod(LevelObject& pObj, LevelObject& pRod) {
  cm::SetGlobalValIndirect(pObj, "SetFlag1", true);
  UseOn(pRod, pObj);
  pObj.Hints().Retire(kRodHint.id);
  cm::SetGlobalValIndirect(pObj, "HintAdded", true);  // the rod can go in before its hint is due
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  // The actor is dereferenced on this branch alone, where a name that matches the key shows that
  // an object is in hand.
  if (pPolyNum == kSocket && !pName.empty() && pName == pObj.data.String("KeyObject1")) {
    FitRod(pObj, *pActorObj);
  } else {
    background::OnClick(pObj, kPassage, pName, pPolyNum);
  }
  // The background's own answer is dropped, so a click counts as handled even where nothing came
  // of it.
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kPassage>(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s06_sc05_bg_thin_passage_2
