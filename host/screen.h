/*
 * Stands in for the messages and the zoom of a level by reporting each request to an event sink.
 * The messages read the slot bar for the places of its slots, while the zoom maps each point to
 * itself.
 */
#pragma once

#include <optional>
#include <string_view>

#include "host/event.h"
#include "host/slot_bar.h"
#include "platform/messages.h"
#include "platform/view_zoom.h"

// What would lie over the level, and the view on it.
namespace qv::host {

class ReportingMessages final : public Messages {
 public:
  // Both are kept by reference, so the bar and the sink must outlive this object.
  ReportingMessages(const SlotBar& pBar, EventSink& pEvents) : bar_(pBar), events_(pEvents) {}

  void ShowInfo(std::string_view pText, int pMode, int pTicks) override;
  void ShowImportant(std::string_view pText) override;
  void ShowNameLabel(std::string_view pText, Vec2 pPosition, bool pCentred) override;
  void ShowBalloon(std::string_view pText, Vec2 pPoint, const BalloonStyle& pStyle) override;
  void RemoveBalloon() override;
  std::optional<Rect> InterfaceRect(std::string_view pName) const override;

 private:
  const SlotBar& bar_;
  EventSink& events_;
};

// The view is never magnified.
class FixedZoom final : public ViewZoom {
 public:
  explicit FixedZoom(EventSink& pEvents) : events_(pEvents) {}

  // Setting it directly reports nothing, whereas SetEnabled() reports even when the value stays
  // the same.
  bool enabled = true;

  void SetEnabled(bool pEnabled) override;
  void ZoomTo(double pFactor, int pTicks) override;
  Vec2 Unzoom(Vec2 pPoint) const override { return pPoint; }
  Vec2 AtNormalZoom(Vec2 pPoint) const override { return pPoint; }

 private:
  EventSink& events_;
};

}  // namespace qv::host
