#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A game as `qv-play --trace` tells it, and where in its text each line of the script ended.
struct Told {
  std::string text;
  std::vector<std::size_t> ends;  // offsets into the text: where the start-up's ended, and then each script line's
  std::vector<std::string> script;
  std::string scriptName;  // as the repository has it
};

// Where the text first differs from the recorded one: the line, the script line whose output it is, a little context,
// and the lines that the text lacks ("- ") and those that it has instead ("+ ").
std::string FirstDifference(const Told& pTold, std::string_view pRecorded);

// Compares the text with the one recorded as the file in tests/transcripts/, and gives the first lines that differ, or
// "" when none does. With QV_RECORD_TRANSCRIPTS=1 in the environment it records the text instead.
std::string CompareWithRecord(const Told& pTold, std::string_view pFile);

// What tests/transcripts/ holds beyond the files of the stage's folder that are named, and the folders of the stages
// that the game has: "" when nothing, and nothing while recording.
std::string StrayRecords(std::string_view pStageFolder, const std::vector<std::string>& pFiles);

}  // namespace qv
