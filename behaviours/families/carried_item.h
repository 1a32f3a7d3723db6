#pragma once

// An object that lives in the inventory bar. It materialises and flies to its slot, can be picked up, flies back when
// it is let go, and vanishes when another object accepts it. Its "Used" marks its end: it starts no further flight, and
// is done when its fade is over.

#include "behaviours/common/common.h"

namespace qv::carried {

// cm::SetupTable, then the callbacks below, cm::KeyOnClick, cm::GetCursorInfoKey and cm::MoveToSlot as its MoveToSlot.
void Setup(BehaviourTable& pTable);

// The same for an object that a click does not pick up, such as a book: its cursor stays the pointer, and a bare click
// calls `Touch`.
template <void (*Touch)(LevelObject&)>
void SetupTouchable(BehaviourTable& pTable) {
  Setup(pTable);
  pTable.GetCursorInfo = PointerCursor;
  pTable.OnClick = OnBareClick<Touch>;
}

void OnInit(LevelObject& pObj);
void OnUpdate(LevelObject& pObj);
void OnUse(LevelObject& pObj, LevelObject* pActingObj);
void OnUnMoused(LevelObject& pObj);
ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int pPolyNum, std::string_view pName);

// An OnLevelExit for an object that is not to be taken into the level "DestroyLevel", of whichever stage.
void DestroyOnLevelExit(LevelObject& pObj);

// The pieces.

// Discovered, not used, fading in.
void Materialise(LevelObject& pObj);
// Leaves the bar and play at once, for a level change.
void Destroy(LevelObject& pObj);
// Leaves the bar, without a sound, and lets the pointer go if it holds this object or the one that used it up. A use
// that the player's object did not make, as from an update, leaves whatever the player holds on the pointer.
void Vanish(LevelObject& pObj, const LevelObject* pActingObj);
// "KeyUsedSfxId", or the common sample.
void PlayUsedSample(const LevelObject& pObj);
// Sets the done flag once the object is used and has faded out.
inline void FinishIfUsed(LevelObject& pObj) {
  if (!IsFading(pObj) && pObj.data.Bool("Used")) pObj.done = true;
}
// Whether the object is still in use although the flag behind its optional "DeactivateFlag" says that it should go.
inline bool IsDueForDeactivation(const LevelObject& pObj) {
  return cm::IsOptionalFlagSet(pObj, "DeactivateFlag") && !pObj.data.Bool("Used");
}

// For an object with several uses: counts one in "NumKeyUses" and says whether that reaches "MaxKeyUses".
bool CountUse(LevelObject& pObj);

// Takes in another carried object that was clicked onto this one: the next state, the next cell, and the other's OnUse.
void Combine(LevelObject& pObj, LevelObject& pOther);

}  // namespace qv::carried
