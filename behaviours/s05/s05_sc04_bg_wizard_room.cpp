// The wizard room, where spells are read and written.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s05/academy.h"

namespace qv::s05_sc04_bg_wizard_room {
namespace {

// Runs the room on the shared background behaviour and adds a timed hint for casual mode. Each
// tick does the background's update first, then AwaitHintSpot, which keeps its progress in the
// object's data and in the end enables the hint polygon.
constexpr int kHintSpot = 5;
constexpr int kSecondsBeforeHint = 120;

constexpr Look kLooks[] = {s05::LooksUpTo(kHintSpot)};
constexpr ExitMarker kMarkers[] = {{3, "S05_SC4_EXIT_WIZARDROOM", "back", 0}};
constexpr Hint kHints[] = {{"QV_S05_SC4_HINT1", 4, {"sc04_scr_mouse_hole", 0}}};
constexpr Background kWizardRoom{
    .sound = s05::kMagicRoomSound,
    .exits = s05::kOnlyWayBack,
    .looks = kLooks,
    .held = s05::kHeldInInnerRoom,
    .sparkle = {.casual = Only(kHintSpot)},
    .markers = kMarkers,
    .hints = kHints,
};

// The wait begins when the player is first here after breaking the store room's almirah.
void AwaitHintSpot(LevelObject& pObj) {
  if (!IsCasualMode(pObj) || !cm::GetGlobalBoolIndirect(pObj, "AlmirahBroken")) return;
  if (pObj.data.Bool("HintPolygonActivated")) return;

  const int now = pObj.Stage().ClockSeconds();
  // The first tick that gets here only notes the time. With a start at 300, the spot stays off at
  // 420, as 420 - 120 is not above 300, and comes on at 421.
  if (!pObj.data.Bool("TimerStarted")) {
    pObj.data.Set("TimerStarted", true);
    pObj.data.Set("StartTime", now);
  } else if (now - kSecondsBeforeHint > pObj.data.Int("StartTime")) {
    pObj.polygons.Enable(kHintSpot);
    pObj.data.Set("HintPolygonActivated", true);
  }
}

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kWizardRoom);
  AwaitHintSpot(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kWizardRoom>(pTable);
  // Assigned after Setup so that it stands. OnUpdate therefore has to call the background's update
  // itself.
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = s05::OnClickTakingAllBare<kWizardRoom>;
}

}  // namespace qv::s05_sc04_bg_wizard_room
