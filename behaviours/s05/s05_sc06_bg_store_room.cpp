// The store room, where the crystals are made.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s05/academy.h"

namespace qv::s05_sc06_bg_store_room {
namespace {

// Runs the store room on the shared background behaviour and adds a hint about the quartz and the
// stand. OnUpdate adds it when it is due and leaving the room takes it back, with the global
// HintAdded keeping the two in step.
constexpr Look kLooks[] = {s05::LooksUpTo(5)};
constexpr ExitMarker kMarkers[] = {{5, "S05_SC6_EXIT_STOREROOM", "back", 0}};
constexpr Background kStoreRoom{
    .sound = s05::kMagicRoomSound,
    .exits = s05::kOnlyWayBack,
    .looks = kLooks,
    .held = s05::kHeldInInnerRoom,
    .markers = kMarkers,
};

constexpr Hint kQuartzOnStand{"QV_S05_SC6_HINT1", 6, {"sc06_inv_plain_quartz", 0}, {"sc06_scr_stand", 0}};

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kStoreRoom);
  // Nothing is added once the quartz is placed, nor twice in one visit.
  if (cm::GetGlobalBoolIndirect(pObj, "QuartzPlaced") || cm::GetGlobalBoolIndirect(pObj, "HintAdded")) return;
  if (!s05::IsBarHintDue(pObj, kQuartzOnStand)) return;
  pObj.Hints().Add(kQuartzOnStand);
  cm::SetGlobalValIndirect(pObj, "HintAdded", true);
}

void OnLevelExit(LevelObject& pObj) {
  pObj.Hints().Retire(kQuartzOnStand.id);
  // Cleared with the hint, so that a later visit can add it again.
  cm::SetGlobalValIndirect(pObj, "HintAdded", false);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kStoreRoom>(pTable);
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s05_sc06_bg_store_room
