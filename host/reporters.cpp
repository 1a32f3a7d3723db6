/*
 * Turns each call on the log, the achievements and the canvas into one event for the sink. The
 * canvas also compares an image's source rectangle with the stage's data once it has reported the
 * draw, so the event is out before an invariant can fail.
 */
#include "host/reporters.h"

#include "platform/invariant.h"
#include "platform/level_object.h"

namespace qv::host {

void ReportingLog::Write(std::string_view pLine) {
  // Only one line end goes: a line that ends in two keeps the first.
  if (pLine.ends_with('\n')) pLine.remove_suffix(1);
  events_.Report(EventKind::kLog, pLine);
}

void ReportingAchievements::Award(std::string_view pAchievementId, int pPercent) {
  events_.Report(EventKind::kAward, pAchievementId, "{}%", pPercent);
}

void ReportingAchievements::CheckGotThemAll(const LevelObject& pObj) {
  events_.Report(EventKind::kCheck, "GotThemAll", "{}", pObj.name);
}

void ReportingCanvas::DrawImage(const CellImage& pImage, const Rect& pSource, Vec2 pPosition,
                                std::optional<Colour> pTint) {
  events_.Report(EventKind::kDraw, pImage.id, "{} by {} from {} {}, at {} {}, opacity {}", pSource.width,
                 pSource.height, pSource.x, pSource.y, pPosition.x, pPosition.y, pTint.value_or(Colour{}).alpha);

  if (stage == nullptr || !stage->isWhole) return;
  std::string fault;
  const Vec2 size = pImage.cellSize;
  if (stage->FindImage(pImage.id) == nullptr) {
    // The cells lie in one row, so the source may span several cells across but only one down.
    // With 4 cells of 50 by 60, a part 50 wide passes at x 150 and fails at 151.
    fault = fmt::format("it draws the image {:?}, which the stage lacks", pImage.id);
  } else if (pSource.x < 0 || pSource.y < 0 || pSource.x + pSource.width > pImage.cellCount * size.x ||
             pSource.y + pSource.height > size.y) {
    fault = fmt::format("it draws {} by {} from {} {} of {}, which has {} cells of {} by {}", pSource.width,
                        pSource.height, pSource.x, pSource.y, pImage.id, pImage.cellCount, size.x, size.y);
  }
  // The text is the key, so the same image with another bad rectangle counts as a new fault.
  if (!fault.empty() && faults_.insert(fault).second) FailInvariant(fault);
}

void ReportingCanvas::DrawWrappedText(std::string_view pText, Vec2 pPosition, const TextStyle& pStyle) {
  events_.Report(EventKind::kDraw, pText, "in {}, at {} {}", pStyle.font, pPosition.x, pPosition.y);
}

}  // namespace qv::host
