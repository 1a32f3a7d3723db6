// A fact lying in one of the library's rooms, lit or dark as the room is. Its integer "BookName" is its page number.

#include "behaviours/common/common.h"
#include "behaviours/families/facts.h"
#include "behaviours/families/spawner.h"
#include "behaviours/s03/journal.h"

namespace qv::s03_sc05_facts_spawner {
namespace {

// Shows a fact in its room's lighting and, when it is taken, enters its page number in the
// journal. Updates follow the lighting while the fact waits and leave the other states to the
// shared spawner code. Take looks for the journal, then spawns, and only then writes, retires
// hints and fades the fact away, so a failure in the first two steps leaves the fact waiting.
struct FactHint {
  std::string_view giver;
  std::string_view hint;
};

// Matched against the object's own name in Take. A fact that is not listed is still taken, but
// retires no hint.
constexpr FactHint kHints[] = {
    {"Sc5_scr_facts_10", "QV_S03_SC5_HINT2"},  {"Sc5_scr_facts_1", "QV_S03_SC6_HINT1"},
    {"Sc5_scr_facts_2", "QV_S03_SC6_HINT2"},   {"Sc5_scr_facts_3", "QV_S03_SC6_HINT3"},
    {"Sc5_scr_parchment", "QV_S03_SC6_HINT4"}, {"Sc5_scr_facts_4", "QV_S03_SC7_HINT1"},
    {"Sc5_scr_facts_5", "QV_S03_SC7_HINT2"},   {"Sc5_scr_facts_6", "QV_S03_SC7_HINT3"},
    {"Sc5_scr_facts_7", "QV_S03_SC7_HINT4"},   {"Sc5_scr_facts_8", "QV_S03_SC7_HINT5"},
    {"Sc5_scr_facts_9", "QV_S03_SC7_HINT6"},
};

void OnInit(LevelObject& pObj) {
  pObj.state = spawner::kWaiting;
  pObj.data.Set("HintAlreadyShown", true);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state != spawner::kWaiting) return spawner::OnUpdate(pObj);
  const int lighting = cm::GetGlobalIntIndirect(pObj, "SpawnerStates");
  // Without this test a new fade would be started on every tick.
  if (pObj.cell != lighting) FadeToCell(pObj, lighting);
}

void WriteInto(LevelObject& pJournal, LevelObject& pObj) {
  auto* const addFacts = pJournal.Table().Find(s03::op::AddFactsToTheJournal);
  Require(addFacts != nullptr, "a fact giver's \"OriginalObject\" is no journal");
  // The giver goes first and the journal second. Both have the same type, so the compiler would
  // not notice a swap.
  addFacts(pObj, pJournal, pObj.data.Int("BookName"));
}

void Take(LevelObject& pObj) {
  LevelObject* journal = nullptr;
  // A fact without an "OriginalObject" needs no journal and is only spawned. With one, a missing
  // journal ends the click before anything is spawned.
  if (pObj.data.HasString("OriginalObject")) {
    journal = facts::JournalOrMaybeLater(pObj);
    if (journal == nullptr) return;
  }
  if (!SpawnHere(pObj)) return;

  // Written only after the spawn has succeeded, so a failed try can be repeated without entering
  // the page twice.
  if (journal != nullptr) WriteInto(*journal, pObj);
  for (const auto& [giver, hint] : kHints) {
    if (giver == pObj.name) pObj.Hints().Retire(hint);
  }
  pObj.drawMode = DrawMode::kSimpleSpawner;
  spawner::FadeAway(pObj);
  spawner::Announce(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  spawner::Setup<Take>(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s03_sc05_facts_spawner
