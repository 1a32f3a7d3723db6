#include "host/reporters.h"

#include "platform/level_object.h"

namespace qv::host {

void ReportingLog::Write(std::string_view pLine) {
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
}

void ReportingCanvas::DrawWrappedText(std::string_view pText, Vec2 pPosition, const TextStyle& pStyle) {
  events_.Report(EventKind::kDraw, pText, "in {}, at {} {}", pStyle.font, pPosition.x, pPosition.y);
}

}  // namespace qv::host
