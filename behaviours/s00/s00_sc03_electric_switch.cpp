// The switch of the chamber's machine. The player opens it with a tool, wires it, closes it and switches the motor on.
// A player who keeps trying it bare-handed gets easier texts in casual mode.

#include "behaviours/common/common.h"
#include "behaviours/families/level_loop.h"

namespace qv::s00_sc03_electric_switch {
namespace {

// Takes a switch through a fixed chain of clicks and held objects: tool, wire, close, switch on.
// Each step starts a fade and enters an in-between state, and OnUpdate moves on to the state
// listed next when the fade is over, so the order of these values matters. Beside the chain, Tries
// counts bare-handed attempts and the time since the fourth, from which the texts are chosen. The
// motor's sound follows the state across level loads and exits.
enum State { kShut, kOpening, kOpen, kWiring, kWired, kClosing, kReady, kMotorOn };

// Saved under the same names.
struct Tries {
  int aTryCount = 0;
  bool aEasyHint = false;  // from the fourth try on
  // Counts updates once aEasyHint is set and starts again from 0 when it runs out.
  int aHintTimer = 0;
  int aShowEasy = 0;  // how often the timer has run out since then

  friend bool operator==(const Tries&, const Tries&) = default;
};

// 90 seconds in updates. The test in OnUpdate is "greater than", so the timer runs out on the
// update after the 90 seconds are full.
constexpr int kEasierHintTicks = 90 * kTicksPerSecond;
constexpr cm::TimedSparkle kSparkle{.firstWait = 540, .interval = 30, .system = "s0_sc03_button_hint"};
constexpr LevelLoop kMotor{.sample = "QvSFX_s0_sc3_motor_running", .handleKey = "MotorSoundId"};

void OnInit(LevelObject& pObj) {
  pObj.state = kShut;
  pObj.data.Set("DontAutoStopParticleSystem", true);
  // The second object's hint counts as shown from the start. Open clears the flag when the wire is
  // wanted, and Wire sets it again.
  pObj.data.Set("KeyObject2HintShown", true);
}

void OnSave(LevelObject& pObj) {
  const Tries& tries = Working<Tries>(pObj);
  pObj.data.Set("aEasyHint", tries.aEasyHint);
  pObj.data.Set("aShowEasy", tries.aShowEasy);
  pObj.data.Set("aHintTimer", tries.aHintTimer);
  pObj.data.Set("aTryCount", tries.aTryCount);
}

void OnLoad(LevelObject& pObj) {
  // Reads the keys that OnSave writes. A key renamed in one place only would lose that value on
  // loading.
  Working<Tries>(pObj) = {.aTryCount = pObj.data.Int("aTryCount"),
                          .aEasyHint = pObj.data.Bool("aEasyHint"),
                          .aHintTimer = pObj.data.Int("aHintTimer"),
                          .aShowEasy = pObj.data.Int("aShowEasy")};
}

void OnLevelLoad(LevelObject& pObj) {
  if (pObj.state == kMotorOn) {
    kMotor.StartOrRaise(pObj);
  } else if (cm::GetGlobalBoolIndirect(pObj, "ZoomLocation")) {
    cm::SetGlobalValIndirect(pObj, "ZoomLocation", false);
  }
}

void OnLevelExit(LevelObject& pObj) {
  if (pObj.state == kMotorOn) kMotor.StopOrLower(pObj, 80);
}

void OnUpdate(LevelObject& pObj) {
  Tries& tries = Working<Tries>(pObj);
  // The sparkle waits for a first bare-handed try and ends with the shut state.
  if (pObj.state == kShut && tries.aTryCount > 0) cm::HintSparkle(pObj, true, kSparkle);
  // kMotorOn is the last state, so it must not be advanced any further.
  if (pObj.state < kMotorOn) AdvanceAfterFade(pObj);

  // The timer doesn't look at the state, so it also runs after the switch has been opened and can
  // still change the refusal in TryWire.
  if (tries.aEasyHint && ++tries.aHintTimer > kEasierHintTicks) {
    ++tries.aShowEasy;
    tries.aHintTimer = 0;
  }
}

bool GetsEasiestHint(const LevelObject& pObj) { return IsCasualMode(pObj) && Working<Tries>(pObj).aShowEasy > 0; }

void Try(LevelObject& pObj) {
  Tries& tries = Working<Tries>(pObj);
  // In casual mode tries one to three show text 1, the fourth shows text 8, and once the timer has
  // run out a try shows text 9. Outside casual mode it stays with text 1, though the counting goes
  // on.
  if (++tries.aTryCount >= 4) tries.aEasyHint = true;

  if (GetsEasiestHint(pObj)) {
    cm::GetShowInfo(pObj, "InfoStr9", "InfoTime9");
  } else if (IsCasualMode(pObj) && tries.aEasyHint) {
    cm::GetShowInfo(pObj, "InfoStr8", "InfoTime8");
  } else {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  }
  PlaySample(pObj, "QvSFX_s0_sc3_switch_flipped");
}

void Open(LevelObject& pObj, LevelObject& pTool, int pPolyNum) {
  cm::GetShowInfo(pObj, "InfoStr7", "InfoTime7");
  pObj.state = kOpening;
  pObj.polygons.PassOn(pPolyNum);
  FadeToNextCell(pObj);
  ReleaseHeld(pObj);
  pObj.data.Set("KeyObject1HintShown", true);
  pObj.data.Set("KeyObject2HintShown", false);
  pObj.Hints().Retire("QV_S00_SC3_HINT1");
  UseOn(pTool, pObj);
}

void Wire(LevelObject& pObj, LevelObject& pWire, int pPolyNum) {
  pObj.state = kWiring;
  // The hint points at the polygon after the clicked one: wiring on polygon 1 gives 2.
  pObj.Hints().Add({"QV_S00_SC3_HINT_SWITCH", 3, {"Sc3_Scr_Machine_Switch", pPolyNum + 1}});
  pObj.polygons.PassOn(pPolyNum);
  FadeToNextCell(pObj);
  pObj.data.Set("KeyObject2HintShown", true);
  UseOn(pWire, pObj);
}

// With the tool or without it.
void Close(LevelObject& pObj) {
  cm::GetShowInfo(pObj, "InfoStr6", "InfoTime6");
  pObj.state = kClosing;
  FadeToNextCell(pObj);
}

void SwitchOn(LevelObject& pObj, int pPolyNum) {
  cm::GetShowInfo(pObj, "InfoStr3", "InfoTime3");
  pObj.state = kMotorOn;
  // The last click has been used, so the polygon goes off and the motor can't be started twice.
  pObj.polygons.Disable(pPolyNum);
  cm::SetGlobalValIndirect(pObj, "MotorSwitchOn", true);
  pObj.Hints().Retire("QV_S00_SC3_HINT_SWITCH");
  PlaySample(pObj, "QvSFX_s0_sc3_switch_flipped");
  kMotor.Start(pObj);
}

// Clicks during a fade match no branch and do nothing, yet OnClick still reports them as handled.
void Touch(LevelObject& pObj, int pPolyNum) {
  if (pObj.state == kShut) {
    Try(pObj);
  } else if (pObj.state == kOpen) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  } else if (pObj.state == kWired) {
    Close(pObj);
  } else if (pObj.state == kReady) {
    SwitchOn(pObj, pPolyNum);
  }
}

bool TryTool(LevelObject& pObj, LevelObject& pTool, int pPolyNum) {
  if (pObj.state == kShut) {
    Open(pObj, pTool, pPolyNum);
    return true;
  }
  // Past kShut, the states below kWired (opening, open, wiring) refuse the tool with a text. Those
  // above it only play a sound and report the click as unhandled. What remains is kWired, where
  // the tool closes the switch as a bare hand does.
  if (pObj.state < kWired) return RefuseWith(pObj, "InfoStr4", "InfoTime4");
  if (pObj.state > kWired) {
    PlaySample(pObj, "QvSFX_gen_DoesNotWork");
    return false;
  }
  Close(pObj);
  ReleaseHeld(pObj);
  UseOn(pTool, pObj);
  return true;
}

bool TryWire(LevelObject& pObj, LevelObject& pWire, int pPolyNum) {
  // The wire fits in kOpen alone. A shut, fading or already wired switch refuses it.
  if (pObj.state == kOpen) {
    Wire(pObj, pWire, pPolyNum);
    return true;
  }
  return GetsEasiestHint(pObj) ? RefuseWith(pObj, "InfoStr10", "InfoTime10")
                               : RefuseWith(pObj, "InfoStr5", "InfoTime5");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    Touch(pObj, pPolyNum);
    return true;
  }
  if (pName == pObj.data.String("KeyObject1")) return TryTool(pObj, *pActorObj, pPolyNum);
  if (pName == pObj.data.String("KeyObject2")) return TryWire(pObj, *pActorObj, pPolyNum);
  return Refuse(pObj);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLoad = OnLoad;
  pTable.OnSave = OnSave;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnLevelExit = OnLevelExit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s00_sc03_electric_switch
