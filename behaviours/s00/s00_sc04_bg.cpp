// The hidden chamber with the light on. Its exits are closed while the lift is under way.

#include <string>

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s00/mansion.h"

namespace qv::s00_sc04_bg {
namespace {

// Sorts bare clicks in the lit room into exits and things to describe, and leaves clicks with a
// held object to the background family. Leave first checks a global flag that can block the exits,
// then lets the family use kExits. The other polygons get a text whose id and time are built from
// the polygon's number.
enum Polygon { kWayUp = 0, kTable = 1, kLightSwitch = 15 };

constexpr Exit kExits[] = {
    {.polygons = Only(kWayUp), .index = 1, .cursor = "CURSOR_UP", .sample = kFootstepsFloor, .stopsEffect = true},
    {.polygons = Only(kTable), .index = 2, .cursor = "CURSOR_ZOOM", .stopsEffect = true},
    {.polygons = Only(kLightSwitch), .index = 3, .sample = "QvSFX_s0_sc3_switch_flipped", .stopsEffect = true},
};
constexpr ExitMarker kMarkers[] = {{0, "S00_SC4_EXIT_01", "up", kWayUp}, {5, "S00_SC4_EXIT_02", "zoom", kTable}};
constexpr Background kLitChamber{
    .sound = s00::kMansionSound,
    .exits = kExits,
    .held = {.released = Only(kWayUp, kTable)},
    .sparkle = {.normal = ~Only(kWayUp, kTable)},
    .markers = kMarkers,
};

void Leave(LevelObject& pObj, int pPolyNum) {
  // A blocked exit gives no response, but OnClick still reports the click as handled.
  if (cm::GetGlobalBoolIndirect(pObj, "DisableExits")) return;
  if (pPolyNum == kTable) cm::SetGlobalValIndirect(pObj, "ZoomLocation", true);  // keeps the motor's sound going
  background::OnClick(pObj, kLitChamber, "", pPolyNum);
  // Written for each exit taken, so leaving by the table or the switch clears a true left by the
  // way up.
  pObj.data.Set("StopMusic", pPolyNum == kWayUp);
}

// "InfoStrBg" comes from the level data, so it never goes to a formatting function.
void Describe(const LevelObject& pObj, int pPolyNum) {
  std::string textId = pObj.data.String("InfoStrBg");
  // Only the first "%d" is replaced: on polygon 7, an id "Text%d" would become "Text7". An id
  // without it is used unchanged.
  if (const auto at = textId.find("%d"); at != std::string::npos) textId.replace(at, 2, std::to_string(pPolyNum));
  cm::ShowInfo(pObj, TextOf(pObj, textId), pObj.data.Int(Numbered("InfoTime", pPolyNum)));
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) return background::OnClick(pObj, kLitChamber, pName, pPolyNum);
  if (Only(kWayUp, kTable, kLightSwitch).Contains(pPolyNum)) {
    Leave(pObj, pPolyNum);
  } else {
    Describe(pObj, pPolyNum);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kLitChamber>(pTable);
  pTable.OnClick = OnClick;
}

}  // namespace qv::s00_sc04_bg
