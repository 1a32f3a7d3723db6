#pragma once

// A table with a stone. Behind the stone lies an object in a magic field, which only the dispel spell removes.

#include "behaviours/common/common.h"

namespace qv::s01::magic_field {

enum State { kStoneInPlace, kStoneMoving, kFieldStands, kFieldGone, kEmptied };

// cm::SetupTable, then a table that takes the steps below and does nothing more. It sets no cursor.
void Setup(BehaviourTable& pTable);

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY);

// The steps of OnUpdate, each after its test.
bool HasStoneComeToRest(const LevelObject& pObj);
void RevealField(LevelObject& pObj);
bool IsFieldDispelled(const LevelObject& pObj);
void RemoveField(LevelObject& pObj);

// Gives "SpawnObject", without a sound. On a full bar it answers false and changes nothing.
[[nodiscard]] bool GiveObject(LevelObject& pObj, int pPolyNum);

}  // namespace qv::s01::magic_field
