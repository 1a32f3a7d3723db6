#pragma once

// Runs over several cells, one cross-fade after another. An action calls a Next form once. OnUpdate then calls the
// matching End form whenever the fade has ended: it starts a further step, or answers true when the run is over.
// Forward runs end at "LastCell" and reverse ones at "FirstCell"; without "LastCell" every run is a single step.

#include <optional>

#include "platform/level_object.h"

namespace qv::cm {

// A step takes 60 / "LastCell" ticks, whatever cell the run starts from, or `pTicks` if that is above 0. Without
// "LastCell" it always takes 40. With `pSkip` the one step leads straight to the last cell.
void NextCellMulti(LevelObject& pObj, std::optional<double> pTicks = std::nullopt, bool pSkip = false);
bool EndCellMulti(LevelObject& pObj, std::optional<double> pTicks = std::nullopt);
void NextCellMultiReverse(LevelObject& pObj, std::optional<double> pTicks = std::nullopt);
bool EndCellMultiReverse(LevelObject& pObj, std::optional<double> pTicks = std::nullopt);

// A step takes "FrameRate" ticks.
void NextCellMultiTimed(LevelObject& pObj);
bool EndCellMultiTimed(LevelObject& pObj);
void NextCellMultiReverseTimed(LevelObject& pObj);
bool EndCellMultiReverseTimed(LevelObject& pObj);

// Draws the object's cross-fade between two parts of any image.
void FadeImageRects(const LevelObject& pObj, Canvas& pG, const CellImage& pImage, Vec2 pPosition, const Rect& pOldCell,
                    const Rect& pNewCell);

}  // namespace qv::cm
