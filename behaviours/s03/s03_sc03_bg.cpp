// The guard room. One of its polygons is the hook of the big pulley, for as long as the pulley has a use for it.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/click_forwarder.h"
#include "behaviours/s03/places.h"

namespace qv::s03_sc03_bg {
namespace {

// The shared background code does most of the work from the kGuardRoom table, and the local
// handlers add the hook to it. Clicks on kHook are passed to the object behind "BigPulleyObject"
// as clicks on its own polygon, whose number is in "HookPoly". OnUpdate watches that polygon and
// gives up the local one when it goes off. The same update turns the taking of the rope into a
// hint.
constexpr int kHook = 1;
constexpr PolygonSet kWaysOut = Only(0, 2);

constexpr Exit kExits[] = {Way(kWaysOut, "CURSOR_BACK", 1)};
constexpr ExitMarker kMarkers[] = {{3, "S03_SC3_EXIT_GUARD_ROOM", "back", 2}};
constexpr Hint kHints[] = {
    {"QV_S03_SC4_HINT1", 4, {"Sc3_scr_spawner_petal", 0}},
    {"QV_S03_SC4_HINT2", 4, {"Sc3_scr_Parchment", 0}},
};
constexpr Background kGuardRoom{
    .sound = {.ambience = "Ambient_WizardTowerFX", .music = {.track = "MysterySuspense1"}, .fadesAmbience = true},
    .exits = kExits,
    .held = {.released = kAllPolygons},
    .sparkle = SparklesInBothModes(~kWaysOut),
    .markers = kMarkers,
    .hints = kHints,
};

LevelObject& Pulley(const LevelObject& pObj) { return click_forwarder::Target(pObj, "BigPulleyObject"); }
// The two objects number their polygons separately: kHook belongs to this background, and
// "HookPoly" to the pulley.
bool IsHookFree(const LevelObject& pObj) { return Pulley(pObj).polygons.IsActive(pObj.data.Int("HookPoly")); }

void OnInit(LevelObject& pObj) {
  cm::AddGlobalIntIndirect(pObj, "DialogProgressionLevel", 1);
  // This handler takes the table's OnInit slot, so it has to call the background's own set-up
  // itself.
  background::OnInit(pObj, kGuardRoom);
}

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kGuardRoom);
  // "PolyOneDone" makes this happen once, and its test comes first so that the pulley is no longer
  // looked up afterwards.
  if (!pObj.data.Bool("PolyOneDone") && !IsHookFree(pObj)) {
    pObj.polygons.Disable(kHook);
    pObj.data.Set("PolyOneDone", true);
  }
  // The call has to use the flag up, since a flag that stayed true would add the hint at each
  // update.
  if (cm::TakeGlobalBoolIndirect(pObj, "RopeTaken")) {
    pObj.Hints().Add({"QV_S03_SC4_HINT3", 4, {"Sc3_Scr_BG_Guard_Room", kHook}});
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pPolyNum != kHook) return background::OnClick(pObj, kGuardRoom, pName, pPolyNum);
  // If the pulley's polygon is off, the click counts as taken and nothing happens. Otherwise the
  // held item and its object go along, so the rope can be laid through this polygon.
  return !IsHookFree(pObj) || click_forwarder::Forward(Pulley(pObj), pName, pActorObj, pObj.data.Int("HookPoly"));
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kGuardRoom>(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s03_sc03_bg
