// The twisting path, where the stage begins. Its second polygon lies over the suspicious man and passes clicks to him.

#include "behaviours/common/common.h"
#include "behaviours/families/ambience.h"
#include "behaviours/families/background.h"
#include "behaviours/families/click_forwarder.h"
#include "behaviours/s03/path.h"
#include "behaviours/s03/places.h"

namespace qv::s03_sc00_bg {
namespace {

// The path is a shared background with two additions: a polygon that hands its clicks to the man,
// and an ambience that can carry over into the next level. ManClicked ties the polygon to the man:
// it is raised when a click is forwarded, and the polygon stays shut until he lowers it.
enum Polygon { kWayOn, kOverTheMan };

constexpr Exit kExits[] = {Way(Only(kWayOn), "CURSOR_FORWARD", 1)};
constexpr ExitMarker kMarkers[] = {{2, "S03_SC0_TOWARDS_CLEARANCE", "forward", kWayOn}};
constexpr Background kPath{
    .sound = {.ambience = "Ambient_OutsideAHouseFX",
              .music = {.track = "MysteryPeace1", .firstWait = QvMusicFirstWaitTime}},
    .exits = kExits,
    .held = {.released = kAllPolygons, .taken = kAllPolygons},
    .sparkle = SparklesInBothModes(~Only(kWayOn)),
    .markers = kMarkers,
    .startsStage = true,
};
// The ambience goes on into the vault's close-up.
constexpr AmbienceHandOver kHandOver{.key = "DoFadeOutAmbient", .cleared = AmbienceHandOver::Cleared::kAtLevelLoad};

void OnLevelLoad(LevelObject& pObj) {
  background::OnLevelLoad(pObj, kPath);
  kHandOver.OnLevelLoad(pObj);
}

void OnLevelExit(LevelObject& pObj) { kHandOver.OnLevelExit(pObj); }

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kPath);
  // Polled on each tick, so no call from the man is needed to make him clickable again.
  if (!cm::GetGlobalBoolIndirect(pObj, "ManClicked")) pObj.polygons.Enable(kOverTheMan);
}

// The man clears the flag when his turn is over.
void AddressMan(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj) {
  LevelObject& man = click_forwarder::Target(pObj, "OriginalObject");
  pObj.polygons.Disable(kOverTheMan);
  // The flag must be up before the click is forwarded. The man may refuse an item at once and
  // clear the flag within Forward; raised afterwards, it would stay up and leave his polygon
  // disabled.
  cm::SetGlobalValIndirect(pObj, "ManClicked", true);
  click_forwarder::Forward(man, pName, pActorObj, s03::kAnyTopic);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pPolyNum == kOverTheMan) {
    AddressMan(pObj, pName, pActorObj);
    return true;
  }
  // The mark has to be set before the background handles the click and leaves the level. A click
  // with an item in hand is not marked.
  if (pPolyNum == kWayOn && pName.empty()) kHandOver.Mark(pObj);
  return background::OnClick(pObj, kPath, pName, pPolyNum);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  // Setup comes first so that the handlers assigned below replace the ones it installs.
  background::Setup<kPath>(pTable);
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s03_sc00_bg
