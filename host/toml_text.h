#pragma once

#include <string_view>

namespace qv::host {

// The most parts that a dotted key or a table header may have.
inline constexpr int kMostKeyParts = 32;

// Reads a level data file as TOML's lexer would, and throws an Error that names file and line for what the TOML
// library must not be given. It recurses for each part of a key, asks whether a character is whitespace where it cannot
// tell beyond ASCII, takes a key or a value for granted where one may stand, and steps back over 127 characters at most
// after reading ahead. So these are refused: a control
// character other than tab and the line ends; a character beyond ASCII outside strings and comments, in a number or a
// date, after a backslash, or where a multi-line string skips whitespace after one; a key of more than `kMostKeyParts`
// parts; values nested deeper than the library allows; a table header that begins with no key; a `}` that closes a
// list; a date followed by a space and one digit; a date and a `T` followed by no digit; and an underscore anywhere but
// between two digits of a number.
void CheckTomlText(std::string_view pName, std::string_view pText);

}  // namespace qv::host
