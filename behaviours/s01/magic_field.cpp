/*
 * Moves a stone aside, shows the magic field behind it and, once the field is dispelled, hands out
 * the object. pObj.state runs forward through five states: clicks cause the first and the last
 * change, and OnUpdate makes the two between them, when the stone's cell cycle ends and when the
 * global flag is set.
 */
#include "behaviours/s01/magic_field.h"

#include "behaviours/families/cell_cycle.h"

namespace qv::s01::magic_field {
namespace {

// Shared by the reveal and by OnLevelLoad, which starts the effect again for a field that already
// stands.
void ShowField(LevelObject& pObj) {
  pObj.discovered = true;
  pObj.Effect().Start(pObj.data.String("ParticleSystemName_01"));
}

void OnLevelLoad(LevelObject& pObj) {
  if (pObj.state == kFieldStands) ShowField(pObj);
}

// One step at most is taken per update, so a field whose flag was set beforehand still appears
// before it is removed.
void OnUpdate(LevelObject& pObj) {
  if (HasStoneComeToRest(pObj)) {
    RevealField(pObj);
  } else if (IsFieldDispelled(pObj)) {
    RemoveField(pObj);
  }
}

void PushStone(LevelObject& pObj, int pPolyNum) {
  pObj.state = kStoneMoving;
  pObj.polygons.Disable(pPolyNum);
  // The polygon to switch on once the stone is at rest: a push on polygon 0 stores 1, which
  // RevealField enables.
  pObj.data.Set("NextPoly", pPolyNum + 1);
  pObj.data.Set("CycleImages", true);
  PlaySample(pObj, "QvSFX_s1_sc1_stone_pushed");
}

}  // namespace

void Setup(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kStoneInPlace>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) return Refuse(pObj);
  if (pObj.state == kStoneInPlace) {
    PushStone(pObj, pPolyNum);
  } else if (pObj.state == kFieldStands) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pObj.state == kFieldGone && GiveObject(pObj, pPolyNum)) {
    PlaySample(pObj, "QvSFX_gen_ObjectPickup");
  }
  return true;
}

bool HasStoneComeToRest(const LevelObject& pObj) { return pObj.state == kStoneMoving && !cell_cycle::IsRunning(pObj); }

void RevealField(LevelObject& pObj) {
  pObj.state = kFieldStands;
  pObj.polygons.Enable(pObj.data.Int("NextPoly"));
  ShowField(pObj);
}

bool IsFieldDispelled(const LevelObject& pObj) {
  return pObj.state == kFieldStands && cm::GetGlobalBoolIndirect(pObj, "MagicFieldDispelled");
}

// The polygon that RevealField enabled stays on, since the click that takes the object needs it.
void RemoveField(LevelObject& pObj) {
  pObj.state = kFieldGone;
  pObj.discovered = true;
  pObj.Effect().Stop();
}

// Spawning comes first because it can fail. The state is then still kFieldGone and the polygon
// still active, so the player can click again.
bool GiveObject(LevelObject& pObj, int pPolyNum) {
  if (!SpawnHere(pObj)) return false;
  pObj.state = kEmptied;
  pObj.polygons.Disable(pPolyNum);
  FadeToNextCell(pObj);
  return true;
}

}  // namespace qv::s01::magic_field
