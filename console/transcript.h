#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "host/event.h"

namespace qv::console {

// A game as it is told: narration, commands, and under each what came of it.
class Transcript {
 public:
  Transcript(std::ostream& pOut, bool pTrace) : out_(pOut), trace_(pTrace) {}

  // A line of a script, before it is carried out.
  void Line(std::string_view pLine);
  void Event(const host::Event& pEvent);
  void Answer(std::string_view pAnswer);

 private:
  std::ostream& out_;
  bool trace_;
  std::string lastEvent_;
};

}  // namespace qv::console
