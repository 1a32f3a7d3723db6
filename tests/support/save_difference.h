#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// What sets a game that has loaded apart from the same game without the load, each as a line that names the object
// and what of it differs: `sc03_lift: custom data "ExitX" (integer) is 2 after the load, 3 without it`, `exit marker
// S00_SC1_DOWN: only without the load`. None when the two saves hold the same game. Throws an Error for a damaged save.
std::vector<std::string> LoadDifferences(std::string_view pWithout, std::string_view pAfter);

}  // namespace qv
