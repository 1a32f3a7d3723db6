#pragma once

#include "platform/level_object.h"

namespace qv::cm {

// Opens the panel of the object's "PuzzleType", which sets the stage flag named by "PuzzleFlag" when it is solved. An
// unknown type opens nothing, but the sample plays all the same.
void LaunchPuzzle(LevelObject& pObj);

}  // namespace qv::cm
