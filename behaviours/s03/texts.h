/*
 * Shows one of two info texts, chosen by whether the game is in casual mode.
 */
#pragma once

#include "behaviours/common/common.h"

namespace qv::s03 {

inline void ShowByMode(const LevelObject& pObj, cm::InfoKeys pCasual, cm::InfoKeys pNormal) {
  const cm::InfoKeys keys = IsCasualMode(pObj) ? pCasual : pNormal;
  cm::GetShowInfo(pObj, keys.text, keys.time);
}

}  // namespace qv::s03
