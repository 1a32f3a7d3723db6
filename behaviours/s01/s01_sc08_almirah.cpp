// The almirah in close-up. Nothing gets past its magic lock, but without its hinges the door falls off, and five
// shelves give ingredients without end.

#include "behaviours/common/common.h"
#include "behaviours/families/music.h"
#include "behaviours/s01/hinges.h"

namespace qv::s01_sc08_almirah {
namespace {

// Keeps the door shut until all hinges are off, then drops it and opens the shelves to clicks.
// OnUpdate polls the hinges, calls FallOpen once, and enables the shelves when the fade is over.
// OnClick sends bare clicks to Touch and objects used on the lock to Repel.
enum State { kShut, kFallingOpen, kOpen };
// The shelves are polygons 2 to 6, and the same number picks the SpawnObject key in Touch, so
// renumbering them also changes what they give.
enum Polygon { kLock, kDoor, kFirstShelf, kLastShelf = 6, kDustPoint = 8 };

// Hints count from 0 but shelves from 2, so shelf 4 gets number 2. FallOpen adds and Touch retires
// by this name, so both must build it here.
std::string HintOf(int pShelf) { return Numbered("QV_S01_SC8_HINT0", pShelf - kFirstShelf); }

void OnInit(LevelObject& pObj) {
  pObj.state = kShut;
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void FallOpen(LevelObject& pObj) {
  pObj.state = kFallingOpen;
  // Lock and door stop taking clicks at once, while the shelves have to wait for OnUpdate to see
  // the end of the fade.
  pObj.polygons.Disable(kLock);
  pObj.polygons.Disable(kDoor);
  for (int shelf = kFirstShelf; shelf <= kLastShelf; ++shelf) {
    pObj.Hints().Add({HintOf(shelf), 8, {"sc8_scr_almirah_zoomed", shelf}});
  }
  FadeToNextCell(pObj);
  pObj.Effect().Start(pObj.data.String("ParticleSystem"), kDustPoint);
  PlaySample(pObj, "QvSFX_gen_GoodJob");
  PlaySample(pObj, "QvSFX_s1_sc8_door_falls");
  music::PlayUnlessPlaying(pObj, "MysterySuspense1");
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kShut && s01::AreAllHingesOff(pObj)) {
    FallOpen(pObj);
  } else if (AdvanceAfterFade(pObj)) {
    for (int shelf = kFirstShelf; shelf <= kLastShelf; ++shelf) pObj.polygons.Enable(shelf);
  }
}

void FlashLock(LevelObject& pObj, const Key& pTextKey, const Key& pTimeKey) {
  cm::GetShowInfo(pObj, pTextKey, pTimeKey);
  pObj.Effect().Start("s01_sc8_magical_lock_effect");
}

void Touch(LevelObject& pObj, int pPolyNum, int pX, int pY) {
  if (pPolyNum == kLock) {
    FlashLock(pObj, "InfoStr1", "InfoTime1");
  } else if (pPolyNum == kDoor && IsCasualMode(pObj)) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  } else if (pPolyNum == kDoor) {
    cm::GetShowInfo(pObj, "InfoStr3", "InfoTime3");
  } else if (pPolyNum >= kFirstShelf && pPolyNum <= kLastShelf &&
             cm::SpawnObjectMouse(pObj, 0, pX, pY, Numbered("SpawnObject", pPolyNum))) {
    // Reached only if the ingredient was spawned; after a failure the hint still points at the
    // shelf.
    pObj.Hints().Retire(HintOf(pPolyNum));
  }
}

void Repel(LevelObject& pObj, std::string_view pName) {
  // The screwdriver gets a text of its own and is not released here, unlike any other object.
  if (pName == pObj.data.String("ScrewDriver")) {
    FlashLock(pObj, "InfoStr5", "InfoTime5");
  } else {
    FlashLock(pObj, "InfoStr1", "InfoTime1");
    ReleaseHeld(pObj);
  }
  PlaySample(pObj, "QvSFX_s1_sc8_magic_protection");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int pX, int pY) {
  if (pName.empty()) {
    Touch(pObj, pPolyNum, pX, pY);
  } else if (pPolyNum == kLock) {
    Repel(pObj, pName);
  } else if (pName == pObj.data.String("ScrewDriver")) {
    cm::GetShowInfo(pObj, "InfoStr4", "InfoTime4");
  } else {
    return Refuse(pObj);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetParticleSystemInfo = SparkleExceptOver<kDoor>;
}

}  // namespace qv::s01_sc08_almirah
