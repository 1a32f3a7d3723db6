#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/digest.h"
#include "host/event.h"

namespace qv::console {

// A game as it is told: narration, commands, and under each what came of it. See docs/console.md.
//
// Under a command, a line that comes in a later tick than the line before it starts with the ticks since the command
// began, as "+12", and a command that lets time pass ends with the ticks that it took. A run of the same line is told
// once with its count, and a frame's draws only when they differ from the last frame's. The start-up's lines, one for
// each definition that it runs, are told as one: with their count, the first and the last id, and a digest of all the
// ids in their order, so that any other start-up tells another line.
class Transcript {
 public:
  Transcript(std::ostream& pOut, bool pTrace) : out_(pOut), trace_(pTrace) {}
  Transcript(const Transcript&) = delete;
  Transcript& operator=(const Transcript&) = delete;
  ~Transcript() { Finish(); }

  // A line of a script, before it is carried out.
  void Line(std::string_view pLine);
  void Event(const host::Event& pEvent);
  // Ends the command, with what it says.
  void Answer(std::string_view pAnswer);
  // Tells what is held back of the command so far, such as the end of a run.
  void Finish();

 private:
  struct Run {
    std::string text;
    int ticks;  // when it began
    bool isMilestone;
    int count = 1;
  };

  struct StartUp {
    std::string first;
    std::string last;
    int count = 0;
    std::uint32_t digest = kEmptyDigest;  // of the ids
  };

  void Tell(std::string pText, bool pIsMilestone = false);
  void FoldStartUp(std::string_view pId);
  void EndStartUp();
  void EndRun();
  void EndFrame();

  std::ostream& out_;
  bool trace_;
  int ticks_ = 0;      // since the command began
  int toldTicks_ = 0;  // when the last line told came
  std::optional<Run> run_;
  std::optional<StartUp> startUp_;
  bool isDrawing_ = false;
  std::vector<std::string> frame_;
  std::vector<std::string> lastFrame_;
};

}  // namespace qv::console
