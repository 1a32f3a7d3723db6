// The reflection on a mirror. It lies over the mirror, counts its turns and passes every click on to it.

#include "behaviours/common/common.h"
#include "behaviours/s04/cursors.h"
#include "behaviours/s04/rotating_mirror.h"
#include "behaviours/s04/sunlight.h"

namespace qv::s04_sc11_mirror1_overlay {
namespace {

// Shows a glow chosen by the mirror's position and the colour of the light, and reports whether
// the reflection points the right way. A click makes Follow take the target state from Depart and
// switch the glow at once, without waiting for the turn to end. An odd state means a turn is under
// way, and OnUpdate calls Arrive until the state is even again.
void OnInit(LevelObject& pObj) {
  pObj.state = 0;
  pObj.data.Set("DontAutoStopParticleSystem", true);
  pObj.data.Set("Forward", true);
}

// "OnceActive" stays set after the first active tick, so the reflection can outlast the polygon.
bool IsLit(const LevelObject& pObj) {
  return pObj.data.Bool("OnceActive") && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag01");
}

void ShowReflection(LevelObject& pObj, int pRestingState) {
  // The position picks the data key, and the index of the light then completes the name of the
  // effect found there.
  const std::string& stem = pObj.data.String(Numbered("ParticleSystem", s04::mirror::PositionOf(pRestingState)));
  s04::glow::Start(pObj, Numbered(stem, cm::GetGlobalIntIndirect(pObj, "IndexOfState")));
}

void OnLevelLoad(LevelObject& pObj) {
  if (IsLit(pObj)) {
    ShowReflection(pObj, pObj.state);
  } else {
    s04::glow::Stop(pObj);
  }
}

void OnUpdate(LevelObject& pObj) {
  const bool active = cm::GetGlobalBoolIndirect(pObj, "ActivatePoly");
  pObj.polygons.Set(0, active);
  if (active) pObj.data.Set("OnceActive", true);

  // This comes after the polygon was set from its flag, so that a solved puzzle has the last word
  // in the same tick.
  if (cm::GetGlobalBoolIndirect(pObj, "Solved")) {
    pObj.polygons.DisableAll();
    cm::SetGlobalValIndirect(pObj, "ActivatePoly", false);
  }

  const bool atRest = pObj.state % 2 == 0;
  if (s04::glow::IsOn(pObj)) {
    if (!cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag01")) s04::glow::Stop(pObj);
  } else if (atRest && IsLit(pObj)) {
    ShowReflection(pObj, pObj.state);
  }
  if (!atRest) s04::mirror::Arrive(pObj);
}

// "SetFlag02" holds both a resting state and the name of the flag that reports it.
void Follow(LevelObject& pObj) {
  const int target = s04::mirror::Depart(pObj);
  // In the dark the turn still counts, but the glow and the flags stay as they were.
  if (!IsLit(pObj)) return;
  pObj.Effect().StopAtOnce();
  ShowReflection(pObj, target);
  cm::SetGlobalValIndirect(pObj, "SetFlag01", target == pObj.data.Int("RightReflectState"));
  if (pObj.data.HasInt("SetFlag02")) cm::SetGlobalValIndirect(pObj, "SetFlag02", target == pObj.data.Int("SetFlag02"));
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (pName.empty()) Follow(pObj);
  return false;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = s04::GrabCursorAtRest;
}

}  // namespace qv::s04_sc11_mirror1_overlay
