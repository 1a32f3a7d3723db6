// One of the two racks before the scale. Once freed it slides aside at a click. Its image holds five positions in the
// lit room and then the same five in the dark.

#include "behaviours/common/common.h"
#include "behaviours/families/paired_hint.h"
#include "behaviours/s03/library.h"

namespace qv::s03_sc06_racks {
namespace {

// Waits for ActivatorFlag_01, lets itself be pushed once, slides through its cells and then adds
// itself to the count in LibraryVaultOpen. Push starts the slide and OnUpdate finishes it. A
// change of light can come in between, so the cell stands for both the position and the light.
enum State { kStuck, kFree, kSliding, kGone };

constexpr int kPositions = 5;
constexpr int kLastLitCell = kPositions - 1;
// Cells 0 to 4 are the lit positions and 5 to 9 the dark ones, so this is 4 + 5 = 9.
constexpr int kLastDarkCell = kLastLitCell + kPositions;

void OnInit(LevelObject& pObj) {
  pObj.state = kStuck;
  pObj.cell = kPositions;
  pObj.data.Set("LastCell", kLastDarkCell);
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void FollowLighting(LevelObject& pObj) {
  const bool lit = s03::library::IsAboveTrigger(pObj);
  // The remainder is the position without the light. A rack at dark cell 7 is at position 2, so it
  // goes to cell 2 when lit, and from there back to 2 + 5 = 7.
  FadeToCell(pObj, pObj.cell % kPositions + (lit ? 0 : kPositions));
  // The end of the slide moves to the same half as the cell: 4 when lit, 9 when dark.
  pObj.data.Set("LastCell", lit ? kLastLitCell : kLastDarkCell);
}

void ComeFree(LevelObject& pObj) {
  pObj.state = kFree;
  // Both racks run this code, but only the one with this name adds the hint.
  if (pObj.name == "Sc5_scr_rack1") paired_hint::AddOnce(pObj, {"QV_S03_SC7_HINT8", 7, {"Sc5_scr_rack1", 0}});
  pObj.polygons.Enable(0);
}

void FinishSliding(LevelObject& pObj) {
  pObj.state = kGone;
  // A sum and not a flag, so that each rack adds its own 1.
  cm::AddGlobalIntIndirect(pObj, "LibraryVaultOpen", 1);
  pObj.drawMode = DrawMode::kFadeAppearDisappear;
  pObj.data.Set("DisappearEnd", kGone);
  pObj.done = true;
}

void OnUpdate(LevelObject& pObj) {
  // Not tied to a state, so a rack caught in the middle of its slide changes its light too.
  if (cm::TakeGlobalBoolIndirect(pObj, "SceneChange1")) FollowLighting(pObj);

  if (pObj.state == kStuck && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag_01")) {
    ComeFree(pObj);
  } else if (pObj.state == kSliding && !IsFading(pObj) && cm::EndCellMultiTimed(pObj)) {
    FinishSliding(pObj);
  }
}

void Push(LevelObject& pObj) {
  if (pObj.state == kStuck) return ShowByMode(pObj, {"InfoStr1", "InfoTime1"}, {"InfoStr2", "InfoTime2"});
  if (pObj.state != kFree) return;
  pObj.state = kSliding;
  cm::NextCellMultiTimed(pObj);
  pObj.Hints().Retire("QV_S03_SC7_HINT8");
  PlaySample(pObj, "QvSFX_s3_sc2_stone_moved");
  pObj.polygons.DisableAll();
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Push>;
}

}  // namespace qv::s03_sc06_racks
