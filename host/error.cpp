#include "host/error.h"

#include <string>

namespace qv::host {
namespace {

std::string OnOneLine(std::string_view pText) {
  std::string line;
  for (const char character : pText) {
    const auto code = static_cast<unsigned char>(character);
    line += code < ' ' ? fmt::format("\\x{:02x}", code) : std::string(1, character);
  }
  return line;
}

}  // namespace

Error::Error(std::string_view pText) : std::runtime_error(OnOneLine(pText)) {}

}  // namespace qv::host
