#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "host/event.h"
#include "host/stage_data.h"
#include "platform/achievement_service.h"
#include "platform/canvas.h"
#include "platform/log.h"

// The services that keep nothing, and only report what they are asked for.
namespace qv::host {

class ReportingLog final : public Log {
 public:
  explicit ReportingLog(EventSink& pEvents) : events_(pEvents) {}

  void Write(std::string_view pLine) override;

 private:
  EventSink& events_;
};

class ReportingAchievements final : public AchievementService {
 public:
  explicit ReportingAchievements(EventSink& pEvents) : events_(pEvents) {}

  void Award(std::string_view pAchievementId, int pPercent) override;
  void CheckGotThemAll(const LevelObject& pObj) override;
  void CheckNoBrainer() override { events_.Report(EventKind::kCheck, "NoBrainer"); }
  void CheckPuzzleMaster() override { events_.Report(EventKind::kCheck, "PuzzleMaster"); }
  void CheckHardcore() override { events_.Report(EventKind::kCheck, "Hardcore"); }
  void CheckInAHurry() override { events_.Report(EventKind::kCheck, "InAHurry"); }
  void CheckGameCompletion() override { events_.Report(EventKind::kCheck, "GameCompletion"); }

 private:
  EventSink& events_;
};

// It fails an invariant, once for each fault, when a behaviour draws an image that the stage lacks or a part beyond its
// cells.
class ReportingCanvas final : public Canvas {
 public:
  explicit ReportingCanvas(EventSink& pEvents) : events_(pEvents) {}

  const StageData* stage = nullptr;  // of the frame being drawn; a stage that is not whole is taken on trust

  void DrawImage(const CellImage& pImage, const Rect& pSource, Vec2 pPosition, std::optional<Colour> pTint) override;
  void DrawWrappedText(std::string_view pText, Vec2 pPosition, const TextStyle& pStyle) override;

 private:
  EventSink& events_;
  std::set<std::string, std::less<>> faults_;  // reported
};

}  // namespace qv::host
