// The sliding panel that opens the vault. It can be worked only while yellow light falls on it.

#include "behaviours/common/common.h"
#include "behaviours/s04/sunlight.h"

namespace qv::s04_sc11_panel {
namespace {

// Opens a sliding panel on a bare click, with polygon 0 switched on and off together with the glow
// that beam_target keeps. In casual mode, repeated clicks bring a reminder until the vault hint
// has been obtained.
constexpr int kClicksBeforeReminder = 4;

void OnLevelLoad(LevelObject& pObj) {
  s04::beam_target::OnLevelLoad(pObj);
  // Update reports only changes after this load, so the polygon has to be matched to the glow
  // here, without the sound.
  pObj.polygons.Set(0, s04::glow::IsOn(pObj));
}

void OnUpdate(LevelObject& pObj) {
  if (!s04::beam_target::Update(pObj)) return;
  const bool isOn = s04::glow::IsOn(pObj);
  pObj.polygons.Set(0, isOn);
  if (isOn) PlaySample(pObj, "QvSFX_s4_sc11_panel_activated");
}

void Open(LevelObject& pObj) {
  pObj.Panels().OpenSliding(pObj, pObj.data.String("Solved"));
  PlaySample(pObj, "QvSFX_gen_CloseLook");
  if (!IsCasualMode(pObj) || cm::GetGlobalBoolIndirect(pObj, "VaultPuzzleHintObtained")) return;
  if (pObj.data.Add("ClickCounts", 1) > kClicksBeforeReminder) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1", kReminderDisplayMode);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = s04::beam_target::OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Open>;
}

}  // namespace qv::s04_sc11_panel
