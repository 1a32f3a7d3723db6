// The library's shelves, between the front desk and the end room.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s03/library.h"
#include "behaviours/s03/places.h"

namespace qv::s03_sc05_bg {
namespace {

namespace library = s03::library;

// Describes the shelves to the shared background code by a table and adds two steps to its update.
// One picks the dark or lit picture when "SceneChange" is raised, the other hands out the button
// hints once. Both read the same torch sum, the first only the shelves' digit, the second the
// whole.
enum Polygon { kWayBack, kWayOn, kInscription };
enum Cell { kDark, kLit };

constexpr Exit kExits[] = {Way(Only(kWayBack), "CURSOR_BACK", 1), Way(Only(kWayOn), "CURSOR_FORWARD", 2)};
constexpr Look kLooks[] = {Sight(Only(kInscription), "InfoStr1", "InfoTime1")};
constexpr ExitMarker kMarkers[] = {
    {5, "S03_SC5_ENTER_DESK", "back", kWayBack},
    {7, "S03_SC5_ENTER_END", "forward", kWayOn},
};
// The sparkle set is a complement, so it covers every polygon except the two exits.
constexpr Background kShelves{
    .sound = s03::kLibrarySound,
    .exits = kExits,
    .looks = kLooks,
    .sparkle = SparklesInBothModes(~Only(kWayBack, kWayOn)),
    .markers = kMarkers,
};
// The level data spells the buttons so.
constexpr Hint kButtonHints[] = {
    {"QV_S03_SC6_HINT8", 6, {"Sc5_scr_butoon5", 0}},
    {"QV_S03_SC6_HINT6", 6, {"Sc5_scr_butoon1", 0}},
    {"QV_S03_SC6_HINT7", 6, {"Sc5_scr_butoon2", 0}},
};

void OnInit(LevelObject& pObj) {
  background::OnInit(pObj, kShelves);
  pObj.data.Set("KeyObject1HintShown", true);
}

bool AreButtonHintsDue(const LevelObject& pObj) {
  // All three conditions must hold in the same tick. OnUpdate sets "HintsAdded" after adding the
  // hints; without it they would be added again on every tick that the other two hold.
  return cm::GetGlobalBoolIndirect(pObj, "DoorClosed") && library::TorchSum(pObj) == 0 &&
         !cm::GetGlobalBoolIndirect(pObj, "HintsAdded");
}

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kShelves);
  // The flag is taken whatever the lighting is, so one change sets the picture once. A digit of 0
  // gives kDark, any other kLit.
  if (cm::TakeGlobalBoolIndirect(pObj, "SceneChange")) {
    library::ShowLighting(pObj, library::ShelvesDigit(library::TorchSum(pObj)) == 0 ? kDark : kLit);
  }
  if (AreButtonHintsDue(pObj)) {
    for (const Hint& hint : kButtonHints) pObj.Hints().Add(hint);
    cm::SetGlobalValIndirect(pObj, "HintsAdded", true);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kShelves>(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = library::OnClickWithReading<kShelves, kInscription>;
}

}  // namespace qv::s03_sc05_bg
