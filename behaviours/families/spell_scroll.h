#pragma once

// A scroll, which a click in the bar casts. It is never picked up, and glows in its slot. A member writes its own cast
// from the pieces below: the tests, its flags, its OnUse.

#include "behaviours/common/common.h"

namespace qv::spell_scroll {

// For a scroll that can be cast only once.
enum State { kReady, kCast };

// In the bar.

// Settles in the slot at the end of a flight, and is done once used.
void OnUpdate(LevelObject& pObj);
// Starts "ScrollParticleSystem", if the key exists. The glow is lost at a level change and at a load.
void Glow(LevelObject& pObj);

// The cast. The tests tell the player what stands in the way, and pass when their key is missing.

bool CheckLevel(const LevelObject& pObj, const Key& pLevelKey);
bool CheckGate(const LevelObject& pObj, const Key& pAlias);
// Brings the object under the key into play, if the key exists, however full the bar is.
void Conjure(LevelObject& pObj, const Key& pNameKey);
// The sample, the spell's effect, the glyph.
void Unleash(LevelObject& pObj, const Key& pEffectKey);
// Unless this scroll has been cast before: sets the flag behind "SetFlag1" and calls its OnUse. Says whether it did.
bool CastOnce(LevelObject& pObj);

// Written scrolls of one name share a slot, whose owner is cast for them all.

// Materialises and flies to a slot of its own, or to the stack of its name.
void JoinBar(LevelObject& pObj, const cm::FlightStyle& pStyle = {});
// Takes one scroll off the stack, which vanishes with the last.
void SpendOne(LevelObject& pObj);
void StopGlowIfSpent(LevelObject& pObj);

// The callbacks and operations of a written scroll, but for its click and its OnUse.
void SetupStacking(BehaviourTable& pTable);
// The same for one that makes no flight, and is cast where it appears.
void SetupInPlace(BehaviourTable& pTable);

// Its OnClick. A scroll that flies to a stack has been counted there already, and cannot be cast itself.
template <void (*Cast)(LevelObject&)>
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (!pName.empty()) return Refuse(pObj);
  if (!pObj.data.Bool("DisappearOnSlot") || !pObj.data.Bool("MovingToSlot")) Cast(pObj);
  return true;
}

}  // namespace qv::spell_scroll
