/*
 * Reads the command line into Arguments and hands them to Play, together with the catalogue of
 * behaviours and the standard streams. The result of Play becomes the exit code.
 */
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "behaviours/catalogue.h"
#include "console/program.h"

// The try covers the whole body, so an exception from the set-up or from play ends as one line on
// the error stream and a failing exit code.
int main(int pCount, char** pWords) try {
  // The folder fixed at build time holds unless --data replaces it.
  qv::console::Arguments arguments{.data = QV_DATA_DIR};

  CLI::App app("Plays the game from scripts or from typed commands. `help` lists the commands.", "qv-play");
  // Gives the bare message, without the pointer to --help that CLI11 adds by default.
  app.failure_message([](const CLI::App*, const CLI::Error& pError) { return std::string(pError.what()) + "\n"; });
  app.add_option("--data", arguments.data, "The folder of the level data")->type_name("DIR");
  app.add_option("--stage", arguments.stage, "Play this stage alone")->check(CLI::Range(0, qv::host::kLastStage));
  app.add_option("--seed", arguments.game.seed, "The seed of the random numbers");
  app.add_option("--slots", arguments.game.slots, "The size of the bar, in place of each stage's own");
  app.add_flag("--casual", arguments.game.casual, "Play in casual mode, with hints");
  app.add_flag("--tablet", arguments.game.tablet, "Play the tablet build");
  app.add_flag("--phone", arguments.game.phone, "Play on a phone");
  app.add_flag("--trace", arguments.trace, "Tell every request to the engine, and the log");
  app.add_flag("--probe", arguments.probe,
               "On entering a level, and at each new turn within it, tell what a click and each carried object bring "
               "on its spots, and waiting there");
  app.add_flag("--probe-waiting", arguments.probeWaiting,
               "On entering a level, tell only the hints, what is due and what waiting there brings");
  app.add_option("SCRIPT", arguments.scripts, "Files of commands, or - for the input; none plays the walkthroughs");
  // The macro returns from main on a parse error and after --help, so nothing below runs then.
  CLI11_PARSE(app, pCount, pWords);

  const qv::console::Streams streams{std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0};
  return Play(qv::BehaviourCatalogue(), arguments, streams) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
