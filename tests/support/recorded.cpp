/*
 * Compares the text that a game told with a transcript on disk, or writes that transcript when the
 * environment asks for recording. A mismatch is narrowed to the first differing line, traced back
 * through the recorded offsets to the script line that caused it, and shown with context. A
 * separate check lists files and folders under the transcripts that no test would compare. An
 * empty string means that there is nothing to report.
 */
#include "tests/support/recorded.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

bool IsRecording() {
  const char* text = std::getenv("QV_RECORD_TRANSCRIPTS");
  return text != nullptr && std::string_view(text) == "1";
}

// Each with its offset in the text.
std::vector<std::pair<std::size_t, std::string_view>> LinesOf(std::string_view pText) {
  std::vector<std::pair<std::size_t, std::string_view>> lines;
  for (std::size_t start = 0; start < pText.size();) {
    // Without a further newline, find gives npos and min turns it into the end of the text.
    // "a\nb\n" gives "a" at 0 and "b" at 2, with no empty line after the last newline.
    const std::size_t end = std::min(pText.find('\n', start), pText.size());
    lines.emplace_back(start, pText.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The script line under which the text at the offset was told. Lines that the text lacks at the end of a step's output
// are missing where the next step begins, or at the end of the text, and it is the step before whose output differs.
std::string ScriptLineAt(const Told& pTold, std::size_t pOffset, bool pIsLost) {
  // The first end is the start-up's, hence the minus one below. With ends 10, 30 and 50, offset 10
  // finds 30 and so script[0]. If the text lacks lines there, the step back to 10 blames the
  // start-up instead.
  auto end = std::upper_bound(pTold.ends.begin(), pTold.ends.end(), pOffset);
  if (pIsLost && end != pTold.ends.begin() && *std::prev(end) == pOffset) --end;
  if (end == pTold.ends.begin()) return "in the start-up";
  if (end == pTold.ends.end()) return "after the script";
  const auto index = static_cast<std::size_t>(end - pTold.ends.begin()) - 1;
  return fmt::format("under {}:{}: {}", pTold.scriptName, index + 1, pTold.script[index]);
}

using Lines = std::vector<std::pair<std::size_t, std::string_view>>;

}  // namespace

std::string FirstDifference(const Told& pTold, std::string_view pRecorded) {
  constexpr std::size_t kContext = 3;
  constexpr std::size_t kShown = 6;
  constexpr std::size_t kFarthest = 40;  // that the two are searched for lines in step
  constexpr std::size_t kInStep = 3;
  const Lines recorded = LinesOf(pRecorded);
  const Lines told = LinesOf(pTold.text);
  // Whether both texts agree for three lines from these places on. Running out counts as agreement
  // only if both run out at the same line.
  const auto same = [&](std::size_t pInRecorded, std::size_t pInTold) {
    for (std::size_t line = 0; line < kInStep; ++line) {
      const bool recordedEnds = pInRecorded + line >= recorded.size();
      const bool toldEnds = pInTold + line >= told.size();
      if (recordedEnds || toldEnds) return recordedEnds && toldEnds;
      if (recorded[pInRecorded + line].second != told[pInTold + line].second) return false;
    }
    return true;
  };

  std::size_t first = 0;
  while (first < recorded.size() && first < told.size() && recorded[first].second == told[first].second) ++first;
  std::size_t lacked = kShown;
  std::size_t added = kShown;
  // Looks for the place where the texts fall into step again, trying small totals of skipped lines
  // before larger ones. For recorded A B C D and told A X B C D, skipping none and one matches, so
  // only "+ X" is shown. Without a match both counts stay at six.
  for (std::size_t distance = 1; distance <= kFarthest && lacked == kShown; ++distance) {
    for (std::size_t skipped = 0; skipped <= distance; ++skipped) {
      if (!same(first + skipped, first + distance - skipped)) continue;
      lacked = skipped;
      added = distance - skipped;
      break;
    }
  }

  const std::size_t offset = first < told.size() ? told[first].first : pTold.text.size();
  // With no added lines the text merely lacks some, which is when ScriptLineAt may have to blame
  // the step before.
  std::string text = fmt::format("line {}, {}:\n", first + 1, ScriptLineAt(pTold, offset, added == 0));
  // The min keeps the unsigned subtraction from wrapping when the difference lies within the first
  // three lines.
  for (std::size_t line = first - std::min(first, kContext); line < first; ++line) {
    text += fmt::format("   {}\n", told[line].second);
  }
  for (std::size_t line = first; line < std::min(recorded.size(), first + std::min(lacked, kShown)); ++line) {
    text += fmt::format(" - {}\n", recorded[line].second);
  }
  for (std::size_t line = first; line < std::min(told.size(), first + std::min(added, kShown)); ++line) {
    text += fmt::format(" + {}\n", told[line].second);
  }
  return text;
}

std::string CompareWithRecord(const Told& pTold, std::string_view pFile) {
  const fs::path path = fs::path(QV_TRANSCRIPTS_DIR) / pFile;
  if (IsRecording()) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << pTold.text;
    return "";
  }

  // Binary here and in the writing above, so that line endings are compared byte for byte on every
  // platform.
  std::ifstream in(path, std::ios::binary);
  if (!in) return fmt::format("tests/transcripts/{} is missing.\n", pFile);
  std::ostringstream recorded;
  recorded << in.rdbuf();
  if (recorded.str() == pTold.text) return "";
  return fmt::format("The transcript differs from tests/transcripts/{} at {}", pFile,
                     FirstDifference(pTold, recorded.str()));
}

std::string StrayRecords(std::string_view pStageFolder, const std::vector<std::string>& pFiles) {
  if (IsRecording()) return "";
  const fs::path root(QV_TRANSCRIPTS_DIR);
  std::vector<std::string> stray;
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    // A stage's folder belongs here only if the game's data has a folder of the same name with a
    // walkthrough.
    if (!entry.is_directory() || !fs::exists(fs::path(QV_DATA_DIR) / name / "walkthrough.txt")) stray.push_back(name);
  }
  // Iterating over a folder that does not exist would throw, and a stage may have no transcripts
  // yet.
  if (fs::is_directory(root / pStageFolder)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(root / pStageFolder)) {
      const std::string name = entry.path().filename().string();
      if (std::find(pFiles.begin(), pFiles.end(), name) == pFiles.end()) {
        stray.push_back(fmt::format("{}/{}", pStageFolder, name));
      }
    }
  }
  if (stray.empty()) return "";
  // Directory iteration has no specified order; sorting keeps the message the same from run to
  // run.
  std::sort(stray.begin(), stray.end());
  return fmt::format("tests/transcripts/ holds what no test compares: {}\n", fmt::join(stray, ", "));
}

}  // namespace qv
