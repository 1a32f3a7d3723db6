#pragma once

// The planar storage's portal, which is seen in the stone circle and from the entrance.

#include <string_view>

#include "behaviours/common/common.h"

namespace qv::s05 {

// The particle systems of one view of it.
struct Portal {
  std::string_view open;
  std::string_view blocked;

  // For OnLevelLoad. There is no portal before the planar spell, and it is blocked until the password has been found.
  void Show(LevelObject& pObj) const {
    if (cm::GetGlobalBoolIndirect(pObj, "Set_Flag")) {
      Keep(pObj, open, "aSet_Flag");
    } else if (cm::GetGlobalBoolIndirect(pObj, "PlanarStorageSpell")) {
      Keep(pObj, blocked, "aPlanarStorageSpell");
    }
  }

 private:
  static void Keep(LevelObject& pObj, std::string_view pSystemId, const Key& pStartedMark) {
    if (pObj.data.Bool(pStartedMark) && pObj.Effect().IsRunning()) return;
    pObj.Effect().Stop();
    pObj.Effect().Start(pSystemId);
    pObj.data.Set(pStartedMark, true);
  }
};

}  // namespace qv::s05
