#pragma once

// The quill with which scrolls are written. The object named by "InkPot" inks it, and any other dries it. It is never
// used up; only the flag behind "DeactivateFlag" takes it away.

#include "behaviours/common/common.h"

namespace qv::quill {

enum Cell { kDry, kInked };

// carried::Setup, then a quill.
void Setup(BehaviourTable& pTable);

void OnInit(LevelObject& pObj);
void OnUse(LevelObject& pObj, LevelObject* pActingObj);
bool IsFilled(LevelObject& pObj);

}  // namespace qv::quill
