// The artefact storage, the last level of the monastery.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/level_intro.h"
#include "behaviours/s06/monastery.h"

namespace qv::s06_sc06_bg_artefact_storage {
namespace {

// An ordinary background with one way out, to which an intro is added. OnInit and OnUpdate replace
// the family's handlers, so each calls the family's version first and then serves the intro.
enum Polygon { kWayBack };

constexpr Exit kExits[] = {{.polygons = Only(kWayBack), .cursor = "CURSOR_LEFT", .sample = kFootstepsFloor}};
// Here the shift is upwards: polygon 1 becomes 2.
constexpr Look kLooks[] = {{.polygons = Range(1, 4), .shift = 1, .textId = Look::TextId::kUnderNumberedKey}};
constexpr ExitMarker kMarkers[] = {{5, "S06_SC6_EXIT_ARTEFACT", "left", kWayBack}};

constexpr Background kStorage{
    .sound = s06::kMonasterySound,
    .exits = kExits,
    .looks = kLooks,
    .held = {.released = kAllPolygons},
    .markers = kMarkers,
};

void OnInit(LevelObject& pObj) {
  background::OnInit(pObj, kStorage);
  level_intro::Reset(pObj);
}

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kStorage);
  s06::UpdateIntro(pObj, "s06_sc06_BG1");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kStorage>(pTable);
  pTable.OnInit = OnInit;
  // OnInit resets the intro, while this entry restores it, and it needs no wrapper as it takes
  // nothing from kStorage.
  pTable.OnLoad = level_intro::Restore;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s06_sc06_bg_artefact_storage
