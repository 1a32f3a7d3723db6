// The beam that runs over the mirrors. One particle system stands for each path and colour.

#include <cstdint>
#include <string>

#include "behaviours/common/common.h"
#include "behaviours/s04/cursors.h"
#include "behaviours/s04/sunlight.h"

namespace qv::s04_sc11_particles {
namespace {

enum State { kShining, kEnded };

struct Beam {
  std::int64_t path = 0;
  int colour = 0;

  friend bool operator==(const Beam&, const Beam&) = default;
};
constexpr Beam kOnNumbers{3, s04::kWhiteLight};
constexpr Beam kOnPanel{7, s04::kYellowLight};
constexpr int kPastMissingMirror = 8;

void OnInit(LevelObject& pObj) { pObj.data.Set("DontAutoStopParticleSystem", true); }

// From its third position each mirror sends the light on to the next, whose positions continue the count.
Beam Trace(const LevelObject& pObj) {
  Beam beam{cm::GetGlobalIntIndirect(pObj, "Flag1"), cm::GetGlobalIntIndirect(pObj, "IndexOfState")};
  if (beam.path > 2) beam.path = beam.path + cm::GetGlobalIntIndirect(pObj, "Flag2") - 1;
  if (beam.path > 4) {
    beam.path = cm::GetGlobalBoolIndirect(pObj, "MirrorPlaced")
                    ? beam.path + cm::GetGlobalIntIndirect(pObj, "Flag3") - 1
                    : kPastMissingMirror;
  }
  return beam;
}

void Show(LevelObject& pObj, Beam pBeam) {
  Working<Beam>(pObj) = pBeam;
  cm::SetGlobalValIndirect(pObj, "NumbersActive", pBeam == kOnNumbers);
  cm::SetGlobalValIndirect(pObj, "PanelActive", pBeam == kOnPanel);
  pObj.Effect().Start(Numbered(std::to_string(pBeam.path), pBeam.colour));
}

bool HasLight(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag01"); }

// Every entry works the beam out anew, whatever the state: a solved room, loaded again, shows it and lights the panel.
void OnLevelLoad(LevelObject& pObj) {
  if (HasLight(pObj)) {
    Show(pObj, Trace(pObj));
  } else {
    pObj.Effect().StopAtOnce();
  }
}

void OnUpdate(LevelObject& pObj) {
  if (cm::TakeGlobalBoolIndirect(pObj, "ChangeParticle")) {
    if (HasLight(pObj)) {
      const Beam beam = Trace(pObj);
      if (beam == Working<Beam>(pObj)) return;
      pObj.Effect().StopAtOnce();
      Show(pObj, beam);
    }
  }
  if (pObj.state == kShining && cm::GetGlobalBoolIndirect(pObj, "Solved")) {
    cm::SetGlobalValIndirect(pObj, "PanelActive", false);
    pObj.Effect().StopAtOnce();
    pObj.state = kEnded;
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.GetCursorInfo = s04::GrabCursorAtRest;
}

}  // namespace qv::s04_sc11_particles
