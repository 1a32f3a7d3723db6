#pragma once

// Carried objects of one name that share a slot. The first to arrive owns it and keeps the "StackCount"; later ones
// merge into it. From a stack of two or more the player takes a piece, the object named by "CloneObject".

#include "behaviours/common/common.h"

namespace qv::op {

inline constexpr Operation<void(LevelObject&)> DecrementStackCount{"DecrementStackCount"};

}  // namespace qv::op

namespace qv::stack {

// carried::Setup, then the callbacks and operations below: the owner of a stack.
void Setup(BehaviourTable& pTable);

void OnInit(LevelObject& pObj);
void OnUpdate(LevelObject& pObj);
void OnUse(LevelObject& pObj, LevelObject* pActingObj);
CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view pName);

// The bare click: picks up a piece, or the owner itself when it is the last.
void TakeOne(LevelObject& pObj);

void IncrementStackCount(LevelObject& pOwner);
void DecrementStackCount(LevelObject& pOwner);

// Counts the merges under way, and allows pickup only once the last of them has arrived. Otherwise the stack could be
// used up while a newcomer is still flying to it.
void AllowPickup(LevelObject& pOwner, bool pAllow);

// Whether a held object of that name is the stack named by pStackName, in either form: its last item, or the piece that
// it hands out, another object whose name only the stack knows. A target whose keys can name both forms names them in
// its data; this is for one that has a single key for the stack.
bool IsFormOf(const LevelObject& pObj, std::string_view pHeldName, std::string_view pStackName);

}  // namespace qv::stack
