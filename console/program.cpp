/*
 * Plays commands from scripts, walkthroughs or the input through one Console and writes what comes
 * to a Transcript. Execute runs a line, then reports new failed invariants, then probes if asked,
 * so that a probe meets the state the command left. A complaint goes to the error stream and makes
 * the result false without stopping the run; an exception not handled on the way ends it in Play.
 */
#include "console/program.h"

#include <cstddef>
#include <exception>
#include <string_view>

#include "console/console.h"
#include "console/probe.h"
#include "console/script.h"
#include "console/transcript.h"
#include "host/error.h"

namespace qv::console {
namespace {

ConsoleOptions OptionsOf(const Arguments& pArguments) {
  ConsoleOptions options{pArguments.game, pArguments.stage.value_or(0), pArguments.trace};
  // Stage 0 asked for and no stage given both start at 0; this flag keeps them apart.
  options.game.oneStage = pArguments.stage.has_value();
  return options;
}

class Program {
 public:
  Program(Catalogue pCatalogue, const Arguments& pArguments, const Streams& pStreams)
      : arguments_(pArguments),
        streams_(pStreams),
        library_(pArguments.data),
        transcript_(pStreams.out, pArguments.trace),
        console_(pCatalogue, library_, OptionsOf(pArguments),
                 [this](const host::Event& pEvent) { transcript_.Event(pEvent); }) {}

  bool Run() {
    NoteFailures("at the start");
    ProbeAfter("at the start");
    if (arguments_.scripts.empty()) PlayWalkthroughs();
    for (const std::string& name : arguments_.scripts) {
      if (name == "-") {
        PlayInput();
      } else {
        PlayScript(ReadScript(name));
      }
    }
    return flawless_;
  }

 private:
  void PlayWalkthroughs() {
    for (int stage = arguments_.stage.value_or(0); stage <= arguments_.stage.value_or(host::kLastStage); ++stage) {
      const Script walkthrough = ReadWalkthrough(library_, stage);
      PlayScript(walkthrough);
      // A script can run to its end without an error and still leave its stage unfinished, so
      // completion is checked on its own.
      if (!console_.Remembered().Has(host::EventKind::kStageComplete, std::to_string(stage))) {
        host::Fail("{}: it does not complete stage {}", walkthrough.name, stage);
      }
    }
  }

  void PlayScript(const Script& pScript) {
    for (std::size_t index = 0; index < pScript.lines.size(); ++index) {
      transcript_.Line(pScript.lines[index]);
      Execute(pScript.lines[index], fmt::format("{}:{}", pScript.name, index + 1));
    }
  }

  // Unlike a script, it goes on after a mistake.
  void PlayInput() {
    std::string line;
    // The comma puts a prompt before each read, the one that meets the end of the input included.
    for (int number = 1; Prompt(), std::getline(streams_.in, line); ++number) {
      if (!streams_.isTerminal) transcript_.Line(line);
      try {
        Execute(line, fmt::format("input:{}", number));
      } catch (const host::Error& error) {
        Complain(error.what());
      }
    }
  }

  void Prompt() const {
    if (streams_.isTerminal) streams_.out << "> " << std::flush;
  }

  void Execute(std::string_view pLine, std::string_view pWhere) {
    try {
      transcript_.Answer(console_.Execute(pLine));
    } catch (const host::Error& error) {
      // Puts the place before the message, as "input:3: ...", and skips the two steps below.
      // PlayInput catches it and goes on; in a script it ends the run.
      host::Fail("{}: {}", pWhere, error.what());
    }
    NoteFailures(pWhere);
    ProbeAfter(pWhere);
  }

  void ProbeAfter(std::string_view pWhere) {
    if (!arguments_.probe && !arguments_.probeWaiting) return;
    // Compared with the count at the last probe, so a command that enters two levels still brings
    // one entry probe.
    const bool entered = console_.Remembered().levelsEntered != entriesProbed_;
    entriesProbed_ = console_.Remembered().levelsEntered;
    const Probed probed =
        arguments_.probe ? Probe(console_, surveys_, entered) : ProbeWaiting(console_, surveys_, entered);
    transcript_.Answer(probed.text);
    for (const std::string& failure : probed.failures) Complain(fmt::format("{}: in a probe: {}", pWhere, failure));
  }

  void NoteFailures(std::string_view pWhere) {
    const std::vector<std::string>& failures = console_.Remembered().failures;
    if (failures.size() == failuresNoted_) return;
    Complain(fmt::format("{}: failed invariant: {}", pWhere, failures[failuresNoted_]));
    failuresNoted_ = failures.size();
  }

  void Complain(std::string_view pWhat) {
    // The transcript is ended and flushed first, so that where both streams reach one terminal the
    // complaint follows the output before it.
    transcript_.Finish();
    streams_.out.flush();
    streams_.errors << pWhat << '\n';
    flawless_ = false;
  }

  const Arguments& arguments_;
  const Streams& streams_;
  host::StageLibrary library_;
  Transcript transcript_;
  // Built after library_ and transcript_, in the order of declaration, since it is given the one
  // and its event callback writes to the other.
  Console console_;
  Surveys surveys_;
  std::size_t failuresNoted_ = 0;
  int entriesProbed_ = 0;
  bool flawless_ = true;
};

}  // namespace

bool Play(Catalogue pCatalogue, const Arguments& pArguments, const Streams& pStreams) {
  try {
    return Program(pCatalogue, pArguments, pStreams).Run();
  } catch (const std::exception& error) {
    pStreams.out.flush();
    pStreams.errors << error.what() << '\n';
    return false;
  }
}

}  // namespace qv::console
