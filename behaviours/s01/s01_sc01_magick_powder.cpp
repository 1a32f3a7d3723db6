// A powder for the laboratory's portal.

#include "behaviours/common/common.h"
#include "behaviours/s01/magick_powder.h"

namespace qv::s01_sc01_magick_powder {

void Define(BehaviourTable& pTable) { s01::magick_powder::Setup(pTable); }

}  // namespace qv::s01_sc01_magick_powder
