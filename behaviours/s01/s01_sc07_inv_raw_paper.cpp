// Raw sheets, which the scroll tray prepares. Until then some objects burn them.

#include "behaviours/common/common.h"
#include "behaviours/families/sheet.h"
#include "behaviours/families/stack.h"

namespace qv::s01_sc07_inv_raw_paper {
namespace {

// Takes one sheet from the stack on a bare click, and burns one when a listed object is used on
// it.
bool Burns(const LevelObject& pObj, std::string_view pName) {
  // WrongObject1 decides for all three names: without it nothing burns, even if the others are
  // set.
  return pObj.data.HasString("WrongObject1") &&
         (pName == pObj.data.String("WrongObject1") || pName == pObj.data.String("WrongObject2") ||
          pName == pObj.data.String("WrongObject3"));
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    stack::TakeOne(pObj);
    return true;
  }
  if (!Burns(pObj, pName)) return Refuse(pObj);
  // While the sheets merge, the click counts as handled but costs no sheet.
  if (!sheet::IsMerging(pObj)) {
    cm::ReduceStackSize(pObj, /*pBurn=*/true);
    UseOn(*pActorObj, pObj);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  sheet::Setup(pTable);
  pTable.OnClick = OnClick;
}

}  // namespace qv::s01_sc07_inv_raw_paper
