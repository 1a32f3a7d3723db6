// The sage. His own polygon serves only once; after that the room's background calls him through a flag. His image is
// one strip: the cells of the look-up, then those of the blink.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"
#include "behaviours/s02/character.h"
#include "behaviours/s02/house.h"

namespace qv::s02_sc03_sage {
namespace {

namespace character = s02::character;

void OnInit(LevelObject& pObj) {
  pObj.data.Set("LookImageCount", 8);
  pObj.data.Set("BlinkImageCount", 2);
}

void LookUp(LevelObject& pObj) {
  pObj.data.Set("LookUp", true);
  pObj.data.Set("NumCyclingCells", pObj.data.Int("LookImageCount"));
  cell_cycle::StartForwardPass(pObj);
}

void Speak(LevelObject& pObj) {
  pObj.data.Set("Talking", true);
  if (pObj.state == character::kUnmet) {
    Converse(pObj, "ShowDialogId_1");
    pObj.state = character::kMet;
  } else {
    Converse(pObj, "ShowDialogId_2");
  }
  character::PlanBlink(pObj);
}

void CloseEyes(LevelObject& pObj) {
  pObj.data.Set("NumCyclingCells", pObj.data.Int("LookImageCount") + pObj.data.Int("BlinkImageCount"));
  pObj.data.Set("OneCycle", true);
  pObj.data.Set("ReverseCycle", false);
  cell_cycle::Resume(pObj);
}

// The way back is cut short on the last cell of the look-up.
void OpenEyes(LevelObject& pObj) {
  if (!cell_cycle::IsRunning(pObj)) {
    cell_cycle::StartReversePass(pObj);
  } else if (pObj.data.Bool("ReverseCycle") && pObj.cell < pObj.data.Int("LookImageCount")) {
    pObj.data.Set("CycleImages", false);
    pObj.data.Set("ReverseCycle", false);
    pObj.data.Set("EyeBlink", false);
  }
}

void LookDown(LevelObject& pObj) {
  if (cell_cycle::IsRunning(pObj)) return;
  if (pObj.data.Bool("LookUp")) {
    pObj.data.Set("LookUp", false);
    pObj.data.Set("NumCyclingCells", pObj.data.Int("LookImageCount"));
    cell_cycle::StartReversePass(pObj);
  } else {
    pObj.data.Set("LookDown", false);
    cm::SetGlobalValIndirect(pObj, "SageClicked", false);
  }
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.data.Bool("EyeBlink")) {
    OpenEyes(pObj);
  } else if (pObj.data.Bool("LookDown")) {
    LookDown(pObj);
  } else if (pObj.data.Bool("Talking")) {
    if (character::BeginsBlink(pObj)) CloseEyes(pObj);
  } else if (pObj.data.Bool("LookUp")) {
    if (cell_cycle::IsPassOver(pObj)) Speak(pObj);
  } else if (cm::GetGlobalBoolIndirect(pObj, "SageClicked")) {
    LookUp(pObj);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  character::Setup<LookUp>(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s02_sc03_sage
