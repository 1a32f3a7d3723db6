// A carried paper that opens as a close-up over the scene. It draws itself and its text, so it needs no draw mode.

#include "behaviours/common/common.h"
#include "behaviours/families/book.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/families/hint_paper.h"

namespace qv::gen_info_paper {
namespace {

void OnInit(LevelObject& pObj) {
  pObj.data.Set("MovingToSlot", false);
  pObj.data.Set("Downsizing", false);
  FadeIn(pObj, QvMaterializeTime);
  pObj.discovered = true;
  // Goes through the operation that Define offers, so that line must stay for the paper to reach
  // the bar.
  op::MoveToSlot(pObj, QvKeyToSlotTime, Trail::kOn);
}

// Both run on every update: one follows the flight to the slot, the other the shrinking of an open
// paper.
void OnUpdate(LevelObject& pObj) {
  cm::MoveToSlotUpdate(pObj);
  cm::ZoomOutUpdate(pObj);
}

void GetBigger(LevelObject& pObj, int pTicks) {
  pObj.image = kCloseUpImage;
  FadeIn(pObj, pTicks);

  const Vec2 paper = ImageOf(pObj, pObj.bigImage).cellSize;
  // Centred across the screen and standing on the bar: on a screen 1024 wide, a paper 600 wide
  // starts at x = 212.
  pObj.bigPosition = {(pObj.Game().ScreenSize().x - paper.x) / 2, cm::StandingOnBar(pObj, paper.y)};
  pObj.framePosition = pObj.bigPosition;

  constexpr Vec2 kMargin{12, 24};
  pObj.closeButton.image = "QV_IMG_CMN_InfoPaperClose";
  // Insets the close button from the paper's lower right corner. A paper of 600 by 500 with a
  // button of 40 by 40 gives 548, 436.
  cm::FinishZoomIn(pObj, paper - ImageOf(pObj, pObj.closeButton.image).cellSize - kMargin, pTicks);
}

void Unfold(LevelObject& pObj) {
  // An open paper ignores the call, so a further click does not start the fade again.
  if (pObj.image == kSmallImage) GetBigger(pObj, QvGetBigTime);
}

void DrawText(const LevelObject& pObj, Canvas& pG, int pAlpha) {
  const std::string_view font = pObj.data.StringOr("TextFont", book::kHandwrittenFont);
  // "StringX" and "StringY" count from the paper's upper left corner, not from the screen's.
  const Vec2 corner = pObj.bigPosition + Point(pObj.data.Int("StringX"), pObj.data.Int("StringY"));
  pG.DrawWrappedText(OwnText(pObj, "ShowString"), corner + Vec2{0, pObj.Game().FontAscent(font)},
                     {.font = font, .colour = {72, 65, 58, pAlpha}, .wrapWidth = pObj.data.Int("StringWidth")});
}

void OnDraw(LevelObject& pObj, Canvas& pG) {
  const CellImage folded = ImageOf(pObj, pObj.smallImage);
  if (pObj.image == kSmallImage) {
    pG.DrawCell(folded, pObj.cell, pObj.position.Current());
    return;
  }
  const Colour tint = OpacityTint(pObj);
  // The folded paper fades out as the large one fades in: at an opacity of 100 it is drawn with
  // 155, and the large paper and its text with 100. Once the opacity is 255, the folded one is
  // invisible.
  pG.DrawCell(folded, pObj.cell, pObj.position.Current(), Colour{.alpha = 255 - tint.alpha});
  pG.DrawCell(ImageOf(pObj, pObj.bigImage), pObj.cell, pObj.bigPosition, tint);
  DrawText(pObj, pG, tint.alpha);
}

ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int, std::string_view) {
  // The query has a side effect: it asks for the object's info whether the paper is folded or
  // open, while the sparkle is left out for the close-up.
  cm::ShowObjectInfoGen(pObj);
  return HoverSparkle(pObj.image != kCloseUpImage);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelExit = carried::DestroyOnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = hint_paper::OnClick<Unfold>;
  pTable.OnDraw = OnDraw;
  pTable.GetParticleSystemInfo = GetParticleSystemInfo;
  pTable.Offer(op::NormalSize, cm::ZoomOut);
  pTable.Offer(op::GetBigger, GetBigger);
  pTable.Offer(op::MoveToSlot, cm::MoveToSlot);
}

}  // namespace qv::gen_info_paper
