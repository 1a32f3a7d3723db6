// The close-up of the chamber's table, with the knob chest and the paper.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s00/mansion.h"

namespace qv::s00_sc06_bg {
namespace {

// Sets up the close-up as a background with a way back, one look and a hint, and keeps the music
// when the level is left. OnClick steps in for the chest alone.
constexpr int kChest = 3;

constexpr Exit kExits[] = {BackFromCloseUp(Range(0, 2))};
constexpr Look kLooks[] = {Sight(Only(kChest), "InfoStr1", "InfoTime1")};
constexpr ExitMarker kMarkers[] = {{3, "S00_SC4_EXIT_03", "back", 0}};
constexpr Hint kHints[] = {{"QV_S00_SC6_HINT1", 5, {"Sc3_Scr_Paper_Spawner", 0}}};
constexpr Background kTable{
    .sound = s00::kMansionSound,
    .exits = kExits,
    .looks = kLooks,
    .sparkle = kNeverSparkles,
    .markers = kMarkers,
    .hints = kHints,
};

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  // Once the chest is open, a bare click on its polygon is swallowed, so the look's text no longer
  // appears. Held objects still reach the family's handler.
  if (pName.empty() && pPolyNum == kChest && cm::GetGlobalBoolIndirect(pObj, "ChestIsOpen")) return true;
  return background::OnClick(pObj, kTable, pName, pPolyNum);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kTable>(pTable);
  pTable.OnLevelExit = s00::KeepMusic;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s00_sc06_bg
