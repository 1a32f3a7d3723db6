// An object that stands for a puzzle panel, once the flag behind "ActivatorFlag1" has made it available.

#include "behaviours/common/common.h"

namespace qv::gen_puzzle_launcher {
namespace {

enum State { kUnsolved, kSolved };

// Clears the flag, so that a value left in it cannot count as a solution.
void OnInit(LevelObject& pObj) { cm::SetGlobalValIndirect(pObj, "PuzzleFlag", false); }

void ShowSolved(LevelObject& pObj) {
  // Set first, so that OnUpdate does not come here again on the next tick.
  pObj.state = kSolved;
  cm::DisableObject(pObj);
  PlayOwnSample(pObj, "ObjSfxId");
  if (pObj.data.HasString("PuzzleCompletionInfo")) {
    cm::GetShowInfo(pObj, "PuzzleCompletionInfo", "PuzzleCompletionInfoTime", kSolvedDisplayMode);
  }
  // Fades only if a further cell exists: with 2 cells, cell 0 moves on to 1, but cell 1 stays.
  if (ImageOf(pObj, pObj.smallImage).cellCount > pObj.cell + 1) FadeToNextCell(pObj);
}

void OnUpdate(LevelObject& pObj) {
  // Activation is kept in the object's own data, so it lasts even if the flag turns false again.
  // "PuzzleFlag" is looked at from the next update on.
  if (!pObj.data.Bool("IsActivated")) {
    if (cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1")) pObj.data.Set("IsActivated", true);
  } else if (pObj.state == kUnsolved && cm::GetGlobalBoolIndirect(pObj, "PuzzleFlag")) {
    ShowSolved(pObj);
  }
}

void Launch(LevelObject& pObj) {
  cm::LaunchPuzzle(pObj);
  // The help opens on the first launch only, since the key is then set to false.
  if (pObj.data.Bool("ShowPuzzleHelp")) {
    pObj.Panels().OpenMessageBox(OwnText(pObj, "PuzzleHelpHeader"), OwnText(pObj, "PuzzleHelp"));
    pObj.data.Set("ShowPuzzleHelp", false);
  }
}

// A bare click gets one text and counts as handled; a held object gets the other, and the click
// counts as not handled.
bool SayNotYet(const LevelObject& pObj, std::string_view pName) {
  if (pName.empty()) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
    return true;
  }
  cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  return false;
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  // Comes before the test for a held object, so that until activation such an object gets its own
  // text rather than the usual refusal.
  if (!pObj.data.Bool("IsActivated")) return SayNotYet(pObj, pName);
  if (!pName.empty()) return Refuse(pObj);
  if (pObj.state != kUnsolved) return false;
  Launch(pObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::gen_puzzle_launcher
