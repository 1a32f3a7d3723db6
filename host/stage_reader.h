#pragma once

#include <span>
#include <string>

#include "host/stage_data.h"

namespace qv::host {

struct DataFile {
  std::string name;
  std::string text;
};

// Makes one stage of all its TOML files. Throws an Error that names file and line.
StageData ReadStage(int pNumber, std::span<const DataFile> pFiles);

}  // namespace qv::host
