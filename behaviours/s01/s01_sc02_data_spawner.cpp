// A thing that teaches the player a fact: one lies on the tower top, and the scroll-making book in the arcane study.

#include "behaviours/common/common.h"
#include "behaviours/families/facts.h"
#include "behaviours/families/spawner.h"
#include "behaviours/s01/journal.h"

namespace qv::s01_sc02_data_spawner {
namespace {

void Take(LevelObject& pObj) {
  LevelObject* journal = facts::JournalOrMaybeLater(pObj);
  if (journal == nullptr || !SpawnHere(pObj)) return;
  s01::GiveFact(pObj, *journal);
  spawner::FadeAway(pObj);
  spawner::Announce(pObj);
  if (pObj.name == "sc7_scr_scroll_making_book") pObj.Hints().Add({"QV_S01_SC7_HINT2", 7, {"sc7_inv_book_data", 0}});
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) { spawner::Setup<Take>(pTable); }

}  // namespace qv::s01_sc02_data_spawner
