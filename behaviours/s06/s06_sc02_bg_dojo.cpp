// The dojo. Its bookshelf can be looked at closely from when the brazier burns until the books are in order.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/conditional_exit.h"
#include "behaviours/families/level_intro.h"
#include "behaviours/s06/monastery.h"

namespace qv::s06_sc02_bg_dojo {
namespace {

// Runs the room from the kDojo tables, except for the bookshelf, whose role changes. The tables
// list it as an exit, but until the flag under "SetFlag1" is set, the click, cursor and sparkle
// handlers catch it first and treat it as a look spot. After that they pass it on to the
// background, and OnUpdate adds the marker for the zoom. Once "CheckFlag1" is set, the next level
// load marks the room solved and disables the polygon.
enum State { kUnsolved, kSolved };
enum Polygon { kWayBack, kBookshelf };

// Together with kLooks this divides up the polygons: 0 and 1 are exits, 2 to 7 are look spots, and
// 8 and upwards are exits again.
constexpr Exit kExits[] = {
    {.polygons = Only(kWayBack), .index = 1, .cursor = "CURSOR_BACK", .sample = kFootstepsFloor},
    {.polygons = Only(kBookshelf), .index = 2, .cursor = "CURSOR_ZOOM", .sample = kFootstepsFloor},
    {.polygons = From(8), .index = Exit::kPolygonPlusOne, .sample = kFootstepsFloor},
};
constexpr Look kLooks[] = {{.polygons = Range(2, 7), .textId = Look::TextId::kUnderNumberedKey}};
constexpr ExitMarker kMarkers[] = {{1, "S06_SC2_EXIT_DOJO", "back", kWayBack}};

constexpr Background kDojo{
    .sound = s06::kMonasterySound,
    .exits = kExits,
    .looks = kLooks,
    .held = {.released = kAllPolygons, .refused = From(kBookshelf), .taken = kAllPolygons},
    .sparkle = {.normal = From(2)},
    .markers = kMarkers,
    .marksStopMusic = true,
};

// The brazier sets a flag under the same key when it has warmed up.
bool IsZoomOpen(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "SetFlag1"); }

// Until the zoom opens, the bookshelf is a look spot, and one that sparkles in casual mode too.
bool IsShutZoom(const LevelObject& pObj, int pPolyNum) { return pPolyNum == kBookshelf && !IsZoomOpen(pObj); }

void OnInit(LevelObject& pObj) {
  background::OnInit(pObj, kDojo);
  pObj.state = kUnsolved;
  level_intro::Reset(pObj);
}

// A stay that is too short for the introduction counts towards the next.
void OnLevelLoad(LevelObject& pObj) {
  Working<level_intro::Progress>(pObj).aInfoShown = pObj.data.Bool("aInfoShown");
  background::OnLevelLoad(pObj, kDojo);
  // The state test makes this happen once, since the flag may still be set on later visits.
  if (pObj.state == kUnsolved && cm::GetGlobalBoolIndirect(pObj, "CheckFlag1")) {
    pObj.state = kSolved;
    pObj.polygons.Disable(kBookshelf);
  }
}

void OnUpdate(LevelObject& pObj) {
  // The call is repeated with each update while the flag is set, so it relies on AddOnce not to
  // add a second marker.
  if (IsZoomOpen(pObj)) conditional_exit::AddOnce(pObj, {3, "S06_SC2_ZOOM_DOJO", "zoom", kBookshelf});
  background::OnUpdate(pObj, kDojo);
  s06::UpdateIntro(pObj, "s06_sc02_LEVEL_INFO");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  // A held object goes to the background even over the shut zoom, where the held rules of kDojo
  // deal with it.
  if (!pName.empty() || !IsShutZoom(pObj, pPolyNum)) return background::OnClick(pObj, kDojo, pName, pPolyNum);
  cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  if (IsShutZoom(pObj, pPolyNum)) return Cursor("CURSOR_POINTER");
  return background::GetCursorInfo(kDojo, pPolyNum, pName);
}

ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  // The sparkle range in kDojo starts at polygon 2, so the bookshelf, polygon 1, needs its own
  // answer here.
  if (IsShutZoom(pObj, pPolyNum)) return HoverSparkle(true);
  return background::GetParticleSystemInfo(pObj, kDojo, pPolyNum, pName);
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
