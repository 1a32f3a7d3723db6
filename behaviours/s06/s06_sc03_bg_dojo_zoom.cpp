// The close-up of the dojo's bookshelf. It gives the hints for the books, and leaves the way back to the shutter.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s06/monastery.h"
#include "behaviours/s06/shutter.h"

namespace qv::s06_sc03_bg_dojo_zoom {
namespace {

// Gives hints by visit and by time, and hands the closing to other objects. A load clears old row
// tokens and may start the countdown kept in "Counter", which OnUpdate then lowers by one per call
// until the first hint gives way to the second. A bare click does not leave the level itself: it
// leaves tokens for the rows and calls the shutter, whose own run ends at the door.
enum Polygon { kWayBack, kFirstHintSpot, kSecondHintSpot };

// OnLevelLoad compares "Counter" with this for equality, so the stored starting value must be
// exactly the same or the first hint never comes. A later visit finds a lower value and does not
// add that hint again.
constexpr int kFullCountdown = 2 * kTicksPerMinute;
// With 3, two casual loads leave "BookShelfTries" at 2 and give no help; the third brings it to 3.
constexpr int kVisitsBeforeHelp = 3;

constexpr ExitMarker kMarkers[] = {{2, "S06_SC3_EXIT_ZOOM", "back", kWayBack}};

constexpr Background kCloseUp{
    .sound = s06::kMonasterySound,
    .held = {.released = kAllPolygons},
    .sparkle = SparklesInBothModes(~Only(kWayBack)),
    .markers = kMarkers,
};

bool HasClue(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "PuzzleHintsTaken"); }

void OnInit(LevelObject& pObj) {
  background::OnInit(pObj, kCloseUp);
  if (!cm::GetGlobalBoolIndirect(pObj, "VaultOpening"))
    pObj.Hints().Add({"QV_S06_SC1_HINT3", 1, {"sc01_scr_vault", 1}});
}

void OnLevelLoad(LevelObject& pObj) {
  pObj.polygons.Disable(kWayBack);
  cm::SetGlobalValIndirect(pObj, "CloseAnime", 0);  // tokens left from the last visit would shut the rows at once
  if (IsCasualMode(pObj)) {
    pObj.data.Add("BookShelfTries", 1);
    pObj.data.Set("BookShelfHintShown", false);
  }
  background::OnLevelLoad(pObj, kCloseUp);
  if (HasClue(pObj) && pObj.data.Int("Counter") == kFullCountdown) {
    pObj.Hints().Add({"QV_S06_SC3_HINT1", 3, {"sc03_scr_bg_dojo_zoom", kFirstHintSpot}});
    cm::SetGlobalValIndirect(pObj, "StartCountDown", true);
  }
}

// The tries stay stored after the visit that counted them, so the mode is asked again here. The
// shown mark limits the text to once per visit, as each casual load clears it.
void HelpCasualPlayer(LevelObject& pObj) {
  if (pObj.data.Int("BookShelfTries") < kVisitsBeforeHelp || pObj.data.Bool("BookShelfHintShown")) return;
  if (!IsCasualMode(pObj) || !HasClue(pObj)) return;
  cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1", kEventDisplayMode);
  pObj.data.Set("BookShelfHintShown", true);
}

void CountDownToSecondHint(LevelObject& pObj) {
  if (cm::GetGlobalBoolIndirect(pObj, "StartCountDown") && pObj.data.Int("Counter") != 0) pObj.data.Add("Counter", -1);
  if (pObj.data.Int("Counter") != 0) return;
  // Moves off zero, so that the second hint is added once. Later updates take it further down, to
  // -2 and beyond, and never back to zero.
  pObj.data.Set("Counter", -1);
  pObj.Hints().Retire("QV_S06_SC3_HINT1");
  pObj.Hints().Add({"QV_S06_SC3_HINT2", 3, {"sc03_scr_bg_dojo_zoom", kSecondHintSpot}});
}

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kCloseUp);
  // Runs in each update while the flag holds, so it also brings the way back to life after OnClick
  // has disabled it. The shutter ignores a second request to close.
  if (cm::GetGlobalBoolIndirect(pObj, "PolygonActive")) pObj.polygons.Enable(kWayBack);
  HelpCasualPlayer(pObj);
  CountDownToSecondHint(pObj);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) return background::OnClick(pObj, kCloseUp, pName, pPolyNum);
  LevelObject* shutter = pObj.Stage().FindObject(pObj.data.String("OriginalObject"));
  if (shutter == nullptr) return false;
  // One token for each row, since a row uses one up when it starts to close. They are set only
  // after the shutter is found, so a failed search leaves the rows open.
  cm::SetGlobalValIndirect(pObj, "CloseAnime", s06::shutter::kRows);
  s06::shutter::op::CloseAnime(*shutter);
  pObj.polygons.DisableAll();
  return true;
}

CursorInfo GetCursorInfo(LevelObject&, int pPolyNum, std::string_view pName) {
  return CursorIf(pPolyNum == kWayBack && pName.empty(), "CURSOR_BACK");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kCloseUp>(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s06_sc03_bg_dojo_zoom
