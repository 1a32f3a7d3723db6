// A scribble on the wall beside the front door.

#include "behaviours/common/common.h"
#include "behaviours/s04/door_picture.h"

namespace qv::s04_sc03_scr_scribble {

void Define(BehaviourTable& pTable) { s04::door_picture::Setup(pTable); }

}  // namespace qv::s04_sc03_scr_scribble
