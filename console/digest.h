#pragma once

#include <cstdint>
#include <string_view>

namespace qv::console {

// A digest of texts in their order (FNV-1a), so that a line can stand for many and still change with any of them.
constexpr std::uint32_t kEmptyDigest = 2166136261U;

// The digest so far, with the text and a newline after it.
constexpr std::uint32_t Digest(std::uint32_t pDigest, std::string_view pText) {
  for (const char byte : pText) pDigest = (pDigest ^ static_cast<unsigned char>(byte)) * 16777619U;
  return (pDigest ^ static_cast<unsigned char>('\n')) * 16777619U;
}

}  // namespace qv::console
