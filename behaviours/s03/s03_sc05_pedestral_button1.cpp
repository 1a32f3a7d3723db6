// The pedestal's timed button. For a casual player who has been at it for three minutes, it sticks on its solution.

#include "behaviours/common/common.h"
#include "behaviours/families/knob_lock.h"
#include "behaviours/s03/hidden_knob.h"
#include "behaviours/s03/pedestal_button.h"

namespace qv::s03_sc05_pedestral_button1 {
namespace {

namespace knob = s03::hidden_knob;

constexpr int kPatienceSeconds = 180;

void StartTimer(LevelObject& pObj) { pObj.data.Set("TimerStart", pObj.Stage().ClockSeconds()); }

void OnSolution(LevelObject& pObj, int) {
  if (IsCasualMode(pObj) && pObj.Stage().ClockSeconds() - kPatienceSeconds > pObj.data.Int("TimerStart")) {
    pObj.data.Set("CheckTime", false);
  }
  pObj.Hints().Retire("QV_S03_SC6_HINT6");
}

constexpr KnobLock kLock = s03::pedestal_button::Lock(OnSolution);

void OnUpdate(LevelObject& pObj) {
  if (!s03::pedestal_button::Update(pObj, kLock)) return;
  pObj.data.Set("CheckTime", true);
  StartTimer(pObj);
}

void Press(LevelObject& pObj, int pPolyNum) {
  if (pObj.data.Add("aClickCount", 1) == 1) StartTimer(pObj);
  kLock.Turn(pObj, pPolyNum);
  // Appearing again after a wrap would restart the timer.
  if (pObj.state == knob::kAppearing) pObj.state = knob::kTurning;
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (KnobLock::ShutOffIfOpen(pObj)) return true;
  if (!pObj.data.Bool("CheckTime")) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
    return true;
  }
  if (!pName.empty()) return Refuse(pObj);
  Press(pObj, pPolyNum);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = s03::pedestal_button::OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s03_sc05_pedestral_button1
