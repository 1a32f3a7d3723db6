// The planar storage in the middle of the stone circle. It watches the holders for the ring of crystals that allows the
// planar spell. The spell raises a blocked portal, a password opens it, and a click on it begins the end of the stage.

#include <string>

#include "behaviours/common/common.h"
#include "behaviours/s05/crystal_holder.h"
#include "behaviours/s05/furniture.h"
#include "behaviours/s05/portal.h"

namespace qv::s05_sc01_scr_planar_storage {
namespace {

enum State { kCounting = 0, kPortalRising = 3, kBlocked, kPortalOpening, kOpen, kEntered };
enum Polygon { kBlockedPortal, kOpenPortal };

constexpr s05::Portal kPortal{.open = "s05_sc01_portal", .blocked = "s05_sc01_portal_blocked"};

void OnInit(LevelObject& pObj) {
  pObj.state = kCounting;
  pObj.cell = 0;
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void OnLevelLoad(LevelObject& pObj) {
  if (!pObj.Effect().IsRunning()) kPortal.Show(pObj);
}

void CountChange(LevelObject& pObj, int pHolder) {
  const std::string holderKey = Numbered("Holder", pHolder);
  const int before = pObj.data.Int(holderKey);
  const int now = cm::GetGlobalIntIndirect(pObj, "CrystalValueInserted");
  const auto change = [&](s05::Element pElement) { return (now == pElement ? 1 : 0) - (before == pElement ? 1 : 0); };

  pObj.data.Set(holderKey, now);
  if (now == s05::kEarth || now == s05::kWater) cm::SetGlobalValIndirect(pObj, "PlanarStorageAppear", false);
  pObj.data.Add("TotalFilled", now == s05::kNoElement ? -1 : 1);
  pObj.data.Add("EarthCrystals", change(s05::kEarth));
  pObj.data.Add("WaterCrystals", change(s05::kWater));
  cm::SetGlobalValIndirect(pObj, "Trigger", 0);
  cm::SetGlobalValIndirect(pObj, "CrystalValueInserted", 0);
  pObj.data.Set("ShouldCheck", true);
}

// True once, when a change has left earth in one half of the ring and water in the other.
bool CheckRing(LevelObject& pObj) {
  CustomData& data = pObj.data;
  if (!data.Bool("ShouldCheck")) return false;
  if (data.Int("TotalFilled") != 6 || data.Int("EarthCrystals") != 3 || data.Int("WaterCrystals") != 3) return false;
  data.Set("ShouldCheck", false);

  // Whichever way the ring is halved, holder 3 lies in a half that begins at holder 1, 2 or 3.
  const auto likeThird = [&](const Key& pHolder) { return data.Int(pHolder) == data.Int("Holder3"); };
  return (likeThird("Holder1") && likeThird("Holder2")) || (likeThird("Holder2") && likeThird("Holder4")) ||
         (likeThird("Holder4") && likeThird("Holder5"));
}

void WatchCircle(LevelObject& pObj) {
  if (const int holder = cm::GetGlobalIntIndirect(pObj, "Trigger"); holder > 0) {
    CountChange(pObj, holder);
  } else if (CheckRing(pObj)) {
    cm::SetGlobalValIndirect(pObj, "PlanarStorageAppear", true);
  } else if (cm::GetGlobalBoolIndirect(pObj, "PlanarStorageSpell")) {
    pObj.state = kPortalRising;
    pObj.Effect().Start(kPortal.blocked);
  }
}

void OpenPortal(LevelObject& pObj) {
  pObj.state = kPortalOpening;
  pObj.polygons.Disable(kBlockedPortal);
  pObj.Effect().Stop();
  pObj.Effect().Start(kPortal.open);
  PlaySample(pObj, "QvSFX_gen_GoodJob");
  cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1", kEventDisplayMode);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kCounting) {
    WatchCircle(pObj);
  } else if (pObj.state == kPortalRising && !IsFading(pObj)) {
    pObj.state = kBlocked;
    pObj.polygons.Enable(kBlockedPortal);
  } else if (pObj.state == kBlocked && cm::GetGlobalBoolIndirect(pObj, "Set_Flag")) {
    OpenPortal(pObj);
  } else if (pObj.state == kPortalOpening && !IsFading(pObj)) {
    pObj.state = kOpen;
    pObj.polygons.Enable(kOpenPortal);
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (!pName.empty()) return Refuse(pObj);
  if (pObj.state == kBlocked) {
    s05::AskPassword(pObj);
  } else if (pObj.state == kOpen) {
    pObj.state = kEntered;
    cm::SetGlobalValIndirect(pObj, "SetFlag1", true);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kOpen>;
}

}  // namespace qv::s05_sc01_scr_planar_storage
