#pragma once

// A teleporter shows its particle effect and hums while its level is shown, and a bare click sends the player away.

#include "behaviours/common/common.h"

namespace qv::s01::teleporter {

inline constexpr int kGate = 0;  // the polygon with the zoom cursor

inline void ShowEffect(LevelObject& pObj, const Key& pSystemKey) {
  pObj.discovered = true;
  pObj.Effect().Start(pObj.data.String(pSystemKey));
}

inline void ShowEffectUnlessRunning(LevelObject& pObj, const Key& pSystemKey) {
  pObj.discovered = true;
  if (!pObj.Effect().IsRunning()) ShowEffect(pObj, pSystemKey);
}

inline void Teleport(const LevelObject& pObj, int pIndex) {
  cm::LoadNextLevel(pObj, pIndex, "QvSFX_gen_PlayerTeleports");
}

}  // namespace qv::s01::teleporter
