// The hidden chamber in the dark. Its light switch leads to the lit chamber, which is another level.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s00/mansion.h"

namespace qv::s00_sc03_bg {
namespace {

enum Polygon { kLightSwitch, kWayUp, kDarkness };

constexpr Look kLooks[] = {Sight(Only(kDarkness), "InfoStr1", "InfoTime1")};
constexpr Hint kHints[] = {{"QV_S00_SC2_HINT01", 2, {"Sc3_Bg_HiddenChamberDark", kLightSwitch}}};
constexpr Background kDarkChamber{
    .sound = s00::kMansionSound,
    .looks = kLooks,
    .held = {.released = Only(kLightSwitch, kWayUp)},
    .sparkle = SparklesInBothModes(~Only(kWayUp, kDarkness)),
    .hints = kHints,
};

void SwitchLightOn(LevelObject& pObj) {
  pObj.Hints().Retire("QV_S00_SC2_HINT01");
  const int now = pObj.Stage().ClockSeconds();  // from which the paper times its sparkle
  cm::SetGlobalValIndirect(pObj, "SetTime1", now);
  cm::SetGlobalValIndirect(pObj, "SetTime2", now);
  cm::LoadNextLevel(pObj, 1);
  if (cm::GetGlobalBoolIndirect(pObj, "RoomLighted")) s00::KeepMusic(pObj);
  cm::SetGlobalValIndirect(pObj, "RoomLighted", true);
  PlaySample(pObj, "QvSFX_s0_sc3_switch_flipped");
  pObj.Effect().Stop();
}

// The way up has a destination of its own, but the switch's transition.
void ClimbUp(LevelObject& pObj) {
  cm::SetNextLevel(pObj, 2);
  cm::CompleteLevel(pObj, 1);
  PlaySample(pObj, kFootstepsFloor);
  pObj.Effect().Stop();
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty() || pPolyNum > kWayUp) return background::OnClick(pObj, kDarkChamber, pName, pPolyNum);
  if (pPolyNum == kLightSwitch) {
    SwitchLightOn(pObj);
  } else {
    ClimbUp(pObj);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject&, int pPolyNum, std::string_view pName) {
  return CursorIf(pPolyNum == kWayUp && pName.empty(), "CURSOR_UP");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kDarkChamber>(pTable);
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s00_sc03_bg
