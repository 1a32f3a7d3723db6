#include "tests/support/stage_tests.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "behaviours/catalogue.h"
#include "console/probe.h"
#include "console/script.h"
#include "console/transcript.h"
#include "host/error.h"
#include "tests/support/random_player.h"
#include "tests/support/recorded.h"
#include "tests/support/scene.h"
#include "tests/support/unloaded_twin.h"

namespace qv {
namespace {

using console::Console;
using console::Script;
using console::Words;
using host::GameOptions;

std::string CommandLine(int pStage, const GameOptions& pOptions) {
  return fmt::format("scripts/play --stage {} --seed {}{}{}{}{}", pStage, pOptions.seed,
                     pOptions.slots ? fmt::format(" --slots {}", *pOptions.slots) : "",
                     pOptions.casual ? " --casual" : "", pOptions.tablet ? " --tablet" : "",
                     pOptions.phone ? " --phone" : "");
}

Console StartAlone(int pStage, GameOptions pOptions, console::Observer pObserver = {}) {
  pOptions.oneStage = true;
  const bool detail = static_cast<bool>(pObserver);
  return {BehaviourCatalogue(), GameData(), {pOptions, pStage, detail}, std::move(pObserver)};
}

// As the recorded transcripts are named: "plain", "casual", "casual-tablet-phone-seed-4".
std::string ModeName(const GameOptions& pOptions) {
  std::vector<std::string> parts;
  if (pOptions.slots) parts.push_back(fmt::format("slots-{}", *pOptions.slots));
  if (pOptions.casual) parts.emplace_back("casual");
  if (pOptions.tablet) parts.emplace_back("tablet");
  if (pOptions.phone) parts.emplace_back("phone");
  if (pOptions.seed != 1) parts.push_back(fmt::format("seed-{}", pOptions.seed));
  return parts.empty() ? "plain" : fmt::format("{}", fmt::join(parts, "-"));
}

// What a load changes as the behaviours are meant to act on one, left out of what the reloading runs compare with their
// unloaded twins.
struct LeftOut {
  int stage;
  MeantChange change;
};
constexpr LeftOut kLeftOut[] = {
    // A scroll's OnLoad starts its glow again, following it, whenever none runs: also while the scroll is still on its
    // way to the bar, where without the load its glow starts on arrival. Once it has arrived the two are alike.
    {1, {"sc7_inv_scroll_braskoum: effect follows is true after the load, false without it"}},
    {1, {"sc7_inv_scroll_dunmirek: effect follows is true after the load, false without it"}},
    {1, {"sc7_inv_scroll_oskava: effect follows is true after the load, false without it"}},
    {5, {"sc04_inv_scroll_element: effect follows is true after the load, false without it"}},
    {5, {"sc04_inv_scroll_invisible: effect follows is true after the load, false without it"}},
    {5, {"sc04_inv_scroll_levitate: effect follows is true after the load, false without it"}},
    {5, {"sc04_inv_scroll_lower: effect follows is true after the load, false without it"}},
    {5, {"sc04_inv_scroll_planar: effect follows is true after the load, false without it"}},
    // The verdict door's OnLoad puts it on its first cell while its way is not open. Every entry into the hall shows it
    // closed anyway, so a load elsewhere changes nothing that is seen; in the hall it would show an open door shut.
    {2, {"sc1_scr_door: cell is 0 after the load", 1}},
};

// Of the plain mode, with a save and a load before the steps.
std::string ReloadingRecord(bool pFreshStartUp) { return pFreshStartUp ? "reloading-fresh.txt" : "reloading.txt"; }

void CheckInvariants(const Console& pConsole) {
  const auto& failures = pConsole.Remembered().failures;
  if (!failures.empty()) host::Fail("failed invariant: {}", failures.front());
}

// Every missing alias names this flag, so objects that have nothing to do with each other would meet in it.
void CheckNamelessFlag(const Console& pConsole) {
  const CustomData& flags = pConsole.Stage().flags;
  if (flags.HasBool("") || flags.HasInt("") || flags.HasString("") || flags.Float("") != 0) {
    host::Fail("the flag \"\" has been written, so an object lacks an alias");
  }
}

// Before a line of the script; the transcript is null unless the game is told.
using BeforeLine = std::function<void(Console&, const std::string&, console::Transcript*)>;

// What a transcript adds of the probes: all that `qv-play --probe` does, or what `qv-play --probe-waiting` does.
enum class Probes { kNone, kAll, kWaiting };

struct Playing {
  BeforeLine beforeLine = {};
  Told* told = nullptr;  // then it tells the game as `qv-play --trace` does
  Probes probes = Probes::kNone;
};

void PlayWalkthrough(int pStage, const GameOptions& pOptions, const Playing& pPlaying = {}) {
  const Script script = console::ReadWalkthrough(GameData(), pStage);
  Told* const told = pPlaying.told;
  std::ostringstream out;
  console::Transcript transcript(out, true);
  console::Observer observer;
  if (told != nullptr) observer = [&](const host::Event& pEvent) { transcript.Event(pEvent); };
  Console console = StartAlone(pStage, pOptions, std::move(observer));
  const auto noteEnd = [&] {
    if (told == nullptr) return;
    transcript.Finish();
    told->ends.push_back(static_cast<std::size_t>(out.tellp()));
  };
  int entries = 0;
  console::Surveys surveys;
  const auto probeAfter = [&] {
    if (told == nullptr || pPlaying.probes == Probes::kNone) return;
    const bool entered = console.Remembered().levelsEntered != entries;
    entries = console.Remembered().levelsEntered;
    const console::Probed probed = pPlaying.probes == Probes::kAll ? console::Probe(console, surveys, entered)
                                                                   : console::ProbeWaiting(console, surveys, entered);
    transcript.Answer(probed.text);
    if (!probed.failures.empty()) host::Fail("in a probe: {}", probed.failures.front());
  };

  try {
    probeAfter();
  } catch (const host::Error& error) {
    FAIL() << fmt::format("in the start-up: {}\nin {}", error.what(), CommandLine(pStage, pOptions));
  }
  noteEnd();

  for (std::size_t index = 0; index < script.lines.size(); ++index) {
    const std::string& line = script.lines[index];
    try {
      if (pPlaying.beforeLine) pPlaying.beforeLine(console, line, told != nullptr ? &transcript : nullptr);
      if (told != nullptr) transcript.Line(line);
      const std::string answer = console.Execute(line);
      if (told != nullptr) transcript.Answer(answer);
      probeAfter();
      noteEnd();
      CheckInvariants(console);
      CheckNamelessFlag(console);
    } catch (const std::runtime_error& error) {
      FAIL() << fmt::format("{}:{}: {}\n{}\nin {}", script.name, index + 1, line, error.what(),
                            CommandLine(pStage, pOptions));
    }
  }
  EXPECT_TRUE(console.Game().IsOver()) << script.name << " does not complete the stage";
  if (told != nullptr) {
    told->text = out.str();
    told->script = script.lines;
    told->scriptName = fmt::format("data/s{:02}/walkthrough.txt", pStage);
  }
}

int NumberFromEnvironment(const char* pName, int pDefault) {
  const char* text = std::getenv(pName);
  return text != nullptr ? console::ToInt(text).value_or(pDefault) : pDefault;
}

// One random game: a stretch of the walkthrough, and then the random player. It is written to a file as it goes, so
// that a crash leaves its script too.
class RandomGame {
 public:
  RandomGame(int pStage, const Script& pWalkthrough, std::mt19937& pRandom, const std::filesystem::path& pFile)
      : walkthrough_(pWalkthrough.lines),
        random_(pRandom),
        options_(DrawOptions(pRandom)),
        replay_(fmt::format("{} {}", CommandLine(pStage, options_), pFile.string())),
        file_(pFile),
        console_(StartAlone(pStage, options_)) {
    file_ << "# " << replay_ << '\n';
  }

