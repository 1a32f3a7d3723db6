#pragma once

#include <string_view>

#include "platform/level_object.h"

namespace qv::cm {

// Leaves the level by the object's "NextLevel%d", "NextStage%d" and "ZoomSwitch%d" of the index, then plays the sample
// if one is given.
void LoadNextLevel(const LevelObject& pObj, int pIndex = 0, std::string_view pSampleId = {});

// Its two halves, for an object that mixes indexes or does something in between.
void SetNextLevel(const LevelObject& pObj, int pIndex);
void CompleteLevel(const LevelObject& pObj, int pIndex);

}  // namespace qv::cm
