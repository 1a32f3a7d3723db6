// The dojo. Its bookshelf can be looked at closely from when the brazier burns until the books are in order.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/conditional_exit.h"
#include "behaviours/families/level_intro.h"
#include "behaviours/s06/monastery.h"

namespace qv::s06_sc02_bg_dojo {
namespace {

enum State { kUnsolved, kSolved };
enum Polygon { kWayBack, kBookshelf };

constexpr PolygonSet kLookSpots = Range(2, 7);

constexpr Look kLooks[] = {{.polygons = kLookSpots | Only(kBookshelf), .textId = Look::TextId::kUnderNumberedKey}};
constexpr ExitMarker kMarkers[] = {{1, "S06_SC2_EXIT_DOJO", "back", kWayBack}};

constexpr Background kDojo{
    .sound = s06::kMonasterySound,
    .looks = kLooks,
    .held = {.released = kAllPolygons, .refused = From(kBookshelf), .taken = kAllPolygons},
    .markers = kMarkers,
    .marksStopMusic = true,
};

bool IsZoomOpen(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "SetFlag1"); }

void OnInit(LevelObject& pObj) {
  background::OnInit(pObj, kDojo);
  pObj.state = kUnsolved;
  level_intro::Reset(pObj);
}

// A stay that is too short for the introduction counts towards the next.
void OnLevelLoad(LevelObject& pObj) {
  Working<level_intro::Progress>(pObj).aInfoShown = pObj.data.Bool("aInfoShown");
  background::OnLevelLoad(pObj, kDojo);
  if (pObj.state == kUnsolved && cm::GetGlobalBoolIndirect(pObj, "CheckFlag1")) {
    pObj.state = kSolved;
    pObj.polygons.Disable(kBookshelf);
  }
}

void OnUpdate(LevelObject& pObj) {
  if (IsZoomOpen(pObj)) conditional_exit::AddOnce(pObj, {3, "S06_SC2_ZOOM_DOJO", "zoom", kBookshelf});
  background::OnUpdate(pObj, kDojo);
  s06::UpdateIntro(pObj, "s06_sc02_LEVEL_INFO");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  const bool looks = pPolyNum == kBookshelf ? !IsZoomOpen(pObj) : kLookSpots.Contains(pPolyNum);
  if (looks || !pName.empty()) return background::OnClick(pObj, kDojo, pName, pPolyNum);
  cm::LoadNextLevel(pObj, pPolyNum + 1, kFootstepsFloor);
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  if (pPolyNum == kWayBack) return CursorIf(pName.empty(), "CURSOR_BACK");
  return CursorIf(pPolyNum == kBookshelf && pName.empty() && IsZoomOpen(pObj), "CURSOR_ZOOM");
}

ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int pPolyNum, std::string_view) {
  if (pPolyNum == kBookshelf) return HoverSparkle(!IsZoomOpen(pObj));
  return HoverSparkle(pPolyNum != kWayBack && !IsCasualMode(pObj));
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kDojo>(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLoad = level_intro::Restore;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = GetParticleSystemInfo;
}

}  // namespace qv::s06_sc02_bg_dojo
