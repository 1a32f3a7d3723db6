/*
 * Opens panels over a small scene, plays the player's answers to them and checks what they leave
 * behind. Results go to two places, the stage's flags and the data of the object that owns the
 * panel, and some panels also call the owner back. Play runs steps parted by line breaks, with
 * expect steps as checks among them, while Refusal tries a step and gives the reason why it was
 * not taken, or nothing.
 */
#include "tests/support/props.h"

namespace qv {
namespace {

constexpr std::string_view kRoom = R"(
object = [
  {name = "owner", behaviour = "probe", aliases = ["HalfBattle", "BattleEnd"]},
  {name = "key", behaviour = "item", type = "Key"},
]
books = {ATLAS = 3}
dialogs.ASK = {flags = ["Asked"], options = [{set = ["Yes"]}, {id = "no", call = "OnRefusal"}]}
)";

class Panel : public testing::Test {
 protected:
  // The scene has to stay the first member: owner and panels are references taken from it, and
  // members are initialised in the order of their declaration.
  Scene scene{kRoom, WithProps()};
  LevelObject& owner = scene.Object("owner");
  Panels& panels = owner.Panels();
};

TEST_F(Panel, StacksAndKeepsThePlayerFromTheSceneAndFromSaving) {
  scene.Hold("key");
  panels.OpenJigsaw(owner, "Solved", 1);
  panels.OpenMessageBox("Title", "HELP");
  EXPECT_THAT(scene.Refusal("use key on owner"), HasSubstr("MessageBox HELP is open"));
  EXPECT_THAT(scene.Refusal("save never"), HasSubstr("is open"));
  EXPECT_THAT(scene.Refusal("solve"), HasSubstr("only: close"));

  // Closing the message box uncovers the jigsaw, which is what skip then solves. The key is still
  // held, since the refused steps changed nothing.
  scene.Play("close\nskip\nexpect flag Solved and data owner PuzzleSkipped and held key and not panel");
  EXPECT_FALSE(scene.Flags().HasBool(""));
}

TEST_F(Panel, ThatIsLockedOrUnpoweredCanOnlyBeClosed) {
  panels.OpenNumberLock(owner, {.flag = "Open", .solvable = false});
  panels.OpenPressure("Open", "Failed", true);
  // Opened with 1, this panel offers nothing but close; opened with 2, as in a later test, its
  // switches work.
  panels.OpenHydraulic(owner, "Crane", "Bed", 1);
  // The three panels lie on one another, so each close brings the next one to the top for the
  // check.
  for (int panel = 0; panel < 3; ++panel) {
    EXPECT_THAT(scene.Stage().Panels().Top()->OutcomeNames(), ElementsAre("close"));
    scene.Play("close");
  }
  EXPECT_THAT(scene.Flags().Items(), IsEmpty());
}

TEST_F(Panel, BookTellsTheFurthestPageOfEachOpeningAndSetsItsFlagAsItCloses) {
  panels.OpenBook({&owner, "Read", "ATLAS"});
  scene.Play("turn all\nexpect data owner MaxPage 2 and not flag Read");
  EXPECT_NE(scene.Refusal("turn"), "");
  scene.Play("close\nexpect flag Read");

  panels.OpenBook(owner, "", {{.page = 0}, {.page = 4}}, "FONT");
  // MaxPage starts again at 0 for this opening, although the first book had left it at 2.
  scene.Play("expect data owner MaxPage 0\nturn 4\nexpect data owner MaxPage 4");
}

TEST_F(Panel, StoredDialogEndsThroughItsOptions) {
  panels.OpenDialog(owner, "ASK", CloseButton::kHidden);
  EXPECT_NE(scene.Refusal("close"), "");
  scene.ClearEvents();
  // This option names a call of its own, so the owner gets no OnDialogComplete; option 0, which
  // names none, ends with it.
  scene.Play("choose no\nexpect flag Asked and not data owner Yes");
  EXPECT_THAT(scene.LogLines(), IsEmpty());

  panels.OpenDialog(owner, "ASK", CloseButton::kHidden);
  scene.Play("choose 0\nexpect data owner Yes");
  EXPECT_THAT(scene.LogLines(), ElementsAre("owner OnDialogComplete"));
}

TEST_F(Panel, BuiltDialogRunsAllActionsAndClosesBeforeItCallsItsOwner) {
  using enum DialogScript::Action::Kind;
  owner.Table().Offer(OwnerOperation{"OnChoice"}, [](LevelObject& pObj) {
    if (pObj.data.Bool("Chosen")) pObj.Panels().OpenMemory("");
  });
  // The call is listed first but runs last: it finds Chosen already set, and the Memory panel that
  // it opens is not closed by the exit.
  const DialogScript script{"PROMPT",
                            {{"A", "", {{kCallOwnerLater, "OnChoice"}, {kExit}, {kSetOwnerFlagNow, "Chosen"}}}}};
  panels.OpenDialog(owner, script, CloseButton::kHidden);
  scene.Play("choose A\nexpect panel Memory\nclose\nexpect not panel");
}

TEST_F(Panel, WhoseOwnerIsGoneLeavesItAlone) {
  panels.OpenDialog(owner, "ASK", CloseButton::kHidden);
  // The wait lets the owner be dropped while its dialog stays open and can still be answered.
  owner.done = true;
  scene.ClearEvents();
  scene.Play("wait 1\nchoose 0");
  EXPECT_THAT(scene.LogLines(), IsEmpty());
}

TEST_F(Panel, ArcadeGivesACoinUnlessTheBallIsWonOrWaits) {
  panels.OpenArcade(owner, "Prize");
  scene.Play("win\nexpect flag Prize 2 and data owner ArcadeState 0");

  owner.data.Set("ShowBall", true);
  panels.OpenArcade(owner, "Prize");
  scene.Play("lose\nexpect flag Prize 2 and data owner ArcadeState > 0");
  panels.OpenArcade(owner, "Prize");
  scene.Play("win\nexpect flag Prize 1");

  owner.data.Set("ShowBall", false);
  panels.OpenArcade(owner, "Prize");
  // Prize is still 1 from the win before, and a win without ShowBall does not overwrite it with 2.
  scene.Play("win\nexpect flag Prize 1");
}

TEST_F(Panel, HydraulicStaysOpenAndBoardRepairAlwaysReturnsTheBoard) {
  panels.OpenHydraulic(owner, "Crane", "Bed", 2);
  // Switching the bed off takes its flag back at once, while Crane stays set and the panel stays
  // open until it is closed.
  scene.Play("switch bed on\nswitch lift up\nswitch bed off\nexpect flag Crane and not flag Bed\nclose");
  panels.OpenBoardRepair(owner, "Repaired");
  scene.Play("close\nexpect data owner ReturnMobo and not flag Repaired");
}

TEST_F(Panel, BattleCannotBeClosedAndALossTakesAnEarlierWinBack) {
  panels.OpenBattle(owner, "Won");
  EXPECT_NE(scene.Refusal("close"), "");
  scene.Play("half\nexpect flag HalfBattle and not flag BattleEnd\nwin\nexpect flag Won and flag BattleEnd");
  panels.OpenBattle(owner, "Won");
  scene.Play("lose\nexpect not flag Won and data owner FightNumber 2");
}

}  // namespace
}  // namespace qv
