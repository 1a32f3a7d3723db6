// The close-ups of the workshop's key drill and of its lathe, told apart by the object's name.

#include "behaviours/common/common.h"
#include "behaviours/families/paired_hint.h"
#include "behaviours/s04/close_up.h"
#include "behaviours/s04/key_drill.h"

namespace qv::s04_sc10_bg {
namespace {

constexpr Hint kPressButtonHint{"QV_S04_SC10_HINT2", 10, {"sc10_notch_button", 0}};

bool IsKeyDrill(const LevelObject& pObj) { return pObj.name == std::string_view("sc10_scr_bg_keymaker"); }

void OnInit(LevelObject& pObj) {
  pObj.state = 0;
  if (IsKeyDrill(pObj)) {
    AddExitMarker(pObj, {8, "S04_SC10_EXIT_ZOOM_KEYMAKER", "back", 2});
    pObj.Hints().Add({"QV_S04_SC10_HINT1", 10, {"sc10_key_slot", 0}});
  } else if (pObj.name == "sc14_scr_bg_lathe_machine") {
    AddExitMarker(pObj, {8, "S04_SC10_EXIT_ZOOM_LATHE", "back", 0});
  }
}

// After a while at the drill, the hint moves on from the slot to the notch buttons.
void UpdateHints(LevelObject& pObj) {
  if (!s04::CountDownToHint(pObj)) return;
  pObj.Hints().Retire("QV_S04_SC10_HINT1");
  if (pObj.data.Int("NotchButtonState") % 2 == 0) paired_hint::AddOnce(pObj, kPressButtonHint);
}

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, s04::close_up::kLevel);
  if (IsKeyDrill(pObj)) UpdateHints(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  s04::close_up::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s04_sc10_bg
