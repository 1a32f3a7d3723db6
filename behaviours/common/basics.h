#pragma once

// The small words in which behaviours are written.

#include <string>
#include <string_view>

#include "behaviours/common/globals.h"
#include "behaviours/common/info.h"
#include "platform/level_object.h"

namespace qv {

// In casual mode the game gives more hints and easier puzzles.
inline bool IsCasualMode(const LevelObject& pObj) { return pObj.Game().Profile().Bool("ShowHints"); }

// The display text of a text id, and of the text id that the object holds under a key.
std::string TextOf(const LevelObject& pObj, std::string_view pTextId);
std::string OwnText(const LevelObject& pObj, const Key& pKey);

// GetShowInfo with one pair of keys in casual mode and another outside it.
void ShowByMode(const LevelObject& pObj, cm::InfoKeys pCasual, cm::InfoKeys pNormal);

// Opens the conversation that the object names under the key. It cannot be left before its end.
inline void Converse(LevelObject& pObj, const Key& pDialogKey) {
  pObj.Panels().OpenDialog(pObj, pObj.data.String(pDialogKey), CloseButton::kHidden);
}

// The image must exist.
CellImage ImageOf(const LevelObject& pObj, std::string_view pImageId);

inline void AddExitMarker(const LevelObject& pObj, const ExitMarker& pMarker) {
  pObj.Stage().Exits().Add(pObj, pMarker);
}

// Whether an object of that name has a slot.
inline bool IsInBar(const LevelObject& pObj, std::string_view pName) {
  return pObj.Bar().FindSlotByName(pName) != nullptr;
}

// Sound.

inline void PlaySample(const LevelObject& pObj, std::string_view pSampleId) { pObj.Audio().PlaySample(pSampleId); }
// Plays the sample that the object names under the key. Without the key it plays the fallback, or nothing.
void PlayOwnSample(const LevelObject& pObj, const Key& pKey, std::string_view pFallback = {});

// Fades.

inline void FadeIn(LevelObject& pObj, double pTicks) { pObj.opacity.Start(0, 255, pTicks); }
inline void FadeOut(LevelObject& pObj, double pTicks) { pObj.opacity.Start(255, 0, pTicks); }
inline bool IsFading(const LevelObject& pObj) { return pObj.opacity.IsRunning(); }

// Cross-fades from the current cell, which changes at once.
void FadeToCell(LevelObject& pObj, int pCell, double pTicks = QvFadeAnotherTimeShort);
void FadeToNextCell(LevelObject& pObj, double pTicks = QvFadeAnotherTimeShort);
void FadeToPreviousCell(LevelObject& pObj, double pTicks = QvFadeAnotherTimeShort);

// Most scene objects rest in even states and fade in odd ones. This moves on from an odd state whose fade has ended,
// and says whether it did.
inline bool AdvanceAfterFade(LevelObject& pObj) {
  if (pObj.state % 2 == 0 || IsFading(pObj)) return false;
  ++pObj.state;
  return true;
}

// The held object.

// Tells a held object that the target has accepted it. What becomes of it is its own decision.
inline void UseOn(LevelObject& pHeld, LevelObject& pTarget) { pHeld.Table().OnUse(pHeld, &pTarget); }
// For OnUse: whether the acting object is the one that this object names under the key.
inline bool IsUsedBy(const LevelObject& pObj, const LevelObject* pActingObj, const Key& pNameKey) {
  return pActingObj != nullptr && pActingObj->name == pObj.data.String(pNameKey);
}
// Lets it go; unless it has been used up, it flies back to its slot.
inline void ReleaseHeld(const LevelObject& pObj) { pObj.Stage().ReleaseHeldObject(); }

// Answers for OnClick. These give false, so that the click is not taken.

// The common refusal. The object stays on the pointer.
bool Refuse(LevelObject& pObj);
// A text of the object's own, with the sound of the common refusal.
bool RefuseWith(LevelObject& pObj, const Key& pTextKey, const Key& pTimeKey);
// Back to its slot with the object, without a word.
bool SendBack(const LevelObject& pObj);

// These send the object back too, but give true, so that the click is taken.

// With the common refusal.
bool RefuseAndRelease(LevelObject& pObj);
// With a text of the object's own, and no sound.
bool ExplainAndRelease(LevelObject& pObj, const Key& pTextKey, const Key& pTimeKey);

// Answers to the pointer's two questions.

constexpr CursorInfo Cursor(std::string_view pCursorId) { return {true, pCursorId}; }
constexpr CursorInfo CursorIf(bool pCondition, std::string_view pCursorId) {
  return Cursor(pCondition ? pCursorId : "CURSOR_POINTER");
}
constexpr ParticleSystemInfo HoverSparkle(bool pShow) { return {pShow, "QV_PSYS_UNDYING_SPARKLE"}; }

// Ready-made callbacks.

inline void DoNothing(LevelObject&) {}
template <int kState>
void EnterState(LevelObject& pObj) {
  pObj.state = kState;
}

// An OnClick for an object that accepts nothing: a bare click calls `Touch` and is taken, a held object is refused.
template <void (*Touch)(LevelObject&)>
bool OnBareClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (!pName.empty()) return Refuse(pObj);
  Touch(pObj);
  return true;
}
// The same, for a `Touch` that needs the polygon.
template <void (*Touch)(LevelObject&, int)>
bool OnBareClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) return Refuse(pObj);
  Touch(pObj, pPolyNum);
  return true;
}

inline CursorInfo PointerCursor(LevelObject&, int, std::string_view) { return Cursor("CURSOR_POINTER"); }
template <int kState>
CursorInfo GrabCursorIn(LevelObject& pObj, int, std::string_view) {
  return CursorIf(pObj.state == kState, "CURSOR_GRAB");
}
inline CursorInfo GrabCursorUnlessHolding(LevelObject&, int, std::string_view pName) {
  return CursorIf(pName.empty(), "CURSOR_GRAB");
}
template <int kState>
CursorInfo GrabCursorUnlessHoldingIn(LevelObject& pObj, int, std::string_view pName) {
  return CursorIf(pObj.state == kState && pName.empty(), "CURSOR_GRAB");
}
template <int kPolygon>
CursorInfo GrabCursorUnlessHoldingOver(LevelObject&, int pPolyNum, std::string_view pName) {
  return CursorIf(pPolyNum == kPolygon && pName.empty(), "CURSOR_GRAB");
}

inline ParticleSystemInfo NoSparkle(LevelObject&, int, std::string_view) { return HoverSparkle(false); }
template <int kPolygon>
ParticleSystemInfo SparkleOnlyOver(LevelObject&, int pPolyNum, std::string_view) {
  return HoverSparkle(pPolyNum == kPolygon);
}
template <int kPolygon>
ParticleSystemInfo SparkleExceptOver(LevelObject&, int pPolyNum, std::string_view) {
  return HoverSparkle(pPolyNum != kPolygon);
}

// The current cell of the small image, at the small image's position.
void DrawCurrentCell(LevelObject& pObj, Canvas& pG);

// White at the object's opacity.
inline Colour OpacityTint(const LevelObject& pObj) { return {.alpha = static_cast<int>(pObj.opacity.Value())}; }

}  // namespace qv
