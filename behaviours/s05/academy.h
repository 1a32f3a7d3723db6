#pragma once

// What the levels of the academy have in common.

#include <string_view>

#include "behaviours/common/common.h"
#include "behaviours/families/ambience.h"
#include "behaviours/families/background.h"

namespace qv::s05 {

inline constexpr std::string_view kOutdoorAmbience = "Ambient_InTheJungleFX";
inline constexpr std::string_view kIndoorAmbience = "Ambient_VelmontAcademyInteriorFX";

// The keeper's chamber, the gallery and the corridor.
inline constexpr LevelSound kQuietRoomSound{.ambience = kIndoorAmbience,
                                            .music = {.track = "Ambient_VelmontAcademyInteriorTexture"}};
// The wizard room and the store room.
inline constexpr LevelSound kMagicRoomSound{.ambience = kIndoorAmbience, .music = {.track = "Suspense1"}};

// In the stone circle, and from the gallery on, polygon 0 is the way back.
inline constexpr Exit kWayBack{.polygons = Only(0), .cursor = "CURSOR_BACK", .movementSound = true};
inline constexpr Exit kOnlyWayBack[] = {kWayBack};

// From the gallery on, a held object is let go anywhere. Off the way back it is refused first.
inline constexpr HeldRule kHeldInInnerRoom{.released = kAllPolygons, .refused = From(1), .taken = From(1)};

// Polygons 1 to `pLast` show the text under their own number, all for the same time.
constexpr Look LooksUpTo(int pLast) {
  return {.polygons = Range(1, pLast), .textId = Look::TextId::kUnderNumberedKey, .timeKey = "InfoTime1"};
}

// An OnClick for a room that takes a bare click also on a polygon that does nothing.
template <const Background& kLevel>
bool OnClickTakingAllBare(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  return background::OnClick(pObj, kLevel, pName, pPolyNum) || pName.empty();
}

// The entrance and the keeper's chamber have two exits. Polygon 0 of each leads to the other, and so to another
// ambience.
inline constexpr PolygonSet kThresholdExits = Only(0, 1);
inline constexpr HeldRule kHeldAtThreshold{
    .released = kAllPolygons, .refused = ~kThresholdExits, .taken = kAllPolygons};

template <const Background& kLevel>
bool OnClickAtThreshold(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (pName.empty() && kThresholdExits.Contains(pPolyNum)) pObj.data.Set("DoFadeAmbient", pPolyNum);
  return background::OnClick(pObj, kLevel, pName, pPolyNum);
}

inline void FadeAmbienceAtThreshold(LevelObject& pObj) {
  if (pObj.data.Int("DoFadeAmbient") == 0) ambience::FadeOut(pObj);
}

// A hint about a carried object, its first target. It holds only while that object is in the bar, and until the flag
// behind "HintDisabled" says that the step is done. The background retires it whenever its level is left.
inline bool IsBarHintDue(const LevelObject& pObj, const Hint& pHint) {
  return !cm::GetGlobalBoolIndirect(pObj, "HintDisabled") && IsInBar(pObj, pHint.first.object);
}

}  // namespace qv::s05
