#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/stage_library.h"

namespace qv::console {

struct Script {
  std::string name;
  std::vector<std::string> lines;
};

std::vector<std::string> LinesOf(std::string_view pText);

// Both throw an Error when the file cannot be read.
Script ReadScript(const std::filesystem::path& pPath);
Script ReadWalkthrough(const host::StageLibrary& pLibrary, int pStage);

}  // namespace qv::console
