#pragma once

#include <string_view>

namespace qv::host {

// The most parts that a dotted key or a table header may have.
inline constexpr int kMostKeyParts = 32;

// Reads a level data file as TOML's lexer would, and throws an Error that names file and line for what the TOML
// library must not be given: a control character other than tab and the line ends, a character beyond ASCII outside
// strings and comments, a key of more than `kMostKeyParts` parts, a table header that begins with no key, a `}` that
// closes a list, and a character beyond ASCII where a multi-line string skips whitespace after a backslash. The library
// recurses for each part of a key, and takes the others for granted.
void CheckTomlText(std::string_view pName, std::string_view pText);

}  // namespace qv::host
