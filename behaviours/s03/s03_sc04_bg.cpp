// The library's front desk. Once all three rooms have burned the way out is barred, and the ghost is introduced.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/level_intro.h"
#include "behaviours/s03/library.h"
#include "behaviours/s03/places.h"

namespace qv::s03_sc04_bg {
namespace {

namespace library = s03::library;

// Keeps the front desk's picture, exits and texts in step with the library's torches. An update
// runs the shared background code, then compares the torch sum with the state, which moves only
// forward after OnInit, and last checks whether the ghost's introduction is due. The same state
// decides how clicks and the cursor treat the way out. Input that needs no special answer goes on
// to the shared code with the kFrontDesk table.
enum State { kQuiet, kHaunted, kDarkAgain };
enum Cell { kOwnTorchCell = 1, kAllTorchesCell, kDarkAgainCell };
enum Polygon { kWayOut, kWayOn };

constexpr PolygonSet kFurniture = Range(3, 7);
constexpr Exit kExits[] = {Way(Only(kWayOut), "CURSOR_BACK", 1), Way(Only(kWayOn), "CURSOR_FORWARD", 2)};
constexpr Look kLooks[] = {
    Sight(Only(2), "InfoStr1", "InfoTime1"),
    Sight(kFurniture, "InfoStr2", "InfoTime2"),
    Sight(Only(8), "InfoStr3", "InfoTime3"),
};
constexpr ExitMarker kMarkers[] = {
    {6, "S03_SC4_ENTER_SHELVES", "forward", kWayOn},
    {3, "S03_SC4_EXIT_LIBRARY", "back", kWayOut},
};
constexpr Hint kHints[] = {{"QV_S03_SC5_HINT1", 5, {"Sc4_scr_torch1", 0}}};
constexpr Background kFrontDesk{
    .sound = s03::kLibrarySound, .exits = kExits, .looks = kLooks, .markers = kMarkers, .hints = kHints};

void OnInit(LevelObject& pObj) {
  pObj.state = kQuiet;
  background::OnInit(pObj, kFrontDesk);
}

// A change that does not concern the present state is left standing.
void FollowLighting(LevelObject& pObj) {
  const int sum = library::TorchSum(pObj);
  if (pObj.state == kQuiet && sum == library::kAllRoomsLit) {
    // This branch does not take "SceneChange", so a flag that is standing now is left for the last
    // branch to take.
    pObj.state = kHaunted;
    library::ShowLighting(pObj, kAllTorchesCell);
  } else if (pObj.state == kQuiet && library::IsDeskLit(sum) && cm::TakeGlobalBoolIndirect(pObj, "SceneChange")) {
    library::ShowLighting(pObj, kOwnTorchCell);
  } else if (pObj.state == kHaunted && library::DeskDigit(sum) == 0 &&
             cm::TakeGlobalBoolIndirect(pObj, "SceneChange")) {
    // No branch matches this state, so the picture stays as it is however the torches change
    // afterwards.
    pObj.state = kDarkAgain;
    library::ShowLighting(pObj, kDarkAgainCell);
  }
}

void IntroduceGhost(LevelObject& pObj) {
  // OnUpdate tests this flag, so the introduction runs once even while "GhostAppeared" stays true.
  pObj.data.Set("aInfoShown", true);
  level_intro::Open(pObj, pObj.data.String("GhostAppearedInfo"));
  pObj.Audio().ClearMusic(10);
  pObj.Audio().PlayTrack("GhostAppears", {.delay = 2, .fadeIn = 0.2, .fadeOut = 1, .loop = false});
}

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kFrontDesk);
  FollowLighting(pObj);
  if (!pObj.data.Bool("aInfoShown") && cm::GetGlobalBoolIndirect(pObj, "GhostAppeared")) IntroduceGhost(pObj);
}

// Any state but kQuiet bars the way, so it stays barred after the torches have gone out again.
bool IsBarred(const LevelObject& pObj, int pPolyNum) { return pPolyNum == kWayOut && pObj.state != kQuiet; }

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  // Tested before anything else, so a click on the barred way reaches neither the threshold mark
  // nor the shared exit code.
  if (IsBarred(pObj, pPolyNum)) {
    if (!pName.empty()) return Refuse(pObj);
    cm::GetShowInfo(pObj, "InfoStr4", "InfoTime4");
    return true;
  }
  // Only an item used on the furniture is answered here. A bare click goes on to the shared code,
  // which has a text for the same polygons in kLooks.
  if (!pName.empty() && kFurniture.Contains(pPolyNum)) {
    cm::GetShowInfo(pObj, "InfoStr5", "InfoTime5");
    return false;
  }
  if (pPolyNum == kWayOut && pName.empty()) s03::kThreshold.Mark(pObj);
  return background::OnClick(pObj, kFrontDesk, pName, pPolyNum);
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  // This is the same test as in OnClick, so a barred exit does not show the "CURSOR_BACK" of
  // kExits.
  if (IsBarred(pObj, pPolyNum)) return Cursor("CURSOR_POINTER");
  return background::GetCursorInfo(kFrontDesk, pPolyNum, pName);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kFrontDesk>(pTable);
  // The room's own functions are assigned after Setup, which fills the same table and could
  // otherwise replace them.
  pTable.OnInit = OnInit;
  pTable.OnLevelExit = s03::FadeAmbienceAtThreshold;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s03_sc04_bg
