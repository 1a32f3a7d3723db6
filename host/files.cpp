#include "host/files.h"

#include <array>
#include <cstddef>
#include <fstream>
#include <system_error>

#include "host/error.h"

namespace qv::host {

std::string ReadFile(const std::filesystem::path& pPath) {
  constexpr std::size_t kMostBytes = 64 << 20;  // a device can be endless

  std::ifstream file(pPath, std::ios::binary);
  std::string bytes;
  std::array<char, 4096> block{};
  while (file && bytes.size() < kMostBytes) {
    file.read(block.data(), block.size());
    bytes.append(block.data(), static_cast<std::size_t>(file.gcount()));
  }
  if (!file.eof() || file.bad()) Fail("{}: cannot be read", pPath.string());
  return bytes;
}

void ReplaceFile(const std::filesystem::path& pPath, std::string_view pBytes) {
  const std::filesystem::path temporary = pPath.string() + ".part";
  std::ofstream file(temporary, std::ios::binary);
  if (!file) Fail("{}: cannot be written", pPath.string());
  file << pBytes;
  file.close();

  std::error_code error;
  if (file) std::filesystem::rename(temporary, pPath, error);
  if (!file || error) {
    std::filesystem::remove(temporary, error);
    Fail("{}: cannot be written", pPath.string());
  }
}

}  // namespace qv::host