  // Gives the number of random actions. Throws an error that holds the script.
  int Play(int pMostActions) {
    int actions = 0;
    try {
      if (!FollowWalkthrough()) return 1;
      RandomPlayer player(console_, std::span(walkthrough_).subspan(followed_), random_);
      for (; actions < pMostActions && !console_.Game().IsOver(); ++actions) {
        const std::string command = player.Choose();
        file_ << command << '\n' << std::flush;
        commands_ += command + '\n';
        player.Do(command);
        CheckInvariants(console_);
      }
    } catch (const host::Error& error) {
      throw std::runtime_error(fmt::format("after {} lines of the walkthrough:\n{}{}\nreplay it with: {}", followed_,
                                           commands_, error.what(), replay_));
    }
    return std::max(1, actions);
  }

 private:
  static GameOptions DrawOptions(std::mt19937& pRandom) {
    GameOptions options{.casual = pRandom() % 2 == 0, .tablet = pRandom() % 4 == 0, .phone = pRandom() % 4 == 0};
    options.seed = static_cast<std::uint32_t>(pRandom() % 100000);
    if (pRandom() % 4 == 0) options.slots = 1 + static_cast<int>(pRandom() % 10);
    return options;
  }

  // To a random line, or until a small bar is full. False when the small bar has spoilt the walkthrough.
  bool FollowWalkthrough() {
    const std::size_t lines = random_() % walkthrough_.size();
    for (; followed_ < lines && (!options_.slots || console_.Stage().Bar().HasRoom()); ++followed_) {
      file_ << walkthrough_[followed_] << '\n' << std::flush;
      try {
        console_.Execute(walkthrough_[followed_]);
      } catch (const host::Error&) {
        if (options_.slots) return false;
        throw;
      }
    }
    return true;
  }

