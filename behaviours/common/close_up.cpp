/*
 * Opens, draws and closes an object's big image. Opening picks one of two layouts, which set the
 * positions of the image and its frame, and then stores the close button's offset and time in the
 * custom data, so that the button can be brought back later. Closing only starts a fade; the
 * object counts as a close-up until the update on a later tick sees that fade ended.
 */
#include "behaviours/common/close_up.h"

#include <numbers>

#include "behaviours/common/basics.h"

namespace qv::cm {
namespace {

constexpr std::string_view kBox = "QV_IMG_CMN_ZOOM_BOX";

// The lower limit is tested first, so something too large to fit may end up below 0.
double KeepWithin(double pStart, double pLength, double pRoom) {
  if (pStart < 0) return 0;
  // With a room of 1000, a length of 400 that starts at 700 is moved back to 600.
  return pStart + pLength > pRoom ? pRoom - pLength : pStart;
}

Vec2 KeepAboveBar(const LevelObject& pObj, Vec2 pCorner, Vec2 pSize) {
  const Vec2 screen = pObj.Game().ScreenSize();
  return {KeepWithin(pCorner.x, pSize.x, screen.x),
          KeepWithin(pCorner.y, pSize.y, screen.y - pObj.Bar().WorkingHeight())};
}

// Both layouts give the close button's offset from the frame.

Vec2 LayOutInBox(LevelObject& pObj, Vec2 pSmall, Vec2 pBig) {
  const Vec2 box = ImageOf(pObj, kBox).cellSize;
  pObj.framePosition = KeepAboveBar(pObj, pObj.position.Current() - (box - pSmall) / 2, box);
  // The big image is placed from the frame after the frame has been kept on the screen, so it
  // stays centred even when the frame had to move.
  pObj.bigPosition = pObj.framePosition + (box - pBig) / 2;

  // On the circle, at 45 degrees up and to the right.
  const double radius = box.x / 2;
  // Only the width counts, so the box must be as high as it is wide. For 400 the radius is 200 and
  // the leg about 141, which puts the button at about (341, 59).
  const double leg = radius / std::numbers::sqrt2;
  return {radius + leg, radius - leg};
}

Vec2 LayOutOnBar(LevelObject& pObj, Vec2 pSmall, Vec2 pBig) {
  const Vec2 corner{pObj.position.Current().x + (pSmall.x - pBig.x) / 2, StandingOnBar(pObj, pBig.y)};
  pObj.bigPosition = KeepAboveBar(pObj, corner, pBig);
  pObj.framePosition = pObj.bigPosition;
  return pBig - ImageOf(pObj, "QV_IMG_CMN_ZOOM_BOX_CLOSE").cellSize;
}

}  // namespace

double StandingOnBar(const LevelObject& pObj, double pHeight) {
  return pObj.Game().ScreenSize().y - pHeight - pObj.Bar().WorkingHeight() + 4;
}

void ZoomIn(LevelObject& pObj, int pTicks) {
  pObj.image = kCloseUpImage;
  FadeIn(pObj, pTicks);

  const Vec2 small = ImageOf(pObj, pObj.smallImage).cellSize;
  const Vec2 big = ImageOf(pObj, pObj.bigImage).cellSize;
  const Vec2 button = pObj.data.Bool("ShowBox") ? LayOutInBox(pObj, small, big) : LayOutOnBar(pObj, small, big);
  FinishZoomIn(pObj, button, pTicks);
}

void FinishZoomIn(LevelObject& pObj, Vec2 pButton, int pTicks) {
  pObj.Effect().Stop();
  pObj.data.Set("CbPosX", pButton.x);
  pObj.data.Set("CbPosY", pButton.y);
  pObj.data.Set("Time1", pTicks);
  // This reads back the three values just stored, so it must come after them.
  ShowCloseButton(pObj);
  PlaySample(pObj, "QvSFX_gen_CloseLook");
}

void ZoomOut(LevelObject& pObj) {
  pObj.Effect().Stop();
  pObj.data.Set("Downsizing", true);
  FadeOut(pObj, QvGetBigTime);
  PlaySample(pObj, "QvSFX_gen_CloseLook");
}

void ZoomOutUpdate(LevelObject& pObj) {
  // The opening runs on the same opacity. Without the flag, the end of the opening fade would
  // close the image again.
  if (IsFading(pObj) || !pObj.data.Bool("Downsizing")) return;
  pObj.data.Set("Downsizing", false);
  pObj.image = kSmallImage;
  // The fade has left the opacity at 0, and the object's later drawing may use it as a tint.
  pObj.opacity.Set(255);
}

void ShowCloseButton(LevelObject& pObj) {
  const int ticks = pObj.data.Int("Time1");
  pObj.closeButton.position = {pObj.data.Float("CbPosX"), pObj.data.Float("CbPosY")};
  pObj.closeButton.Appear(ticks, ticks);
}

void DrawZoomable(LevelObject& pObj, Canvas& pG) {
  DrawCurrentCell(pObj, pG);
  if (pObj.image != kCloseUpImage) return;
  // Both images are drawn with the same cell number, so the big one needs a cell for each that the
  // small one can show.
  pG.DrawCell(ImageOf(pObj, pObj.bigImage), pObj.cell, pObj.bigPosition, OpacityTint(pObj));
  pG.DrawCell(ImageOf(pObj, kBox), 0, pObj.framePosition, OpacityTint(pObj));
}

}  // namespace qv::cm
