#pragma once

// No behaviour spells the name of a stage flag. It names an alias, a key of its own custom data under which the level
// data has put the flag's name. A missing alias leads to the flag named "".

#include <type_traits>

#include "platform/level_object.h"

namespace qv::cm {

// The flag that the alias names.
inline Key FlagOf(const LevelObject& pObj, const Key& pAlias) {
  const Key* flag = pObj.data.FindStringKey(pAlias);
  return flag != nullptr ? *flag : Key("");
}

inline bool GetGlobalBoolIndirect(const LevelObject& pObj, const Key& pAlias) {
  return pObj.Stage().flags.Bool(FlagOf(pObj, pAlias));
}

inline int GetGlobalIntIndirect(const LevelObject& pObj, const Key& pAlias) {
  return pObj.Stage().flags.Int(FlagOf(pObj, pAlias));
}

inline double GetGlobalFloatIndirect(const LevelObject& pObj, const Key& pAlias) {
  return pObj.Stage().flags.Float(FlagOf(pObj, pAlias));
}

// Stores a boolean, an integer or a string. A real number is stored as an integer.
template <class Value>
void SetGlobalValIndirect(const LevelObject& pObj, const Key& pAlias, const Value& pValue) {
  if constexpr (std::is_floating_point_v<Value>) {
    SetGlobalValIndirect(pObj, pAlias, static_cast<int>(pValue));
  } else {
    pObj.Stage().flags.Set(FlagOf(pObj, pAlias), pValue);
  }
}

// Adds to the integer flag and gives the sum.
inline int AddGlobalIntIndirect(const LevelObject& pObj, const Key& pAlias, int pAmount) {
  return pObj.Stage().flags.Add(FlagOf(pObj, pAlias), pAmount);
}

// For a flag that another object raises as a signal: true once each time, since it clears the flag.
inline bool TakeGlobalBoolIndirect(const LevelObject& pObj, const Key& pAlias) {
  if (!GetGlobalBoolIndirect(pObj, pAlias)) return false;
  SetGlobalValIndirect(pObj, pAlias, false);
  return true;
}

// For an alias that the level data may leave out: whether it is there and its flag is true, and setting it if it is.
inline bool IsOptionalFlagSet(const LevelObject& pObj, const Key& pAlias) {
  const Key* flag = pObj.data.FindStringKey(pAlias);
  return flag != nullptr && pObj.Stage().flags.Bool(*flag);
}
inline void SetOptionalFlag(const LevelObject& pObj, const Key& pAlias) {
  if (pObj.data.HasString(pAlias)) SetGlobalValIndirect(pObj, pAlias, true);
}

// "Condition" names an alias of the same object, whose flag is set.
inline void SetCondition(const LevelObject& pObj) {
  if (pObj.data.HasString("Condition")) SetGlobalValIndirect(pObj, pObj.data.String("Condition"), true);
}

}  // namespace qv::cm