  const std::vector<std::string>& walkthrough_;
  std::mt19937& random_;
  GameOptions options_;
  std::string replay_;
  std::ofstream file_;
  Console console_;
  std::size_t followed_ = 0;
  std::string commands_;
};

}  // namespace

void TestWalkthrough(int pStage, bool pPlain) {
  // The plain mode is surveyed, which takes the longest, and so it is a test of its own.
  const std::vector<GameOptions> variants =
      pPlain ? std::vector<GameOptions>{{}}
             : std::vector<GameOptions>{{.casual = true}, {.tablet = true},
                                        {.phone = true},  {.seed = 2},
                                        {.seed = 3},      {.casual = true, .tablet = true, .phone = true, .seed = 4}};
  // Of the modes whose transcript has changed, the first is shown.
  const std::string folder = fmt::format("s{:02}", pStage);
  std::string difference;
  std::vector<std::string> alsoChanged;
  std::vector<std::string> files;
  for (const GameOptions& options : variants) {
    Told told;
    const std::string mode = ModeName(options);
    const Probes probes = mode == "plain" ? Probes::kAll : mode == "casual" ? Probes::kWaiting : Probes::kNone;
    PlayWalkthrough(pStage, options, {.told = &told, .probes = probes});
    if (testing::Test::HasFatalFailure()) return;
    files.push_back(mode + ".txt");
    std::string change = CompareWithRecord(told, fmt::format("{}/{}", folder, files.back()));
    if (change.empty()) continue;
    if (!difference.empty()) {
      alsoChanged.push_back(mode);
      continue;
    }
    difference = fmt::format("{}See it all with: {} --trace{}\n", change, CommandLine(pStage, options),
                             probes == Probes::kAll       ? " --probe"
                             : probes == Probes::kWaiting ? " --probe-waiting"
                                                          : "");
  }
  if (!pPlain) {
    files.emplace_back("plain.txt");
    for (const bool fresh : {false, true}) files.push_back(ReloadingRecord(fresh));
    difference += StrayRecords(folder, files);
  }
  if (difference.empty()) return;
  ADD_FAILURE() << difference
                << (alsoChanged.empty() ? "" : fmt::format("These differ too: {}\n", fmt::join(alsoChanged, ", ")))
                << "Once the change has been reviewed, record the transcripts anew with: scripts/test --record";
}

void TestReloading(int pStage, bool pFreshStartUp) {
  bool reloading = true;
  Told told;
  std::vector<MeantChange> leftOut;
  for (const LeftOut& entry : kLeftOut) {
    if (entry.stage == pStage) leftOut.push_back(entry.change);
  }
  Console firstTwin = StartAlone(pStage, {});
  Console secondTwin = StartAlone(pStage, {});
  std::optional<UnloadedTwin> twin;
  const auto reload = [&](Console& pConsole, const std::string& pLine, console::Transcript* pTranscript) {
    if (!twin) twin.emplace(pConsole, firstTwin, secondTwin, pFreshStartUp, leftOut);
    if (pLine.find("# reloading off") != std::string::npos) reloading = false;
    if (pLine.find("# reloading on") != std::string::npos) reloading = true;
    // Saving takes a tick, which an `expect` must not have between itself and its command.
    const Words words(pLine);
    if (reloading && !words.AtEnd() && words.Peek() != "expect") twin->Reload(pTranscript);
    twin->Play(pLine);
  };
  PlayWalkthrough(pStage, {}, {.beforeLine = reload, .told = &told});
  if (testing::Test::HasFatalFailure()) return;
  const std::string file = fmt::format("s{:02}/{}", pStage, ReloadingRecord(pFreshStartUp));
  const std::string difference = CompareWithRecord(told, file);
  if (difference.empty()) return;
  ADD_FAILURE() << difference
                << "Once the change has been reviewed, record the transcripts anew with: scripts/test --record";
}

void TestRandomPlay(int pStage) {
  constexpr int kActionsPerGame = 250;
  const Script walkthrough = console::ReadWalkthrough(GameData(), pStage);
  ASSERT_FALSE(walkthrough.lines.empty());
  std::mt19937 random(NumberFromEnvironment("QV_RANDOM_SEED", 1));
  const auto file = std::filesystem::temp_directory_path() / fmt::format("qv-random-{}.txt", getpid());
  std::cout << "If random play crashes, its script is " << file.string() << '\n' << std::flush;

  try {
    for (int left = NumberFromEnvironment("QV_RANDOM_ACTIONS", 8000); left > 0;) {
      left -= RandomGame(pStage, walkthrough, random, file).Play(kActionsPerGame);
    }
  } catch (const std::runtime_error& error) {
    FAIL() << error.what();
  }
  std::filesystem::remove(file);
}

}  // namespace qv
