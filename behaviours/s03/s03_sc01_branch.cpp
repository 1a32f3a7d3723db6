// The branch in the clearance. After "RepeatHits" cuts with the knife, one more gives the piece that mends the shovel.

#include "behaviours/common/common.h"

namespace qv::s03_sc01_branch {
namespace {

// Clicks with the knife lead to Cut, which counts them in "HitsNumber" until the count reaches
// "RepeatHits" and then spawns the piece and starts the fall. From there OnUpdate carries the
// state from kFalling to kCut when the fade is over. A bare click just gives a description and
// changes nothing.
enum State { kWhole, kFalling, kCut };

constexpr int kFallTicks = 50;
constexpr cm::TimedSparkle kSparkle{.firstWait = 600,
                                    .interval = 30,
                                    .system = "s03_sc2_branch_hint",
                                    .startedKey = "StartShowingHint",
                                    .lastTimeKey = "aPrevTime"};

void OnInit(LevelObject& pObj) {
  pObj.state = kWhole;
  pObj.data.Set("DontAutoStopParticleSystem", true);
  pObj.data.Set("HintAlreadyShown", true);
}

void OnUpdate(LevelObject& pObj) {
  cm::HintSparkle(pObj, pObj.state == kWhole, kSparkle);
  AdvanceAfterFade(pObj);
}

void CountCut(LevelObject& pObj) {
  if (pObj.data.Add("HitsNumber", 1) == 1) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  }
}

void Fall(LevelObject& pObj) {
  FadeToNextCell(pObj, kFallTicks);
  pObj.state = kFalling;
  // With its polygons off, the branch takes no more cuts while it falls, so a second piece cannot
  // be spawned.
  pObj.polygons.DisableAll();
  ReleaseHeld(pObj);
  pObj.Hints().Retire("QV_S03_SC2_HINT1");
}

void Cut(LevelObject& pObj) {
  pObj.data.Set("KeyObject1HintShown", true);
  // With "RepeatHits" at 3, the cuts that find 0, 1 and 2 are counted, and the fourth finds 3 and
  // goes on to the spawn.
  if (pObj.data.Int("HitsNumber") < pObj.data.Int("RepeatHits")) {
    CountCut(pObj);
  } else {
    // If nothing could be spawned, the branch stays whole and the count stays as it is, so the
    // next cut tries again.
    if (!SpawnHere(pObj)) return;
    Fall(pObj);
  }
  // The effect of an earlier cut may still be running, so it is stopped first and each cut gets a
  // fresh burst.
  pObj.Effect().StopAtOnce();
  pObj.Effect().Start(pObj.data.String("ParticleSystemName_01"));
  PlaySample(pObj, "QvSFX_s3_sc1_knife_cuts_wood");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (pName.empty()) {
    cm::GetShowInfo(pObj, "InfoStr0", "InfoTime0");
    return true;
  }
  if (pName != pObj.data.String("KeyObject1")) return Refuse(pObj);
  Cut(pObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s03_sc01_branch
