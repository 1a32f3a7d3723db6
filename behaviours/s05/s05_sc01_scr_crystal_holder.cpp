// One of the five crystal holders that no hint points at.

#include "behaviours/common/common.h"
#include "behaviours/s05/crystal_holder.h"
#include "behaviours/s05/furniture.h"

namespace qv::s05_sc01_scr_crystal_holder {
namespace {

void OnInit(LevelObject& pObj) {
  s05::crystal_holder::OnInit(pObj);
  s05::HideKeyObjectHints(pObj, 8);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  s05::crystal_holder::Setup(pTable, s05::crystal_holder::EarthHint::kPostponed);
  pTable.OnInit = OnInit;
}

}  // namespace qv::s05_sc01_scr_crystal_holder
