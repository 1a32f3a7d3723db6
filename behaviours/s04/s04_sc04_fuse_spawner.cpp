// A slot in the fuse box. The mended fuse in any slot powers the house, and taking a fuse out of any cuts the power.

#include "behaviours/common/common.h"
#include "behaviours/s04/fuse_box.h"

namespace qv::s04_sc04_fuse_spawner {
namespace {

namespace fuse_box = s04::fuse_box;

enum State { kSettling = fuse_box::kShown, kHoldingFuse, kEmpty };
enum Cell { kWithoutFuse, kWithFuse };

void OnInit(LevelObject& pObj) {
  pObj.state = fuse_box::kHidden;
  pObj.cell = pObj.data.Int("InitialState");
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state < kSettling) {
    if (fuse_box::Appear(pObj)) pObj.polygons.Enable(0);
  } else if (pObj.state == kSettling && !IsFading(pObj)) {
    pObj.state = pObj.cell == kWithFuse ? kHoldingFuse : kEmpty;
  }
}

void TakeFuse(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  cm::SetGlobalValIndirect(pObj, "ElectricityActive", false);
  pObj.state = kSettling;
  FadeToCell(pObj, kWithoutFuse);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

void SwitchPowerOn(const LevelObject& pObj) {
  cm::SetGlobalValIndirect(pObj, "ElectricityActive", true);
  if (pObj.name != "sc04_scr_fuse_spawner3") return;
  pObj.Hints().Retire("QV_S04_SC4_HINT3");
  cm::SetGlobalValIndirect(pObj, "HintDisabled", true);
}

// For a player who has oiled the bed's unit and so is looking for the power. The level data spells the alias so.
void CommentOnBurntFuse(const LevelObject& pObj) {
  if (cm::GetGlobalIntIndirect(pObj, "FuseAttemts") > pObj.data.Int("MaxAttempts")) {
    if (IsCasualMode(pObj)) cm::GetShowInfo(pObj, "InfoStr2", "InfoTime1");
    return;
  }
  if (IsCasualMode(pObj)) cm::MaybeLater(pObj, {.sample = false});
  cm::AddGlobalIntIndirect(pObj, "FuseAttemts", 1);
}

void InsertFuse(LevelObject& pObj, LevelObject& pFuse) {
  pObj.state = kSettling;
  UseOn(pFuse, pObj);
  FadeToCell(pObj, kWithFuse);
  if (cm::GetGlobalBoolIndirect(pObj, "FuseRepaired")) {
    SwitchPowerOn(pObj);
  } else if (cm::GetGlobalBoolIndirect(pObj, "OilInserted")) {
    CommentOnBurntFuse(pObj);
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (!pName.empty()) {
    if (pName != pObj.data.String("KeyObject") || pObj.state != kEmpty) return Refuse(pObj);
    InsertFuse(pObj, *pActorObj);
  } else if (pObj.state == kHoldingFuse) {
    TakeFuse(pObj);
  } else {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kHoldingFuse>;
}

}  // namespace qv::s04_sc04_fuse_spawner
