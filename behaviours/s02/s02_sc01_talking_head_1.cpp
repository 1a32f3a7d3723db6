// A head that asks one question.

#include "behaviours/common/common.h"
#include "behaviours/s02/head.h"

namespace qv::s02_sc01_talking_head_1 {

void Define(BehaviourTable& pTable) {
  s02::head::Setup<s02::head::BeginAsking, s02::head::Ask>(pTable);
  pTable.Offer(op::OnDialogComplete, s02::head::CountAnswer);
}

}  // namespace qv::s02_sc01_talking_head_1
