// The dustbin in the wizard room.

#include "behaviours/common/common.h"
#include "behaviours/families/dustbin.h"
#include "behaviours/s05/furniture.h"

namespace qv::s05_sc04_scr_dustbin {
namespace {

// Sets up the dustbin as one constant, to which OnClick passes the click without its position.
// OnInit hides the hints over the same listLength, so the two uses of the number cannot drift
// apart.
constexpr Dustbin kBin{.listLength = 20, .suffixKey = "InfoStr4", .namelessKey = "InfoStr3"};

void OnInit(LevelObject& pObj) {
  pObj.state = 0;
  s05::HideKeyObjectHints(pObj, kBin.listLength);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  return kBin.OnClick(pObj, pName, pActorObj, pPolyNum);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s05_sc04_scr_dustbin
