// The library's ghost, which is only a particle effect. It comes when all three rooms burn, has a talk for the solved
// story and one for the opened racks, and leaves when every torch is out and the small room is shut.

#include "behaviours/common/common.h"
#include "behaviours/s03/library.h"

namespace qv::s03_sc04_ghost {
namespace {

enum State {
  kAbsent,
  kArriving,
  kPresent,
  kFirstTalkDue,
  kFirstTalkHeld,
  kSecondTalkDue,
  kSecondTalkHeld,
  kVanishing = 10,
  kGone
};

bool IsPresent(const LevelObject& pObj) { return pObj.state >= kPresent && pObj.state <= kSecondTalkHeld; }
void Shimmer(LevelObject& pObj) { pObj.Effect().Start("s03_sc5_ghost_effect"); }

void OnInit(LevelObject& pObj) {
  pObj.state = kAbsent;
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void LeaveUnseen(LevelObject& pObj) {
  pObj.state = kGone;
  pObj.polygons.Disable(0);
  pObj.Effect().StopAtOnce();
  cm::SetGlobalValIndirect(pObj, "GhostVanished", true);
}

// A level change or a load has lost its effect. It shows itself again, also when the player left in the very tick of
// its arrival.
void OnLevelLoad(LevelObject& pObj) {
  if (IsPresent(pObj) && s03::library::IsDarkAndShut(pObj)) {
    LeaveUnseen(pObj);
  } else if ((pObj.state == kArriving || IsPresent(pObj)) && pObj.data.Bool("ShowGhost") &&
             !pObj.Effect().IsRunning()) {
    Shimmer(pObj);
  }
}

void FollowStory(LevelObject& pObj) {
  switch (pObj.state) {
    case kAbsent:
      if (s03::library::TorchSum(pObj) != s03::library::kAllRoomsLit) break;
      pObj.state = kArriving;
      pObj.data.Set("ShowGhost", true);
      Shimmer(pObj);
      break;
    case kArriving:
      cm::SetGlobalValIndirect(pObj, "GhostAppeared", true);
      pObj.state = kPresent;
      pObj.polygons.Enable(0);
      break;
    case kPresent:
      if (cm::GetGlobalBoolIndirect(pObj, "SmallRoomPuzzleSolved")) pObj.state = kFirstTalkDue;
      break;
    case kFirstTalkDue:
    case kFirstTalkHeld:
      if (s03::library::AreBothRacksAside(pObj)) pObj.state = kSecondTalkDue;
      break;
    case kVanishing:
      cm::SetGlobalValIndirect(pObj, "GhostVanished", true);
      pObj.state = kGone;
      pObj.discovered = false;
      PlaySample(pObj, "QvSFX_gen_GoodJob");
      break;
    default:
      break;
  }
}

void Vanish(LevelObject& pObj) {
  pObj.polygons.Disable(0);
  pObj.state = kVanishing;
  pObj.Effect().Stop();
  pObj.data.Set("ShowGhost", false);
  pObj.Effect().Start(pObj.data.String("ParticleSystemName1"));
  PlaySample(pObj, "QvSFX_s3_sc5_ghost_disappears");
  cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2", kEventDisplayMode);
}

void OnUpdate(LevelObject& pObj) {
  FollowStory(pObj);
  if (IsPresent(pObj) && s03::library::IsDarkAndShut(pObj)) Vanish(pObj);
}

void Touch(LevelObject& pObj) {
  if (pObj.state == kFirstTalkDue) {
    Converse(pObj, "ShowDialogId0");
    pObj.state = kFirstTalkHeld;
  } else if (pObj.state == kSecondTalkDue) {
    Converse(pObj, "ShowDialogId1");
    pObj.state = kSecondTalkHeld;
  } else if (pObj.state > kSecondTalkDue) {
    Converse(pObj, "ShowDialogId2");
  } else {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
}

}  // namespace qv::s03_sc04_ghost
