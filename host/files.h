#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qv::host {

// Both throw an Error when they fail.

std::string ReadFile(const std::filesystem::path& pPath);

// Writes beside the file and then renames, so that a failure keeps the old one.
void ReplaceFile(const std::filesystem::path& pPath, std::string_view pBytes);

}  // namespace qv::host
