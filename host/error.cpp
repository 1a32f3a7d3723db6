/*
 * Prepares the text of an Error: Shortened cuts a long one first, and OnOneLine then spells out
 * the control characters in what is kept.
 */
#include "host/error.h"

#include <cstddef>
#include <string>

namespace qv::host {
namespace {

// A text that quotes a huge input keeps its start and its end, which say where and what.
constexpr std::size_t kLongest = 1000;
constexpr std::size_t kKeptStart = 480;
constexpr std::size_t kKeptEnd = 240;

std::string OnOneLine(std::string_view pText) {
  std::string line;
  for (const char character : pText) {
    // Where char is signed, bytes from 0x80 up would otherwise count as below a space and be
    // spelled out.
    const auto code = static_cast<unsigned char>(character);
    line += code < ' ' ? fmt::format("\\x{:02x}", code) : std::string(1, character);
  }
  return line;
}

// In UTF-8 a byte of the form 10xxxxxx continues a character, so a cut before it would split that
// character.
bool WithinCharacter(std::string_view pText, std::size_t pIndex) {
  return pIndex < pText.size() && (static_cast<unsigned char>(pText[pIndex]) & 0xC0) == 0x80;
}

std::string Shortened(std::string_view pText) {
  if (pText.size() <= kLongest) return OnOneLine(pText);
  std::size_t cut = kKeptStart;
  while (WithinCharacter(pText, cut)) --cut;
  // Of 2000 plain bytes the last 240 start at 1760, so 1280 are reported as cut.
  std::size_t resumed = pText.size() - kKeptEnd;
  while (WithinCharacter(pText, resumed)) ++resumed;
  return fmt::format("{}[... {} bytes cut ...]{}", OnOneLine(pText.substr(0, cut)), resumed - cut,
                     OnOneLine(pText.substr(resumed)));
}

}  // namespace

Error::Error(std::string_view pText) : std::runtime_error(Shortened(pText)) {}

}  // namespace qv::host
