// The close-up of the cutting on the workshop's wall. Casual mode shows an easier one.

#include "behaviours/common/common.h"
#include "behaviours/s04/close_up.h"

namespace qv::s04_sc14_bg {
namespace {

void OnInit(LevelObject& pObj) {
  pObj.state = 0;
  AddExitMarker(pObj, {8, "S04_SC14_EXIT_ZOOM", "back", 2});
  pObj.Hints().Add({"QV_S04_SC15_HINT1", 15, {"sc14_scr_bg_cutting_zoom", s04::close_up::kSubject}});
}

void OnLevelLoad(LevelObject& pObj) {
  background::OnLevelLoad(pObj, s04::close_up::kLevel);
  pObj.smallImage = pObj.data.String(IsCasualMode(pObj) ? "EasyImage" : "HardImage");
  pObj.bigImage = pObj.smallImage;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  s04::close_up::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
}

}  // namespace qv::s04_sc14_bg
