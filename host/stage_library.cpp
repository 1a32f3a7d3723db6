/*
 * Reads a stage's level data from its folder on the first request and keeps it for later ones,
 * with one lock over both.
 */
#include "host/stage_library.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "host/error.h"
#include "host/files.h"
#include "host/stage_reader.h"

namespace qv::host {
namespace {

std::vector<DataFile> ReadDataFiles(const std::filesystem::path& pFolder) {
  std::vector<DataFile> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(pFolder, error)) {
    if (entry.path().extension() == ".toml") files.push_back({entry.path().string(), ReadFile(entry.path())});
  }
  if (files.empty()) Fail("{}: no level data", pFolder.string());
  // A folder lists its files in no set order, so sorting them by name keeps the order of the
  // stage's objects the same everywhere.
  std::sort(files.begin(), files.end(), [](const DataFile& pA, const DataFile& pB) { return pA.name < pB.name; });
  return files;
}

}  // namespace

std::filesystem::path StageLibrary::FolderOf(int pStage) const { return root_ / fmt::format("s{:02}", pStage); }

const StageData& StageLibrary::Get(int pStage) {
  const std::lock_guard lock(mutex_);
  if (const auto stage = stages_.find(pStage); stage != stages_.end()) return stage->second;
  // Nodes of a map stay in place, so the reference holds after the lock is gone.
  return stages_.emplace(pStage, ReadStage(pStage, ReadDataFiles(FolderOf(pStage)))).first->second;
}

void StageLibrary::Add(StageData pStage) {
  const std::lock_guard lock(mutex_);
  const int number = pStage.number;
  stages_.emplace(number, std::move(pStage));
}

}  // namespace qv::host
