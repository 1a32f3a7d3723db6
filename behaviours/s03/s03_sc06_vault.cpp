// The scale behind the racks. It takes the first heart, each on its own pan, and leaves the rest to the pans'
// animation.

#include "behaviours/common/common.h"
#include "behaviours/s03/library.h"

namespace qv::s03_sc06_vault {
namespace {

// Appears once both racks are aside, in the cell that suits the light, and takes one heart on the
// pan meant for it. Weigh then writes the number of that pan to ActivatorFlag and closes the
// polygons, so the scale takes no second heart here. OnUpdate deals only with the appearance and
// the light, OnClick only with the hearts.
enum State { kHidden, kAppearing, kAwaitingDark, kSettled };
enum Polygon { kFirstPan, kSecondPan, kStand };
enum Cell { kLit, kDark };

int LightingCell(const LevelObject& pObj) { return s03::library::IsAboveTrigger(pObj) ? kLit : kDark; }

void OnInit(LevelObject& pObj) {
  pObj.state = kHidden;
  pObj.cell = kLit;
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void Appear(LevelObject& pObj) {
  pObj.state = kAppearing;
  // The polygons open as the fade begins, so a heart can be laid down before the scale has fully
  // appeared.
  for (const int polygon : {kFirstPan, kSecondPan, kStand}) pObj.polygons.Enable(polygon);
  pObj.cell = LightingCell(pObj);
  FadeIn(pObj, QvFadeAnotherTimeShort);
  pObj.Effect().Start("s03_sc1_vault_door_slides");
  PlaySample(pObj, "QvSFX_s1_sc0_golem_turned");
  // The map is optional here: if the stage has no such object, the scale appears without using it.
  if (LevelObject* map = pObj.Stage().FindObject("Sc7_inv_map")) UseOn(*map, pObj);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHidden) {
    if (s03::library::AreBothRacksAside(pObj)) Appear(pObj);
    cm::SetGlobalValIndirect(pObj, "SceneChange1", false);  // it reads the light afresh as it appears
  } else if (pObj.state == kAppearing && !IsFading(pObj)) {
    // Only a scale that appeared lit goes on to wait for a change of light, and it follows just
    // one. One that appeared dark is settled at once.
    pObj.state = pObj.cell == kDark ? kSettled : kAwaitingDark;
    pObj.drawMode = DrawMode::kFrontFadeMulti;
  } else if (pObj.state == kAwaitingDark && cm::TakeGlobalBoolIndirect(pObj, "SceneChange1")) {
    pObj.state = kSettled;
    FadeToCell(pObj, LightingCell(pObj));
  }
}

void Weigh(LevelObject& pObj, LevelObject& pHeart, Polygon pItsPan, int pPolyNum) {
  // The stand counts as a wrong place too. The heart is let go and neither the flag nor the
  // polygons change, so the player can try again.
  if (pPolyNum != pItsPan) {
    cm::GetShowInfo(pObj, "InfoStr3", "InfoTime1");
    ReleaseHeld(pObj);
    return PlaySample(pObj, "QvSFX_gen_DoesNotWork");
  }
  UseOn(pHeart, pObj);
  if (pItsPan == kFirstPan) {
    pObj.data.Set("KeyObject1HintShown", true);
    pObj.data.Set("KeyObject2HintShown", true);
  }
  // Pans are counted from 0 but the flag from 1, because 0 means that both are empty: kFirstPan
  // gives 1 and kSecondPan gives 2.
  cm::SetGlobalValIndirect(pObj, "ActivatorFlag", pItsPan + 1);
  pObj.polygons.DisableAll();
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    ShowByMode(pObj, {"InfoStr1", "InfoTime1"}, {"InfoStr2", "InfoTime1"});
  } else if (pName == pObj.data.String("KeyObject1")) {
    Weigh(pObj, *pActorObj, kFirstPan, pPolyNum);
  } else if (pName == pObj.data.String("KeyObject2")) {
    Weigh(pObj, *pActorObj, kSecondPan, pPolyNum);
  } else {
    RefuseAndRelease(pObj);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetParticleSystemInfo = SparkleExceptOver<kStand>;
}

}  // namespace qv::s03_sc06_vault
