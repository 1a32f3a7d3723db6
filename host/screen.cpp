/*
 * Reports messages, labels, balloons and zoom requests as events and shows nothing. Two things
 * give more than an event: InterfaceRect() answers from fixed places and from the slot bar, and
 * SetEnabled() keeps its flag for others to read.
 */
#include "host/screen.h"

namespace qv::host {

void ReportingMessages::ShowInfo(std::string_view pText, int pMode, int pTicks) {
  events_.Report(EventKind::kInfo, pText, "mode {}, {} ticks", pMode, pTicks);
}

void ReportingMessages::ShowImportant(std::string_view pText) { events_.Report(EventKind::kImportant, pText); }

void ReportingMessages::ShowNameLabel(std::string_view pText, Vec2 pPosition, bool pCentred) {
  events_.Report(EventKind::kLabel, pText, "at {} {}{}", pPosition.x, pPosition.y, pCentred ? ", centred" : "");
}

void ReportingMessages::ShowBalloon(std::string_view pText, Vec2 pPoint, const BalloonStyle& pStyle) {
  events_.Report(EventKind::kBalloon, pText, "at {} {}{}{}{}{}", pPoint.x, pPoint.y, pStyle.flipped ? ", flipped" : "",
                 pStyle.below ? ", below" : "", pStyle.inLevel ? ", in level" : "", pStyle.withArrow ? ", arrow" : "");
}

void ReportingMessages::RemoveBalloon() { events_.Report(EventKind::kBalloonRemoved, ""); }

// The fixed names are tried first, so they win over a slot whose owner has the same name. Any
// other name goes to the bar, which gives nothing when no slot's owner bears it.
std::optional<Rect> ReportingMessages::InterfaceRect(std::string_view pName) const {
  if (pName == "objectbar") return SlotBar::kRect;
  if (pName == "navbutton") return Rect{0, 600, 60, 60};
  if (pName == "hintbutton") return Rect{960, 600, 60, 60};
  return bar_.RectOf(pName);
}

void FixedZoom::SetEnabled(bool pEnabled) {
  events_.Report(EventKind::kRequest, pEnabled ? "enable zoom" : "disable zoom");
  enabled = pEnabled;
}

// Only reported: the factor is not kept, and Unzoom() goes on returning points unchanged.
void FixedZoom::ZoomTo(double pFactor, int pTicks) {
  events_.Report(EventKind::kRequest, "zoom", "to {}, {} ticks", pFactor, pTicks);
}

}  // namespace qv::host
