#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// What sets a game that has loaded apart from the same game without the load, each as a line that names the object
// and what of it differs: `sc03_lift: custom data "ExitX" (integer) is 2 after the load, 3 without it`, `exit marker
// S00_SC1_DOWN: only without the load`. None when the two saves hold the same game. Throws an Error for a damaged save.
//
// A load stops every loop, and the objects that play one start it again in OnLevelLoad, under a new handle that they
// keep in their custom data or in a stage flag. So the handles are compared as the loops that they stand for: the map
// gives for each loop playing without the load the handle of the same loop after it. The last handle handed out is not
// compared at all.
using SameLoops = std::map<int, int>;
std::vector<std::string> LoadDifferences(std::string_view pWithout, std::string_view pAfter,
                                         const SameLoops& pSameLoops = {});

}  // namespace qv
