/*
 * Decides when a player in casual mode gets extra help, and passes hints and exit markers from the
 * custom data to the game. The text hint needs both enough clicks and enough time: showing a text
 * counts the click, while the update, called on every tick, runs the timer. The sparkle goes by
 * the stage's clock instead and keeps its own marks in the custom data.
 */
#include "behaviours/common/hints.h"

#include <algorithm>

#include "behaviours/common/basics.h"
#include "behaviours/common/info.h"

namespace qv::cm {
namespace {

// The timer counts hundredths of a second.
constexpr int kTimerPerTick = 100 / kTicksPerSecond;
// 2 for each tick times 3000 ticks makes 6000.
constexpr int kTimerPerMinute = kTimerPerTick * kTicksPerMinute;

bool CountClickTowardsHint(LevelObject& pObj, double pMinutes, const AutoHint& pHint) {
  if (!IsCasualMode(pObj)) return false;
  // With a threshold of 3, the third click passes this test, but the update starts the timer only
  // once the count is 4. For 2 minutes, a later click must then find the timer above 12000.
  if (pObj.data.Add(pHint.counterKey, 1) < pHint.threshold) return false;
  return pObj.data.Int(pHint.timerKey) > kTimerPerMinute * std::max(pMinutes, 0.0);
}

}  // namespace

void AutoHintUpdate(LevelObject& pObj, const AutoHint& pHint) {
  if (pObj.data.Int(pHint.counterKey) > pHint.threshold) pObj.data.Add(pHint.timerKey, kTimerPerTick);
}

void AutoHintShow(LevelObject& pObj, InfoKeys pUsualText, InfoKeys pHintText, double pMinutes, const AutoHint& pHint) {
  const InfoKeys keys = CountClickTowardsHint(pObj, pMinutes, pHint) ? pHintText : pUsualText;
  GetShowInfo(pObj, keys.text, keys.time);
}

void HintSparkle(LevelObject& pObj, bool pShow, const TimedSparkle& pSparkle) {
  if (!pShow || !IsCasualMode(pObj)) return;

  const int now = pObj.Stage().ClockSeconds();
  if (!pObj.data.Bool(pSparkle.startedKey)) {
    // Passing the first wait only sets the mark, without a sparkle. With a first wait of 60 and an
    // interval of 20, checked each second, the mark is set at 61 and the sparkles come at 82 and
    // 103.
    if (now <= pSparkle.firstWait) return;
    pObj.data.Set(pSparkle.startedKey, true);
    pObj.data.Set(pSparkle.lastTimeKey, now);
  } else if (now - pSparkle.interval > pObj.data.Int(pSparkle.lastTimeKey)) {
    pObj.data.Set(pSparkle.lastTimeKey, now);
    pObj.Effect().Start(pSparkle.system);
  }
}

void AddHint(const LevelObject& pObj) {
  const CustomData& data = pObj.data;
  if (!data.HasString("HintToBeAdded")) return;
  // Only the hint's own key is tested, so level data that names a hint must supply the scene and
  // both polygons too.
  pObj.Hints().Add({data.String("HintToBeAdded"),
                    data.Int("HintScene"),
                    {data.String("HintPoly1"), data.Int("HintPoly1Num")},
                    {data.String("HintPoly2"), data.Int("HintPoly2Num")}});
}

void DisableHint(const LevelObject& pObj) {
  if (pObj.data.HasString("HintToBeDisabled")) pObj.Hints().Retire(pObj.data.String("HintToBeDisabled"));
}

void AddExitDisplay(const LevelObject& pObj) {
  const CustomData& data = pObj.data;
  if (!data.HasString("ExitToBeAdded")) return;
  AddExitMarker(pObj, {data.Int("ToLevel"), data.String("ExitToBeAdded"), data.String("ExitDirection"), 0});
}

}  // namespace qv::cm
