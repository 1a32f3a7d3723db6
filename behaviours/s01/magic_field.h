#pragma once

// A table with a stone. Behind the stone lies an object in a magic field, which only the dispel spell removes.

#include "behaviours/common/common.h"

namespace qv::s01::magic_field {

enum State { kStoneInPlace, kStoneMoving, kFieldStands, kFieldGone, kEmptied };

// cm::SetupTable, then a table that does the steps below and nothing more. It sets no cursor.
void Setup(BehaviourTable& pTable);

void OnUpdate(LevelObject& pObj);
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY);

}  // namespace qv::s01::magic_field
