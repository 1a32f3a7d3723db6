/*
 * Runs a stack of sheets and the writing on them. A click with the inked quill opens a dialog
 * whose options each set a mark on the sheet; when it has closed, CarryOutChoice finds the mark,
 * clears it and burns a sheet, makes a scroll or returns the ink.
 */
#include "behaviours/families/sheet.h"

#include <string>

#include "behaviours/families/carried_item.h"
#include "behaviours/families/fillable.h"
#include "behaviours/families/stack.h"

namespace qv::sheet {
namespace {

void OnUpdate(LevelObject& pObj) {
  cm::MoveToSlotUpdateStackable(pObj);
  if (pObj.data.Bool("Used")) {
    // The last sheet waits for its effect to end, so that its burning is seen.
    if (!pObj.Effect().IsRunning()) carried::FinishIfUsed(pObj);
  } else if (cm::IsOptionalFlagSet(pObj, "DeactivateFlag")) {
    cm::LeaveBar(pObj);
  }
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  // Add gives the new count: from 3 it leaves 2 and the stack lives on, while from 1 it leaves 0
  // and the stack itself is used.
  if (pObj.data.Add("StackCount", -1) <= 0) carried::OnUse(pObj, pActingObj);
}

DialogScript WritingDialog(const LevelObject& pObj, std::span<const Spell> pSpells) {
  using Action = DialogScript::Action;
  const Action close{Action::Kind::kExit, "zzzz"};
  // This later call reaches CarryOutChoice by the operation's name, while the marks are set at
  // once and so are there to be read.
  const Action callBack{Action::Kind::kCallOwnerLater, std::string(op::OnDialogOptionClick.name)};
  const auto mark = [](std::string_view pKey) { return Action{Action::Kind::kSetOwnerFlagNow, std::string(pKey)}; };

  DialogScript script{.prompt = OwnText(pObj, "DialogText"), .options = {}};
  script.options.push_back({"Action1", OwnText(pObj, "DialogOption1"), {callBack, mark("Written_RandomData"), close}});
  for (const Spell& spell : pSpells) {
    if (!cm::GetGlobalBoolIndirect(pObj, spell.learntAlias)) continue;
    script.options.push_back(
        {std::string(spell.optionId), OwnText(pObj, spell.textKey), {close, callBack, mark(spell.writtenKey)}});
  }
  script.options.push_back({"Random2", OwnText(pObj, "DialogOption2"), {close, callBack, mark("Written_Nothing")}});
  return script;
}

void WriteWith(LevelObject& pObj, LevelObject& pQuill, std::span<const Spell> pSpells) {
  // A dry quill is let go before anything has changed.
  if (!op::IsFilled(pQuill)) {
    cm::MaybeLater(pObj, {.sample = false});
    ReleaseHeld(pObj);
    return;
  }
  pObj.Panels().OpenDialog(pObj, WritingDialog(pObj, pSpells), CloseButton::kHidden);
  PlaySample(pObj, "QvSFX_gen_CloseLook");
  // The ink goes when the dialog opens, whatever is chosen; only the blank option brings it back.
  UseOn(pQuill, pObj);
}

bool TakeMark(LevelObject& pObj, const Key& pWrittenKey) {
  if (!pObj.data.Bool(pWrittenKey)) return false;
  // Cleared on reading, so that one choice is not carried out twice.
  pObj.data.Set(pWrittenKey, false);
  return true;
}

}  // namespace

void Setup(BehaviourTable& pTable) {
  stack::Setup(pTable);
  pTable.OnUse = OnUse;
  pTable.OnUpdate = OnUpdate;
  pTable.Offer(op::DecrementStackCount, stack::DecrementStackCount);
}

bool IsMerging(const LevelObject& pObj) { return !pObj.data.Bool("AllowPickup") || pObj.data.Bool("DisappearOnSlot"); }

bool OnClick(LevelObject& pObj, std::span<const Spell> pSpells, std::string_view pName, LevelObject* pActorObj) {
  if (pName.empty()) {
    stack::TakeOne(pObj);
    return true;
  }
  if (pName != pObj.data.String("Quill")) return Refuse(pObj);
  // While sheets are merging the click is taken but does nothing, as the stack must not shrink
  // then.
  if (!IsMerging(pObj)) WriteWith(pObj, *pActorObj, pSpells);
  return true;
}

bool CarryOutChoice(LevelObject& pObj, std::span<const Spell> pSpells) {
  if (TakeMark(pObj, "Written_RandomData")) {
    cm::ReduceStackSize(pObj, /*pBurn=*/true);
    return true;
  }
  for (const Spell& spell : pSpells) {
    if (!TakeMark(pObj, spell.writtenKey)) continue;
    // A sheet is spent only if the scroll could be spawned; on a full bar it is kept, though the
    // mark is gone.
    if (SpawnHere(pObj, spell.scrollKey)) Spend(pObj);
    return true;
  }
  if (!TakeMark(pObj, "Written_Nothing")) return false;
  // The quill's own OnUpdate sees this flag, inks the quill again and clears it.
  cm::SetGlobalValIndirect(pObj, "QuillNotUsed", true);
  return true;
}

void Spend(LevelObject& pObj) {
  cm::ReduceStackSize(pObj, /*pBurn=*/false);
  PlaySample(pObj, "QvSFX_gen_ObjectUsed");
}

}  // namespace qv::sheet
