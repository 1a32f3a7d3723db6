#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qv::host {

// Both throw an Error when they fail, and refuse a name that holds a control character.

// Reads a regular file of at most 64 MiB, and nothing else: a FIFO or a device could keep it waiting or be endless.
std::string ReadFile(const std::filesystem::path& pPath);

// Writes a new file beside it and then renames that, so that a failure keeps the old one and leaves nothing behind.
// Only a regular file is replaced; a link, a folder, a device or another special file in its place is refused. The new
// file keeps who may read and write the old one, and nothing more of its mode. Past the limit on a file's size it fails
// as on a full disk, and leaves the thread's signals as they were.
void ReplaceFile(const std::filesystem::path& pPath, std::string_view pBytes);

}  // namespace qv::host
