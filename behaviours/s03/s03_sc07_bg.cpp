// The small room beside the front desk.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s03/library.h"
#include "behaviours/s03/places.h"

namespace qv::s03_sc07_bg {
namespace {

// Describes the small room to the shared background code and adds a state that remembers whether
// the puzzle is solved. Once PuzzleSolved is raised, the riddle's polygon is closed, and its text
// can no longer be called up.
enum State { kUnsolved, kSolved };
enum Polygon { kWayOut, kInscription, kRiddle };

constexpr Exit kExits[] = {Way(Only(kWayOut), "CURSOR_RIGHT", 1)};
constexpr Look kLooks[] = {
    Sight(Only(kInscription), "InfoStr1", "InfoTime1"),
    Sight(Only(kRiddle), "InfoStr2", "InfoTime2"),
};
constexpr ExitMarker kMarkers[] = {{5, "S03_SC7_ENTER_DESK", "right", kWayOut}};
constexpr Background kSmallRoom{
    .sound = s03::kLibrarySound,
    .exits = kExits,
    .looks = kLooks,
    .sparkle = {.casual = Only(kInscription)},
    .markers = kMarkers,
};

void OnInit(LevelObject& pObj) {
  pObj.state = kUnsolved;
  background::OnInit(pObj, kSmallRoom);
  pObj.data.Set("KeyObject1HintShown", true);
}

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kSmallRoom);
  // The state makes this a single step: after the change to kSolved the flag is not looked at
  // again.
  if (pObj.state != kUnsolved || !cm::GetGlobalBoolIndirect(pObj, "PuzzleSolved")) return;
  pObj.polygons.Disable(kRiddle);
  pObj.state = kSolved;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kSmallRoom>(pTable);
  // These come after Setup so that they replace its handlers. OnInit and OnUpdate therefore call
  // the shared versions themselves.
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = s03::library::OnClickWithReading<kSmallRoom, kInscription>;
}

}  // namespace qv::s03_sc07_bg
