#pragma once

#include <string>
#include <string_view>

namespace qv::host {

// Whether the engine has an image for the cursor.
bool HasCursorImage(std::string_view pCursorId);

// What the player sees of the pointer where it rests: the answers of the object under it.
struct PointerLook {
  bool resting = false;  // on a polygon that it can reach; elsewhere it shows neither
  std::string cursor;
  std::string sparkle;  // "" when none is shown
};

}  // namespace qv::host
