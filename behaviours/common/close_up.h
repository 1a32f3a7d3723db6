#pragma once

// An object's big image, faded in over the scene.

#include "platform/level_object.h"
#include "platform/operation.h"

namespace qv::op {

// Opens the object's close-up over that many ticks. NormalSize closes it.
inline constexpr Operation<void(LevelObject&, int)> GetBigger{"GetBigger"};

}  // namespace qv::op

namespace qv::cm {

// Opens the close-up: in the round box with "ShowBox", else standing on the bar.
void ZoomIn(LevelObject& pObj, int pTicks);

// Fades the close-up out. Call ZoomOutUpdate on every tick to finish that.
void ZoomOut(LevelObject& pObj);
void ZoomOutUpdate(LevelObject& pObj);

// Brings the close button back as the opening placed it.
void ShowCloseButton(LevelObject& pObj);

void DrawZoomable(LevelObject& pObj, Canvas& pG);

// For an opening with a layout of its own, its last steps: the particle effect stops, the close button appears at the
// offset from the frame, and the sample plays.
void FinishZoomIn(LevelObject& pObj, Vec2 pButton, int pTicks);

// The y at which a big image of that height stands on the bar, reaching a little into it.
double StandingOnBar(const LevelObject& pObj, double pHeight);

}  // namespace qv::cm
