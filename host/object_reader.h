#pragma once

#include <span>

#include <toml++/toml.h>

#include "host/stage_data.h"

namespace qv::host {

// Reads one object's table, and declares its images in `pImages` if it describes them. `pModels` are the tables that
// its `like` can name.
ObjectData ReadObject(const toml::table& pTable, std::span<const toml::table* const> pModels, ById<ImageData>& pImages);

// The keys `size` and `cells`, in an object's table or in an image's.
void ReadImageShape(const toml::table& pTable, ImageData& pImage);

}  // namespace qv::host
