/*
 * Reads a script file whole and splits it into lines, named by its path.
 */
#include "console/script.h"

#include <algorithm>

#include "host/files.h"

namespace qv::console {

std::vector<std::string> LinesOf(std::string_view pText) {
  std::vector<std::string> lines;
  while (!pText.empty()) {
    const std::string_view line = pText.substr(0, pText.find('\n'));
    lines.emplace_back(line);
    // The last line may lack a newline: for "a\nb" this removes 2, then 1. "a\n" gives one line.
    pText.remove_prefix(std::min(pText.size(), line.size() + 1));
  }
  return lines;
}

Script ReadScript(const std::filesystem::path& pPath) { return {pPath.string(), LinesOf(host::ReadFile(pPath))}; }

Script ReadWalkthrough(const host::StageLibrary& pLibrary, int pStage) {
  return ReadScript(pLibrary.FolderOf(pStage) / "walkthrough.txt");
}

}  // namespace qv::console
