// Sheets on which the quill writes the spells that the player has read in the spell book.

#include "behaviours/common/common.h"
#include "behaviours/families/sheet.h"

namespace qv::s05_sc04_inv_prepared_paper {
namespace {

constexpr Spell kSpells[] = {
    {"Action3", "DialogOption3", "Flag_Spells", "Written_Levitate", "SpawnObject1"},
    {"Action4", "DialogOption4", "Flag_Spells", "Written_Lower", "SpawnObject2"},
    {"Action5", "DialogOption5", "Flag_Spells", "Written_Invisible", "SpawnObject3"},
    {"Action6", "DialogOption6", "Flag_Spells", "Written_Planar", "SpawnObject4"},
    {"Action7", "DialogOption7", "Flag_Element", "Written_Element", "SpawnObject5"},
};

}  // namespace

void Define(BehaviourTable& pTable) { sheet::SetupPrepared<kSpells>(pTable); }

}  // namespace qv::s05_sc04_inv_prepared_paper
