/*
 * Looks a cursor id up in a fixed table by exact comparison, so an empty id, an unknown one or one
 * in another letter case gives false.
 */
#include "host/pointer.h"

#include <algorithm>
#include <array>

namespace qv::host {

bool HasCursorImage(std::string_view pCursorId) {
  constexpr std::array<std::string_view, 9> kCursors = {"CURSOR_POINTER", "CURSOR_GRAB",    "CURSOR_ZOOM",
                                                        "CURSOR_BACK",    "CURSOR_FORWARD", "CURSOR_LEFT",
                                                        "CURSOR_RIGHT",   "CURSOR_UP",      "CURSOR_DOWN"};
  return std::find(kCursors.begin(), kCursors.end(), pCursorId) != kCursors.end();
}

}  // namespace qv::host
