// The spell book and the quill on the wizard's desk. One click takes both.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"
#include "behaviours/s05/furniture.h"

namespace qv::s05_sc04_scr_book_pen_spawner {
namespace {

void Take(LevelObject& pObj) {
  if (!s05::SpawnBothHere(pObj)) return;
  spawner::FadeAway(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) { spawner::Setup<Take>(pTable); }

}  // namespace qv::s05_sc04_scr_book_pen_spawner
