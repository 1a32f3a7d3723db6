// The tap. The player can turn it on while its flag is false, and it turns itself off when the flag becomes true.

#include "behaviours/common/common.h"

namespace qv::s05_sc06_scr_tap {
namespace {

enum State { kStuck, kReady, kOpening, kRunning, kClosing };
enum Polygon { kBody, kHandle };
enum Cell { kDry, kFlowing };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kStuck && !cm::GetGlobalBoolIndirect(pObj, "Activator_Flag")) {
    pObj.state = kReady;
    pObj.polygons.PassOn(kBody);
  } else if (pObj.state == kOpening && !IsFading(pObj)) {
    pObj.state = kRunning;
  } else if (pObj.state == kRunning && cm::GetGlobalBoolIndirect(pObj, "Activator_Flag")) {
    pObj.state = kClosing;
    FadeToCell(pObj, kDry);
  } else if (pObj.state == kClosing && !IsFading(pObj)) {
    pObj.state = kStuck;
    pObj.polygons.Enable(kBody);
  }
}

void TurnOn(LevelObject& pObj) {
  ++pObj.state;
  pObj.polygons.Disable(kHandle);
  FadeToCell(pObj, kFlowing);
  cm::SetGlobalValIndirect(pObj, "WaterFlowing", true);
}

void Touch(LevelObject& pObj, int pPolyNum) {
  if (pPolyNum == kBody) cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  if (pPolyNum == kHandle) TurnOn(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kStuck>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
  pTable.OnMoused = DoNothing;
}

}  // namespace qv::s05_sc06_scr_tap
