// A carried book that a tool unbolts. A click then gives what was inside, and the book is gone.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::s00_sc03_bolted_book {
namespace {

// A carried item goes through three states here: the right tool is accepted in kBolted, OnUpdate
// waits for the fade of kUnbolting to end, and in kUnbolted a bare click spawns the content.
// Earlier bare clicks only show a text.
enum State { kBolted, kUnbolting, kUnbolted };

void OnUpdate(LevelObject& pObj) {
  carried::OnUpdate(pObj);
  if (pObj.state == kUnbolting && !IsFading(pObj)) pObj.state = kUnbolted;
}

void Touch(LevelObject& pObj) {
  if (pObj.state != kUnbolted) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (SpawnHere(pObj)) {
    // The book is used up only after the spawn has succeeded. If SpawnHere fails, it stays and can
    // be clicked again.
    carried::OnUse(pObj, nullptr);
  }
}

bool TryTool(LevelObject& pObj, LevelObject& pTool, int pPolyNum) {
  // Set before the state test, so even a refused tool marks this hint as shown.
  pObj.data.Set("KeyObject1HintShown", true);
  if (pObj.state != kBolted) return RefuseWith(pObj, "InfoStr2", "InfoTime2");
  pObj.polygons.PassOn(pPolyNum);
  pObj.data.Set("ObjectName", pObj.data.String("ObjectName2"));
  carried::Combine(pObj, pTool);
  return true;
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    Touch(pObj);
    return true;
  }
  return pName == pObj.data.String("KeyObject1") ? TryTool(pObj, *pActorObj, pPolyNum) : Refuse(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = PointerCursor;
}

}  // namespace qv::s00_sc03_bolted_book
