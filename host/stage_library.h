#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

#include "host/stage_data.h"

namespace qv::host {

inline constexpr int kLastStage = 7;

// The level data under one folder. A stage is read when it is first asked for, and any number of games can share it,
// also on several threads.
class StageLibrary {
 public:
  explicit StageLibrary(std::filesystem::path pRoot = {}) : root_(std::move(pRoot)) {}

  std::filesystem::path FolderOf(int pStage) const;

  // Throws an Error when the stage is missing or malformed. It stays where it is for as long as the library lives.
  const StageData& Get(int pStage);

  // A stage that does not come from the folder.
  void Add(StageData pStage);

 private:
  std::filesystem::path root_;
  std::mutex mutex_;  // over the stages, of which none goes once it has come
  std::map<int, StageData> stages_;
};

}  // namespace qv::host
