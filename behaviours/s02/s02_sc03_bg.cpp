// The sage's room. Its exit, which ends the stage, opens after the sage's final conversation.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/door.h"
#include "behaviours/families/stage_end.h"
#include "behaviours/s02/house.h"

namespace qv::s02_sc03_bg {
namespace {

// The room runs on the shared background behaviour and adds two polygons of its own, the sage and
// the way out. A click on the sage raises a flag and shuts his polygon until the flag falls again.
// Once his talk is flagged as done, OnUpdate opens the way out, and a click there with an empty
// hand ends the stage.
enum State { kShut, kExitOpen };
enum Polygon { kWayOut, kSage };

constexpr Look kLooks[] = {{.polygons = Range(2, 7), .shift = 1}};
constexpr Background kSagesRoom{
    .sound = {.ambience = s02::kHouseAmbience, .music = s02::kMusic, .fadesAmbience = true},
    .looks = kLooks,
    .sparkle = SparklesInBothModes(~Only(kWayOut)),
    .marksStopMusic = true,
};

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kSagesRoom);
  // This runs on each tick, so the polygon comes back by itself once SageClicked is cleared.
  if (!cm::GetGlobalBoolIndirect(pObj, "SageClicked")) pObj.polygons.Enable(kSage);
  // The state test lets this happen once; without it a new exit marker would be added on every
  // tick.
  if (pObj.state == kShut && cm::GetGlobalBoolIndirect(pObj, "SageTalk")) {
    pObj.state = kExitOpen;
    pObj.polygons.Enable(kWayOut);
    AddExitMarker(pObj, {0, "S02_SC3_NEXT_LEVEL", "back", kWayOut});
  }
}

// The sage clears the flag when he has looked down again.
void AddressSage(LevelObject& pObj) {
  pObj.polygons.Disable(kSage);
  // Without the flag, the next OnUpdate would enable the polygon again at once.
  cm::SetGlobalValIndirect(pObj, "SageClicked", true);
}

void EndStage(LevelObject& pObj) {
  stage_end::StoreCutScene(pObj);
  stage_end::AwardIfInTime(pObj);
  pObj.Achievements().CheckNoBrainer();
  door::GoThrough(pObj);
  stage_end::PlayFanfare(pObj);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (pName.empty() && pPolyNum == kWayOut) {
    EndStage(pObj);
  } else if (pName.empty() && pPolyNum == kSage) {
    AddressSage(pObj);
  } else {
    // A held item used on either special polygon also ends up here.
    return background::OnClick(pObj, kSagesRoom, pName, pPolyNum);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  return door::OwnCursorIf(pObj, pPolyNum == kWayOut && pName.empty());
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kSagesRoom>(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s02_sc03_bg
