#pragma once

// A polygon that stands in for another object and hands its clicks on.

#include <string>
#include <string_view>

#include "behaviours/common/common.h"

namespace qv::click_forwarder {

// The object whose name the forwarder holds under the key. It must be in play.
inline LevelObject& Target(const LevelObject& pObj, const Key& pNameKey) {
  const std::string& name = pObj.data.String(pNameKey);
  LevelObject* target = pObj.Stage().FindObject(name);
  if (target == nullptr) FailInvariant("there is no object \"" + name + "\" to pass clicks to");
  return *target;
}

// Gives the target's answer. Its polygon need not be on.
inline bool Forward(LevelObject& pTarget, std::string_view pName, LevelObject* pActorObj, int pPolyNum) {
  return pTarget.Table().OnClick(pTarget, pName, pActorObj, pPolyNum, 1, 1);
}

}  // namespace qv::click_forwarder
