/*
 * Picks random but possible commands for a console and carries them out. Choose settles on a wait,
 * a load or an action, where an action may come from the walkthrough, a panel, the bar or any
 * object within reach. Do then performs the command, keeping saves in a string instead of a file.
 * The two are called in turn, because Choose may already have let a tick pass and leaves a flag
 * that the next Do uses up.
 */
#include "tests/support/random_player.h"

#include <utility>

#include <fmt/format.h>

#include "console/look.h"
#include "console/naming.h"

namespace qv {
namespace {

constexpr std::string_view kSave = "save build/random.save";
constexpr std::string_view kLoad = "load build/random.save";

}  // namespace

std::string RandomPlayer::Choose() {
  if (Chance(25)) return ChooseWait();
  // Loading is a choice only once something has been saved in memory.
  if (!saved_.empty() && Chance(1)) return std::string(kLoad);

  // The tick that an action would begin with can change what there is to choose from. Without an action after all, the
  // script needs a command that stands for that tick.
  const int before = console_.Stage().Ticks();
  console_.Player().GetReady();
  if (!console_.Game().IsOver()) {
    if (const auto action = ChooseAction()) return *action;
  }
  // If getting ready took a tick, the "wait 1" is already spent: Do clears the flag and executes
  // nothing. If it took none, Do executes the wait as usual.
  tickDone_ = console_.Stage().Ticks() != before;
  return "wait 1";
}

void RandomPlayer::Do(const std::string& pCommand) {
  if (pCommand == kSave) {
    saved_ = console_.Save();
  } else if (pCommand == kLoad) {
    console_.Load(saved_);
  } else if (!std::exchange(tickDone_, false)) {
    console_.Execute(pCommand);
  }
}

std::string RandomPlayer::ChooseWait() {
  // Of all waits, 60% are at most 20 ticks, 36% (90% of the rest) at most 100, and 4% at most 700.
  const int longest = Chance(60) ? 20 : (Chance(90) ? 100 : 700);
  return fmt::format("wait {}", Between(1, longest));
}

std::optional<std::string> RandomPlayer::ChooseAction() {
  host::Stage& stage = console_.Stage();
  // While a panel is open, its outcomes are the only actions offered.
  if (const host::Panel* panel = stage.Panels().Top()) return AnyOf(panel->OutcomeNames());

  const bool holding = stage.HeldObject() != nullptr;
  if (Chance(2)) return std::string(kSave);
  if (Chance(35)) return FollowRoute();
  if (holding && Chance(25)) return "let go";
  if (Chance(2) && !stage.Bar().hidden) return Chance(50) ? "open bar" : "close bar";
  if (const auto view = AnyCloseButton(); view && Chance(25)) return "close " + *view;

  const auto spot = AnySpot(Chance(holding ? 15 : 30));
  if (!spot) return std::nullopt;
  return Chance(5) ? "hover " + *spot : ClickOn(*spot);
}

// A step such as "use key on door" takes two calls. With an empty hand the key is clicked and the
// step stays in front; once something is held, the item's name and "on" are skipped, the door is
// the target, and the step is dropped. A plain "click" step first lets go of whatever is held.
std::optional<std::string> RandomPlayer::FollowRoute() {
  const auto isClick = [](const console::Words& pWords) { return pWords.Peek() == "click" || pWords.Peek() == "use"; };
  while (!route_.empty() && !isClick(console::Words(route_.front()))) route_ = route_.subspan(1);
  if (route_.empty()) return std::nullopt;

  console::Words words(route_.front());
  const bool holding = console_.Stage().HeldObject() != nullptr;
  const bool isUse = words.Take("a verb") == "use";
  if (holding && !isUse) return "let go";
  if (holding) {
    words.Take("an item");
    words.Expect("on");
  }

  const std::string_view name = words.Take("an object");
  const std::optional<int> given = words.TakeIntIfAny();
  const host::LiveObject* live = console::FindNamed(console_.Stage(), name, given);
  const int polygon = given.value_or(live != nullptr ? live->obj.polygons.FirstActive() : 0);
  const bool reachable = live != nullptr && console_.Player().CanReach(*live, polygon);

  // Picking the item up is only half of a use, and a step that is out of reach may not be so for long.
  if (reachable ? isUse == holding : Chance(20)) route_ = route_.subspan(1);
  if (!reachable) return std::nullopt;
  return ClickOn(fmt::format("{} {}", name, polygon));
}

std::optional<std::string> RandomPlayer::AnySpot(bool pCarried) {
  std::vector<const host::LiveObject*> objects;
  for (const host::LiveObject* live : console_.Stage().Objects().Present()) {
    const bool reachable = console_.Player().CanReach(*live, live->obj.polygons.FirstActive());
    if (reachable && live->obj.IsCarried() == pCarried) objects.push_back(live);
  }
  // Also keeps the modulo below from dividing by zero.
  if (objects.empty()) return std::nullopt;
  const host::LiveObject& live = *objects[random_() % objects.size()];
  return fmt::format("{} {}", console::NameOf(console_.Stage(), live), AnyOf(console::ActivePolygons(live.obj)));
}

std::optional<std::string> RandomPlayer::AnyCloseButton() {
  for (const host::LiveObject* live : console_.Stage().Objects().Present()) {
    const ZoomCloseButton& button = live->obj.closeButton;
    if (button.shown && button.delay <= 0) return console::NameOf(console_.Stage(), *live);
  }
  return std::nullopt;
}

std::string RandomPlayer::ClickOn(std::string_view pSpot) const {
  const std::string_view held = console::HeldName(console_.Stage());
  return held.empty() ? fmt::format("click {}", pSpot) : fmt::format("use {} on {}", held, pSpot);
}

}  // namespace qv
