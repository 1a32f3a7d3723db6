// The first mirror, on which the sunlight falls.

#include "behaviours/common/common.h"
#include "behaviours/s04/rotating_mirror.h"

namespace qv::s04_sc11_mirror1_light {
namespace {

// Picks the mirror's picture by the flag behind "ActivatorFlag01", at the start and at each level
// load, and leaves the rest to the shared mirror code.
void ChooseImage(LevelObject& pObj) {
  pObj.smallImage = cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag01") ? "sc11_scr_mirror1_light" : "sc11_scr_mirror1";
}

void OnInit(LevelObject& pObj) {
  s04::mirror::OnInit(pObj);
  ChooseImage(pObj);
}

// This mirror's base sounds twice.
void Turn(LevelObject& pObj) {
  s04::mirror::StartTurn(pObj);
  // The first sample is the opposite of the direction, the second is the forward one either way. A
  // backward turn thus plays the forward sample twice.
  PlaySample(pObj, s04::mirror::TurnsForward(pObj) ? s04::mirror::kBackwardSample : s04::mirror::kForwardSample);
  PlaySample(pObj, s04::mirror::kForwardSample);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  s04::mirror::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = ChooseImage;
  pTable.OnClick = OnBareClick<Turn>;
}

}  // namespace qv::s04_sc11_mirror1_light
