/*
 * Runs scrolls that a click in the inventory bar casts: how they reach a slot, glow there, are
 * tested and are used up. SetupWritten holds what the two setups share; the stacking one then
 * enters through JoinBar, which may send the scroll to an owner of its name, while the other
 * appears in place. OnUpdate ends a flight in SettleInSlot before it finishes a used scroll. The
 * data keys "StackCount", "MovingToSlot" and "DisappearOnSlot" carry the state between these
 * steps.
 */
#include "behaviours/families/spell_scroll.h"

#include "behaviours/families/carried_item.h"
#include "behaviours/families/stack.h"

namespace qv::spell_scroll {
namespace {

void SpawnParticleSystem(LevelObject& pObj, std::string_view pSystemId) { pObj.Effect().Start(pSystemId); }

void SettleInSlot(LevelObject& pObj) {
  pObj.data.Set("MovingToSlot", false);
  pObj.depth = pObj.data.Int("PrevZ");
  PlaySample(pObj, "QvSFX_gen_ObjectInInv");
  pObj.discovered = true;
  // Stops whatever effect is still running, so that Glow starts the slot's own effect afresh.
  pObj.Effect().Stop();
  if (pObj.data.Bool("DisappearOnSlot")) cm::MergeIntoSlot(pObj);
  Glow(pObj);
}

void GlowAgain(LevelObject& pObj) {
  if (!pObj.Effect().IsRunning()) Glow(pObj);
}

// Sets "DisappearOnSlot" without starting a flight. OnClick refuses to cast only while
// "MovingToSlot" is true as well, so the scroll can be cast where it appears, and a later flight
// ends in a merge.
void AppearInPlace(LevelObject& pObj) {
  pObj.data.Set("Used", false);
  pObj.data.Set("StackCount", 1);
  FadeIn(pObj, QvMaterializeTime);
  pObj.data.Set("DisappearOnSlot", true);
}

// carried::Setup must come first, since the lines after it replace some of its callbacks.
void SetupWritten(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.GetCursorInfo = PointerCursor;
  pTable.Offer(op::IncrementStackCount, stack::IncrementStackCount);
  pTable.Offer(op::AllowPickup, [](LevelObject& pObj, bool pAllow) { pObj.data.Set("AllowPickup", pAllow); });
}

}  // namespace

void OnUpdate(LevelObject& pObj) {
  if (cm::HasReachedSlot(pObj)) SettleInSlot(pObj);
  carried::FinishIfUsed(pObj);
}

void Glow(LevelObject& pObj) {
  if (!pObj.data.HasString("ScrollParticleSystem")) return;
  pObj.effectFollows = true;
  SpawnParticleSystem(pObj, pObj.data.String("ScrollParticleSystem"));
}

bool CheckLevel(const LevelObject& pObj, const Key& pLevelKey) {
  // With 3 under the key, the test passes on level 3; on level 4 it shows "InfoStr2" and fails.
  if (!pObj.data.HasInt(pLevelKey) || pObj.data.Int(pLevelKey) == pObj.Stage().CurrentLevel()) return true;
  cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  return false;
}

bool CheckGate(const LevelObject& pObj, const Key& pAlias) {
  if (!pObj.data.HasString(pAlias) || cm::GetGlobalBoolIndirect(pObj, pAlias)) return true;
  cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  return false;
}

void Conjure(LevelObject& pObj, const Key& pNameKey) {
  if (pObj.data.HasString(pNameKey)) cm::SpawnObjectNoCheck(pObj, 0, pObj.position.Current(), pNameKey);
}

void Unleash(LevelObject& pObj, const Key& pEffectKey) {
  carried::PlayUsedSample(pObj);
  Conjure(pObj, pEffectKey);
  Conjure(pObj, "SpawnGlyphObject");
}

bool CastOnce(LevelObject& pObj) {
  if (pObj.state != kReady) return false;
  // Changed before OnUse runs, so a second click finds kCast and gets false.
  pObj.state = kCast;
  cm::SetOptionalFlag(pObj, "SetFlag1");
  pObj.Table().OnUse(pObj, nullptr);
  return true;
}

void JoinBar(LevelObject& pObj, const cm::FlightStyle& pStyle) {
  carried::Materialise(pObj);
  pObj.data.Set("StackCount", 1);

  const InventorySlot* slot = pObj.Bar().FindSlotByName(pObj.name);
  // No slot bears the name yet: this scroll becomes the first, and leaves "DisappearOnSlot" alone
  // so that it does not merge.
  if (slot == nullptr) return cm::FlyToOwnSlot(pObj, QvKeyToSlotTime, Trail::kOn, pStyle);

  Require(slot->owner != nullptr, "the stack that a scroll joins has no owner");
  if (pStyle.scrollsBar) pObj.Bar().ScrollTo(*slot);
  pObj.data.Set("DisappearOnSlot", true);
  // Counted before the flight: an owner with 2 already reads 3 while the newcomer is on its way.
  op::IncrementStackCount(*slot->owner);
  cm::FlyTo(pObj, *slot, QvKeyToSlotTime, Trail::kOn, pStyle);
}

void SpendOne(LevelObject& pObj) {
  // A scroll is never on the pointer, and refuses a held object: it is cast with nothing held.
  if (pObj.data.Add("StackCount", -1) <= 0) carried::Vanish(pObj, nullptr);
}

void StopGlowIfSpent(LevelObject& pObj) {
  // Looks at the count as it stands, so it has an effect only after the last scroll has been taken
  // off.
  if (pObj.data.Int("StackCount") <= 0) pObj.Effect().Stop();
}

void SetupStacking(BehaviourTable& pTable) {
  SetupWritten(pTable);
  pTable.OnInit = [](LevelObject& pObj) { JoinBar(pObj); };
  pTable.OnLoad = GlowAgain;
  pTable.Offer(op::DecrementStackCount, stack::DecrementStackCount);
}

void SetupInPlace(BehaviourTable& pTable) {
  SetupWritten(pTable);
  pTable.OnInit = AppearInPlace;
  pTable.Offer(op::MoveToSlot,
               [](LevelObject& pObj, int pTicks, Trail pTrail) { cm::MoveToSlotStackable(pObj, pTicks, pTrail); });
}

}  // namespace qv::spell_scroll
