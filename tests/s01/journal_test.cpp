/*
 * Tests the journal of stage 1, the objects that give it facts and the tokens that carry them
 * there. The journal's text is put together each time it is opened, from the facts found, the
 * stage clock, ShowHints and PotionDrunk, so the tests change one of these and open it again.
 * Glance does that opening and hands back the paragraphs, which stay readable after the panel is
 * closed. Without the journal in the bar, facts are refused and tokens simply fade.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

// Opens the journal at its first page and closes it again.
BookText Glance(Scene& pScene) {
  pScene.Play("click sc0_inv_data_keeper\nclose");
  return pScene.Stage().Panels().LastBookText();
}

// The unlock spell is the third fact of the walkthrough.
std::string UnlockHeading(Scene& pScene) { return Glance(pScene).at(6).text; }

// Each fact fills one page with three paragraphs, so a paragraph's index gives both page and part.
// Index 7 is page 7 / 3 = 2 and part 7 % 3 = 1, hence QV_S01_FACT41; the heading of that third
// fact is at index 6, where UnlockHeading reads it.
TEST(Journal, HasThreeParagraphsForEachFactInTheOrderOfFinding) {
  Scene scene = Scene::Walkthrough(1, "# The journal teaches OskaVarn");
  const BookText text = Glance(scene);
  ASSERT_EQ(text.size(), 12U);
  // FACT4 stands before FACT3 because the order is that of finding, not of the numbers.
  const std::string stems[] = {"QV_S01_FACT1", "QV_S01_FACT2", "QV_S01_FACT4", "QV_S01_FACT3"};
  for (int index = 0; index < 12; ++index) {
    const BookParagraph& paragraph = text[index];
    EXPECT_EQ(paragraph.page, index / 3);
    EXPECT_EQ(paragraph.text, Numbered(stems[index / 3], index % 3));
    EXPECT_EQ(paragraph.flag, index % 3 == 2 ? 1 : 0);
    EXPECT_EQ(paragraph.colour, (index % 3 == 0 ? Colour{0, 0, 0} : Colour{92, 22, 22}));
  }
}

TEST(Journal, TeachesASpellOnThePageBeforeItsOwn) {
  Scene scene = Scene::Walkthrough(1, "# The journal teaches OskaVarn");
  // Flag_Mirror holds the fact's place, so 4 means the fourth page. Two turns from the first page
  // reach the third, and the spell must be learnt there, while MaxPage still reads -1.
  scene.Play(R"(
    expect flag Flag_Mirror 4
    click sc0_inv_data_keeper
    turn 1
    wait 2
    expect not flag Flag_OskaVarn
    turn 1
    wait 2
    expect flag Flag_OskaVarn and data sc0_inv_data_keeper MaxPage -1)");
}

TEST(Journal, HelpsWithTheUnlockSpellInCasualModeUntilThePotionIsDrunk) {
  Scene scene = Scene::Walkthrough(1, "# OskaVarn turns", {.casual = true});
  const int start = scene.Object("sc0_inv_data_keeper").data.Int("StartTime");
  scene.Wait(1000);
  scene.Play("click sc0_inv_data_keeper\nturn all\nclose");  // reading again does not restart the wait
  while (scene.Stage().ClockSeconds() < start + 300) scene.Wait(1);
  // At 300 seconds exactly the normal heading still stands; the help needs a little more, which
  // the next wait supplies.
  EXPECT_EQ(UnlockHeading(scene), "QV_S01_FACT40");
  scene.Wait(50);
  EXPECT_EQ(UnlockHeading(scene), "QV_S01_FACT60");

  // The help is not kept once given: it goes and returns with ShowHints at each opening.
  scene.Profile().Set("ShowHints", false);
  EXPECT_EQ(UnlockHeading(scene), "QV_S01_FACT40");
  scene.Profile().Set("ShowHints", true);
  EXPECT_EQ(UnlockHeading(scene), "QV_S01_FACT60");

  // The drunk potion overrides both other headings, so from here ShowHints makes no difference.
  scene.Flags().Set("PotionDrunk", true);
  EXPECT_EQ(UnlockHeading(scene), "QV_S01_FACT50");
  scene.Profile().Set("ShowHints", false);
  EXPECT_EQ(UnlockHeading(scene), "QV_S01_FACT50");
  // Reading the help must not count as having learnt the spell.
  EXPECT_FALSE(scene.Flags().Bool("Flag_BraskoUm"));
}

TEST(FactGivers, WaitForTheJournal) {
  Scene scene = Scene::Walkthrough(1, "");
  scene.GoTo(7);
  scene.Give("sc1_inv_cupboard_key");
  scene.Play("use sc1_inv_cupboard_key on sc7_scr_cupboard\nwait\nclick sc7_scr_cupboard\nwait");
  // Opening the cupboard has left events of its own, and the exact list below may hold only those
  // of the two clicks.
  scene.ClearEvents();
  EXPECT_TRUE(scene.Click("sc7_scr_cupboard", 1));
  EXPECT_TRUE(scene.Click("sc7_scr_scroll_making_book"));
  // Both clicks are accepted but answered with a refusal, and the two texts take turns.
  EXPECT_THAT(scene.Infos(), ElementsAre("QV_GEN_INFO_NICE_TRY1", "QV_GEN_INFO_NICE_TRY2"));
  EXPECT_THAT(scene.Spawns(), IsEmpty());

  scene.Give("sc0_inv_data_keeper");
  // The early clicks must not have used the facts up. Once the journal is there they can be found,
  // and each flag takes the next free place: 2 for the mirror, then 3 for the unlock spell.
  scene.Play(R"(
    expect flag Flag_Mirror 0 and flag Flag_Unlock 0
    click sc7_scr_cupboard 1
    click sc7_scr_scroll_making_book
    wait
    expect flag Flag_Mirror 2 and flag Flag_Unlock 3 and hint QV_S01_SC7_HINT2
    expect not object sc7_scr_scroll_making_book)");
}

TEST(FactToken, FliesIntoTheJournalsSlotWithoutTakingOne) {
  Scene scene = Scene::Walkthrough(1, "click sc2_scr_dispel_note");
  // Kept for the comparison at the end: the token flies to the bar but must not become part of it.
  const auto bar = scene.Bar();
  scene.Play("click sc2_scr_dispel_note\nexpect effect sc2_inv_note_data QV_PSYS_UNDYING_TRAIL\nwait");
  const LevelObject& token = scene.Object("sc2_inv_note_data");
  const Vec2 slot = token.Bar().FindSlotByName("sc0_inv_data_keeper")->position.Current();
  const Vec2 resizedImage = scene.Game().ResizeRatios() * 64;
  // The token ends centred in the journal's slot, so half of the space left over is added. In a
  // slot 80 wide, an image scaled to 64 would lie (80 - 64) / 2 = 8 inside the edge.
  EXPECT_EQ(token.position.Current(), slot + (token.Bar().SlotSize() - resizedImage) / 2);
  EXPECT_EQ(token.opacity.Value(), 0);
  EXPECT_THAT(scene.PolygonsOn("sc2_inv_note_data"), IsEmpty());
  EXPECT_EQ(scene.Bar(), bar);
}

TEST(FactToken, FadesWhereItIsWithoutTheJournal) {
  Scene scene = Scene::Walkthrough(1, "");
  scene.GoTo(7);
  scene.Give("sc7_inv_book_data");
  const LevelObject& token = scene.Object("sc7_inv_book_data");
  // Without a journal there is no slot to fly to, so the token must still be at its starting point
  // when it has faded.
  EXPECT_EQ(token.position.Current(), Vec2{});
  EXPECT_EQ(token.opacity.Value(), 0);
  EXPECT_THAT(scene.PolygonsOn("sc7_inv_book_data"), IsEmpty());
}

}  // namespace
}  // namespace qv
