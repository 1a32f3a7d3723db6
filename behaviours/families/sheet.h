#pragma once

// A stack of paper in the bar. On prepared sheets the inked quill opens a dialog in which the player writes a spell,
// which turns a sheet into a scroll, writes nonsense, which burns it, or leaves it blank and keeps the ink.

#include <span>

#include "behaviours/common/common.h"

namespace qv {
namespace op {

// The writing dialog has closed.
inline constexpr OwnerOperation OnDialogOptionClick{"OnDialogOptionClick"};

}  // namespace op

// An option of the writing dialog. All but its id are keys of the sheet.
struct Spell {
  std::string_view optionId;
  std::string_view textKey;
  std::string_view learntAlias;  // the option is offered while this flag is true
  std::string_view writtenKey;   // the dialog sets it to tell the choice
  std::string_view scrollKey;
};

namespace sheet {

// stack::Setup, then a stack whose last sheet always goes with a sound, and stays until it has burnt out.
void Setup(BehaviourTable& pTable);

// True for a sheet that flies to a stack, and for the stack meanwhile. Neither may lose a sheet: the newcomer is about
// to be dropped, and must still find the stack when it arrives.
bool IsMerging(const LevelObject& pObj);

// The click on prepared sheets.
bool OnClick(LevelObject& pObj, std::span<const Spell> pSpells, std::string_view pName, LevelObject* pActorObj);
// Carries out the option that the dialog has marked. False if it has marked none.
bool CarryOutChoice(LevelObject& pObj, std::span<const Spell> pSpells);
// Uses a sheet up without burning it.
void Spend(LevelObject& pObj);

// Setup, then the writing of these spells.
template <const auto& kSpells>
void SetupPrepared(BehaviourTable& pTable) {
  Setup(pTable);
  pTable.OnClick = [](LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
    return OnClick(pObj, kSpells, pName, pActorObj);
  };
  pTable.Offer(op::OnDialogOptionClick, [](LevelObject& pObj) { CarryOutChoice(pObj, kSpells); });
}

}  // namespace sheet
}  // namespace qv
