/*
 * Builds numbered keys by appending the number in decimal, without padding.
 */
#include "platform/key.h"

namespace qv {

std::string Numbered(std::string_view pPrefix, int pNumber) {
  std::string text(pPrefix);
  text += std::to_string(pNumber);
  return text;
}

}  // namespace qv
