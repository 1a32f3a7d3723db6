#pragma once

// Each way of spawning brings in the object whose name the spawner holds under `pNameKey`, and sets the spawner's
// "HintAlreadyShown". The two with a room check answer false on a full bar, after telling the player so; the caller
// then keeps its state, so that the player can try again.

#include <optional>

#include "platform/level_object.h"

namespace qv::cm {

// "SpawnX%d" and "SpawnY%d" of the index, from the base. Nothing without the first key.
std::optional<Vec2> GetSpawnPos(const LevelObject& pObj, int pIndex, Vec2 pBase = {});

[[nodiscard]] bool SpawnObject(LevelObject& pObj, int pIndex, Vec2 pBase, const Key& pNameKey);

// At the click's position. The index is not read.
[[nodiscard]] bool SpawnObjectMouse(LevelObject& pObj, int pIndex, int pX, int pY, const Key& pNameKey);

// For objects that take no slot of their own. Always true.
bool SpawnObjectNoCheck(LevelObject& pObj, int pIndex, Vec2 pBase, const Key& pNameKey);

// The object stays in view, but no longer answers clicks or sparkles.
void DisableObject(LevelObject& pObj);

}  // namespace qv::cm

namespace qv {

// The usual spawn: SpawnObject with index 0, at the spawner's own position.
[[nodiscard]] inline bool SpawnHere(LevelObject& pObj, const Key& pNameKey = "SpawnObject") {
  return cm::SpawnObject(pObj, 0, pObj.position.Current(), pNameKey);
}

}  // namespace qv
