// The knob chest as seen from the chamber.

#include "behaviours/common/common.h"
#include "behaviours/families/state_mirror.h"

namespace qv::s00_sc03_chest_out {
namespace {

// Picks the picture of the distant chest from the counter behind "ActivatorFlag": 1 gives the
// image ending in 0, 2 the one ending in 1, and other values change neither state nor image.
enum Progress { kOpened = 1, kEmptied };

constexpr int kShownOpen = 2;

void Reflect(LevelObject& pObj) {
  const int progress = cm::GetGlobalIntIndirect(pObj, "ActivatorFlag");
  if (progress != kOpened && progress != kEmptied) return;
  pObj.state = kShownOpen;
  pObj.smallImage = progress == kOpened ? "QvImg_S0_sc3_chest_open_outside0" : "QvImg_S0_sc3_chest_open_outside1";
}

}  // namespace

void Define(BehaviourTable& pTable) { state_mirror::Setup<Reflect>(pTable); }

}  // namespace qv::s00_sc03_chest_out
