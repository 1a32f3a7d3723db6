// The vault in the fountain: a cover over four knobs, a door that they open, and two objects behind it.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"
#include "behaviours/families/two_objects.h"
#include "behaviours/s03/path.h"

namespace qv::s03_sc001_vault {
namespace {

// The vault moves through its states in the order listed, and each change but one is started by a
// click or by the end of a fade. The exception is kLocked, which waits for the ChestIsOpen flag.
// At each stage reached, OnUpdate publishes the progress in VaultState, on which the knobs and the
// man on the path rely.
enum State { kCovered, kUncovering, kLocked, kOpening, kOpen, kEmptying, kEmpty };
enum Polygon { kCover, kContent };

void OnInit(LevelObject& pObj) {
  pObj.state = kCovered;
  pObj.data.Set("HintAlreadyShown", true);
}

void LiftCover(LevelObject& pObj) {
  pObj.state = kUncovering;
  // The vault takes no clicks from here until OnUpdate enables kContent on reaching kOpen.
  pObj.polygons.DisableAll();
  FadeIn(pObj, QvFadeAnotherTimeLong);
  PlaySample(pObj, pObj.data.String("CoverOpenId"));
  cm::SetGlobalValIndirect(pObj, "StartParticleSystem", true);
}

void OpenDoor(LevelObject& pObj) {
  pObj.state = kOpening;
  pObj.data.Set("HintAlreadyShown", false);
  FadeToNextCell(pObj);
  PlaySample(pObj, pObj.data.String("VaultOpenId"));
  pObj.Hints().Retire("QV_S03_SC1_HINT2");
  pObj.Achievements().CheckGotThemAll(pObj);
  pObj.Effect().Start(pObj.data.String("ParticleSystem1"));
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kLocked) {
    if (cm::GetGlobalBoolIndirect(pObj, "ChestIsOpen")) OpenDoor(pObj);
    // A locked vault must not reach the fade check below, which would move the state on without
    // the lock being solved.
    return;
  }
  if (!AdvanceAfterFade(pObj)) return;

  // AdvanceAfterFade has already changed the state, so these tests see the state just entered:
  // kUncovering has become kLocked by now.
  if (pObj.state == kLocked) {
    cm::SetGlobalValIndirect(pObj, "VaultState", s03::kVaultUncovered);
    ++pObj.cell;
    pObj.drawMode = DrawMode::kSeparateImages;
  } else if (pObj.state == kOpen) {
    cm::SetGlobalValIndirect(pObj, "VaultState", s03::kVaultOpened);
    pObj.polygons.Enable(kContent);
  } else {
    // What remains is kEmptying turned into kEmpty.
    cm::SetGlobalValIndirect(pObj, "VaultState", s03::kVaultEmptied);
  }
}

void Empty(LevelObject& pObj, int pX, int pY) {
  const auto giveFirst = [&] { return cm::SpawnObjectMouse(pObj, 0, pX, pY, "SpawnObject"); };
  const auto giveSecond = [&] { return cm::SpawnObjectMouse(pObj, 0, pX, pY, "SpawnObject1"); };
  // If the objects cannot be handed over, the state stays kOpen and the player can click again.
  if (!GiveTwoObjects(pObj, giveFirst, giveSecond)) return;
  pObj.state = kEmptying;
  cm::SetGlobalValIndirect(pObj, "VaultObjectsPicked", true);
  ShowEmptied(pObj);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int pX, int pY) {
  if (!pName.empty()) return Refuse(pObj);
  if (pObj.state == kCovered) {
    LiftCover(pObj);
  } else if (pObj.state == kOpen) {
    Empty(pObj, pX, pY);
  }
  // Bare clicks in the other states are swallowed without effect.
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kOpen>;
}

}  // namespace qv::s03_sc001_vault
