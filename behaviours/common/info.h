#pragma once

#include <optional>
#include <string_view>

#include "platform/behaviour_registry.h"
#include "platform/level_object.h"

namespace qv {

// The display modes beside kNormalDisplayMode, by what behaviours use them for.
inline constexpr int kEventDisplayMode = 1;     // something has happened
inline constexpr int kReminderDisplayMode = 2;  // over an open panel
inline constexpr int kSolvedDisplayMode = 3;

}  // namespace qv

namespace qv::cm {

// Shows a display text. A time that is not above 0 is a failed invariant.
void ShowInfo(const LevelObject& pObj, std::string_view pText, int pTicks = 120, int pMode = kNormalDisplayMode);

// Shows the text whose id the object holds under `pTextKey`, for the ticks under `pTimeKey`.
void GetShowInfo(const LevelObject& pObj, const Key& pTextKey, const Key& pTimeKey, int pMode = kNormalDisplayMode);

struct InfoKeys {
  std::string_view text;
  std::string_view time;
};

struct AnswerOptions {
  bool sample = true;
  int mode = kNormalDisplayMode;
  std::optional<int> ticks = {};
};

// The next of the five answers to a held object that does not fit. It leaves the object on the pointer.
void ObjDoesNotWork(const LevelObject& pObj, const AnswerOptions& pOptions = {});

// The next of the three answers to an action that comes too early.
void MaybeLater(const LevelObject& pObj, const AnswerOptions& pOptions = {});

// The name label over a carried object that stands still while nothing is held.
void ShowObjectInfoGen(const LevelObject& pObj);

// Start-up: looks the texts of both answers up, once and for all.
void LoadAnswers(BehaviourRegistry& pRegistry, const DataStore& pStore);

}  // namespace qv::cm
