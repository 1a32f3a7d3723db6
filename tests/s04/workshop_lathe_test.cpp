/*
 * Builds a lathe from text definitions and plays rods through it: a rod goes into the holder, a
 * size button sets the weight, the start button sets the work going and a click on the holder
 * hands the cut rod out. The parts are tied together by the aliases they share, ActivateLatheStart
 * and RodWeightButton. The holder is in state 3 or 4 while working, 5 when done and 0 once
 * emptied.
 */
#include <string>

#include "tests/support/scene.h"

namespace qv {
namespace {

// The stage places the lathe of the close-up, so the workshop's own is set up here.
constexpr std::string_view kHolder = R"(
[[object]]
name = "holder"
behaviour = "s04_sc08_lathe_holder"
aliases = ["ActivateLatheStart", "RodWeightButton"]
[object.data]
RodWeightTransferred = "RodWeightMade"
KeyObject1 = "uncut"
SpawnObject1 = "cut"
SpawnObject2 = "uncut"
FrameDelay = 5
NumCyclingCells = 12
RodPresentCell = 2

[[spawn]]
name = "uncut"
behaviour = "gen_key"
type = "Key"

[[spawn]]
name = "cut"
behaviour = "s04_sc07_inv_rod"
type = "Key"
aliases = ["RodWeightMade", "RodWeightTransferred"]
)";

constexpr std::string_view kStartButton = R"(
[[object]]
name = "start"
behaviour = "s04_sc08_start_button"
aliases = ["ActivateLatheStart", "RodWeightButton"]
)";

constexpr std::string_view kSizeButtons = R"(
[[object]]
name = "short"
behaviour = "s04_sc08_size_button"
aliases = ["ActivateLatheStart", "RodWeightButton"]
data = {KnobWeight = 2}

[[object]]
name = "long"
like = "short"
data = {KnobWeight = 5}
)";

// Lets a test decide whether the holder or the start button comes first in the scene, as the lathe
// has to work in both orders. The size buttons come last either way.
std::string InOrder(std::string_view pFirst, std::string_view pSecond) {
  return std::string(pFirst).append(pSecond).append(kSizeButtons);
}

TEST(WorkshopLathe, CutsARodToTheSizeChosenLast) {
  Scene scene(InOrder(kHolder, kStartButton));
  scene.Give("uncut");
  scene.Play(R"(
    use uncut on holder
    expect cell holder 1
    wait
    expect not polygon start 0
    click short
    wait
    click long
    wait
    expect cell short 0 and polygon short 0 and cell long 1
    click start
    wait 2
    expect state holder 3 and not polygon holder 0 and not polygon short 0
    wait until state holder 4)");
  // The reload falls into the middle of the work, at state 4. The holder must still finish and the
  // long size must stay chosen.
  scene.Reload();
  scene.Play("wait \n expect state holder 5 and state start 0 and polygon short 0 and state long 2");

  // Without a free slot the finished rod stays in the holder, and nothing is reset until a click
  // finds room.
  scene.SetSlots(0);
  scene.Play("click holder \n expect state holder 5 and flag ActivateLatheStart 4");
  scene.SetSlots(1);
  // The 5 is the KnobWeight of "long", not the 2 of "short" clicked earlier. It ends up in the
  // rod, RodWeightMade goes back to 0, and holding the rod passes the 5 on.
  scene.Play(R"(
    click holder
    wait
    expect data cut RodWeight 5 and flag RodWeightMade 0 and state holder 0 and cell holder 0
    hold cut
    expect flag RodWeightTransferred 5)");
}

TEST(WorkshopLathe, GivesTheUncutRodBackBeforeTheStart) {
  Scene scene(InOrder(kHolder, kStartButton));
  EXPECT_FALSE(scene.Click("holder"));
  scene.Give("uncut");
  scene.Play("click long \n use uncut on holder \n wait \n expect polygon start 0");

  // A second rod is refused while one is in the holder, so both are in the bar at the end.
  scene.Give("uncut");
  EXPECT_FALSE(scene.Use("uncut", "holder"));
  scene.Play("let go \n click holder \n wait \n expect not polygon start 0 and flag ActivateLatheStart 0");
  EXPECT_THAT(scene.Bar(), ElementsAre("uncut", "uncut"));
}

TEST(WorkshopLathe, RaisesItsStartButtonWhenTheRodIsTakenOutAtOnce) {
  Scene scene(InOrder(kStartButton, kHolder));
  scene.Give("uncut");
  scene.Play(R"(
    click long
    use uncut on holder
    wait
    click start
    wait until state holder 5
    expect state start 2
    click holder
    wait)");
  // No size is clicked again: the earlier choice still holds, and the start button has to come
  // back from state 2 by itself.
  scene.Give("uncut");
  scene.Play("use uncut on holder \n wait \n expect cell start 0 and polygon start 0");
}

}  // namespace
}  // namespace qv
