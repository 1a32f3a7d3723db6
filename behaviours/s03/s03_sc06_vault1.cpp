// The scale's pans, which tip under the first heart and balance under the second.

#include "behaviours/common/common.h"

namespace qv::s03_sc06_vault1 {
namespace {

// Plays one image in two runs, the first to the tipped position and the second on to the balanced
// one. ActivatorFlag starts the first and also tells which pan is loaded, which decides both the
// image and the pan left open for the other heart. A click with that heart starts the second run,
// and its end raises ActivatorFlag1.
enum State { kHidden, kAppearing, kTipping, kTipped, kBalancing, kBalanced };
enum Polygon { kFirstPan, kSecondPan };

constexpr int kTippedCell = 6;
constexpr int kBalancedCell = 13;

// 0 while both pans are empty, else the number of the loaded one, from 1.
int LoadedPan(const LevelObject& pObj) { return cm::GetGlobalIntIndirect(pObj, "ActivatorFlag"); }

void OnInit(LevelObject& pObj) {
  pObj.state = kHidden;
  pObj.cell = 0;
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void Appear(LevelObject& pObj) {
  // Chosen once, before the fade: the image must show the pan that was loaded first, and it stays
  // in use for the balancing as well.
  pObj.smallImage = pObj.bigImage = LoadedPan(pObj) == 1 ? "sc6_scr_vault1" : "sc6_scr_vault2";
  pObj.state = kAppearing;
  FadeIn(pObj, QvFadeAnotherTimeShort);
  pObj.data.Set("LastCell", kTippedCell);
  PlaySample(pObj, "QvSFX_s3_sc6_scale_creak");
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHidden && LoadedPan(pObj) > 0) return Appear(pObj);
  // Holds back the later steps until the fade is over, so they need no test of their own.
  if (IsFading(pObj)) return;

  if (pObj.state == kAppearing) {
    pObj.state = kTipping;
    pObj.drawMode = DrawMode::kFrontFadeMulti;
    cm::NextCellMulti(pObj);
  } else if (pObj.state == kTipping && cm::EndCellMulti(pObj)) {
    pObj.state = kTipped;
    // Opens the pan that is still empty: with pan 1 loaded this is kSecondPan, otherwise
    // kFirstPan.
    pObj.polygons.Enable(LoadedPan(pObj) == 1 ? kSecondPan : kFirstPan);
  } else if (pObj.state == kBalancing && cm::EndCellMulti(pObj)) {
    pObj.state = kBalanced;
    cm::SetGlobalValIndirect(pObj, "ActivatorFlag1", true);
    PlaySample(pObj, "QvSFX_gen_GoodJob");
  }
}

void Balance(LevelObject& pObj, LevelObject& pHeart) {
  UseOn(pHeart, pObj);
  pObj.state = kBalancing;
  // The first run ended at cell 6. The new end has to be in place for the second run, which goes
  // on from there to 13.
  pObj.data.Set("LastCell", kBalancedCell);
  cm::NextCellMulti(pObj);
  pObj.polygons.DisableAll();
  PlaySample(pObj, "QvSFX_s3_sc6_scale_creak");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    if (pPolyNum > kSecondPan) return false;
    cm::GetShowInfo(pObj, pPolyNum == kFirstPan ? "InfoStr1" : "InfoStr2", "InfoTime1");
    return true;
  }
  // Either heart will do, as the one still to come depends on which pan was loaded first.
  if (pName != pObj.data.String("KeyObject1") && pName != pObj.data.String("KeyObject2")) return Refuse(pObj);
  Balance(pObj, *pActorObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorIn<kBalancing>;
}

}  // namespace qv::s03_sc06_vault1
