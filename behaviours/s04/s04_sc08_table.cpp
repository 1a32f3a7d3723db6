// The workshop's table. With the shards and the glue on it, in either order, it opens the jigsaw that makes the
// polarised glass. Solving that before "Counter" has run out earns an achievement.

#include "behaviours/common/common.h"
#include "behaviours/s04/shared_hints.h"

namespace qv::s04_sc08_table {
namespace {

// Gathers two things, opens a jigsaw and hands out its product. LayGlass and LayGlue bring the
// state to kWithBoth, Touch then opens the panel, and OnUpdate polls the solved flag. From there
// no click is needed: ShowSolved starts a fade, and GiveGlass follows when it ends. State numbers
// are passed to FadeToCell, so their order must match the cells.
enum State { kEmpty, kWithGlass, kWithGlue, kWithBoth, kSolved, kGiven };  // and, but for the last, its cell
enum Polygon { kPieces, kWholeGlass };

constexpr int kJigsawNumber = 6;
constexpr cm::AutoHint kTableHint{.threshold = 4};
// Its own counter and timer keys keep the glue hint's count apart from that of kTableHint.
constexpr cm::AutoHint kGlueHint{
    .threshold = 4, .counterKey = "pLookForGlueClickCount", .timerKey = "pLookForGlueTimer"};

bool HasTimeLeft(const LevelObject& pObj) { return pObj.data.Int("Counter") >= 0; }

void ShowSolved(LevelObject& pObj) {
  pObj.state = kSolved;
  pObj.polygons.PassOn(kPieces);
  FadeToCell(pObj, kSolved);
  pObj.Hints().Retire(s04::kGlueShardsHint.id);
  if (HasTimeLeft(pObj)) pObj.Achievements().Award("QV_ACHIEVEMENT_09", 100);
}

void GiveGlass(LevelObject& pObj) {
  // If the spawn fails, the state stays kSolved and the next update tries again.
  if (!SpawnHere(pObj, "SpawnObject1")) return;
  pObj.Hints().Add({"QV_S04_SC9_HINT6", 9, {"sc08_inv_polarised_glass", 0}, {"sc09_scr_color_glass_holder", 2}});
  pObj.state = kGiven;
  cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2", kEventDisplayMode);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
  pObj.polygons.DisableAll();
  FadeToCell(pObj, kEmpty);
}

void OnUpdate(LevelObject& pObj) {
  // The count stops at -1: a "Counter" of 2 goes to 1, 0 and -1, so time is up on the third
  // update. This step comes before the check of the solved flag, so the current update already
  // counts against the player.
  if (HasTimeLeft(pObj)) pObj.data.Add("Counter", -1);
  cm::AutoHintUpdate(pObj, kTableHint);
  cm::AutoHintUpdate(pObj, kGlueHint);
  if (pObj.state == kWithBoth && cm::GetGlobalBoolIndirect(pObj, "PuzzleSolved")) {
    ShowSolved(pObj);
  } else if (pObj.state == kSolved && !IsFading(pObj)) {
    GiveGlass(pObj);
  }
}

void Lay(LevelObject& pObj, LevelObject& pThing, State pIfFirst) {
  // The first thing laid gives pIfFirst, the next one kWithBoth: glue and then glass takes the
  // state from 0 to 2 to 3.
  pObj.state = pObj.state == kEmpty ? pIfFirst : kWithBoth;
  UseOn(pThing, pObj);
  FadeToCell(pObj, pObj.state);
}

void LayGlass(LevelObject& pObj, LevelObject& pGlass) {
  Lay(pObj, pGlass, kWithGlass);
  pObj.Hints().Retire("QV_S04_SC8_HINT1");
  cm::SetGlobalValIndirect(pObj, "GlassPlaced", true);
  if (cm::GetGlobalBoolIndirect(pObj, "GluePicked")) pObj.Hints().Add(s04::kGlueShardsHint);
}

void LayGlue(LevelObject& pObj, LevelObject& pGlue) {
  pObj.Hints().Retire(s04::kGlueShardsHint.id);
  Lay(pObj, pGlue, kWithGlue);
}

void Touch(LevelObject& pObj, int pPolyNum) {
  if (pObj.state == kWithBoth && pPolyNum == kPieces) {
    // The panel is given the string stored under "PuzzleSolved", and OnUpdate polls the result
    // through the same key.
    pObj.Panels().OpenJigsaw(pObj, pObj.data.String("PuzzleSolved"), kJigsawNumber);
  } else if (pObj.state == kWithGlass) {
    cm::AutoHintShow(pObj, {"InfoStr4", "InfoTime4"}, {"InfoStr5", "InfoTime5"}, 1, kGlueHint);
  } else {
    cm::AutoHintShow(pObj, {"InfoStr1", "InfoTime1"}, {"InfoStr3", "InfoTime3"}, 1, kTableHint);
  }
}

// A click with a held object is never taken, not even when the object is accepted.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    Touch(pObj, pPolyNum);
  } else if (pName == pObj.data.String("KeyObject1")) {
    LayGlass(pObj, *pActorObj);
  } else if (pName == pObj.data.String("KeyObject2")) {
    LayGlue(pObj, *pActorObj);
  } else {
    cm::ObjDoesNotWork(pObj);
  }
  return pName.empty();
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  return CursorIf(pObj.state == kWithBoth && pName.empty(), "CURSOR_ZOOM");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kEmpty>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s04_sc08_table
