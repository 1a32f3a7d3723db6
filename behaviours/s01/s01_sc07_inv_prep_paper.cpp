// Prepared sheets, on which the quill writes the spells that the player has learnt from the journal.

#include "behaviours/common/common.h"
#include "behaviours/families/sheet.h"

namespace qv::s01_sc07_inv_prep_paper {
namespace {

constexpr Spell kSpells[] = {
    {"Action3", "DialogOption3", "Flag_DunMirek", "Written_DunMirek", "SpawnObject1"},
    {"Action4", "DialogOption4", "Flag_OskaVarn", "Written_OskaVarn", "SpawnObject2"},
    {"Action5", "DialogOption5", "Flag_BraskoUm", "Written_BraskoUm", "SpawnObject3"},
};

void OnDialogOptionClick(LevelObject& pObj) {
  if (!sheet::CarryOutChoice(pObj, kSpells)) sheet::Spend(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  sheet::SetupPrepared<kSpells>(pTable);
  pTable.Offer(op::OnDialogOptionClick, OnDialogOptionClick);
}

}  // namespace qv::s01_sc07_inv_prep_paper
