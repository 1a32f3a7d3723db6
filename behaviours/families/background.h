#pragma once

// The background of a level. Its polygons are the level's exits and look spots; it announces the exits and the first
// hints, keeps the ambience and the music going, and counts the stage's time down.
//
// A member is a table. One that does more replaces a callback with its own, which calls the function of the same name
// here for the usual part.

#include <optional>
#include <span>

#include "behaviours/common/common.h"
#include "behaviours/families/ambience.h"
#include "behaviours/families/music.h"
#include "behaviours/families/polygon_set.h"

namespace qv {

inline constexpr std::string_view kFootstepsFloor = "QvSFX_s0_sc1_FootstepsFloor";

struct LevelSound {
  std::string_view ambience = {};  // started on entry when none plays; "" for none
  Music music = {};
  bool fadesAmbience = false;  // whenever the level is left
};

// A bare click leaves the level, and then does what the other fields ask for, in their order.
struct Exit {
  static constexpr int kPolygonPlusOne = -1;  // as the index: one above the polygon that was clicked

  PolygonSet polygons;
  int index = 1;                               // of "NextLevel%d", "NextStage%d" and "ZoomSwitch%d"
  std::string_view cursor = "CURSOR_POINTER";  // while nothing is held
  std::string_view sample = {};
  bool movementSound = false;  // plays "MovementSound" if the key exists
  bool stopsEffect = false;
};

// A bare click shows a description. A polygon's text number is its own number plus the shift.
struct Look {
  enum class TextId {
    kPrefixAndNumber,   // the string under "InfoStr", followed by the text number
    kUnderNumberedKey,  // the string under "InfoStr%d"
  };

  PolygonSet polygons;
  int shift = 0;
  TextId textId = TextId::kPrefixAndNumber;
  std::string_view textKey = {};  // if given, this key holds the text id of all these polygons
  std::string_view timeKey = {};  // if given, it takes the place of "InfoTime%d"
};

// What a click with a held object does. Where it is both refused and released, the refusal comes first.
struct HeldRule {
  std::optional<PolygonSet> released = {};  // unless given, the exits
  std::optional<PolygonSet> refused = {};   // unless given, wherever it is not released
  PolygonSet taken = kNoPolygon;
};

// Where the hover sparkle shows.
struct SparkleRule {
  std::optional<PolygonSet> normal = {};  // unless given, everywhere but on the exits
  PolygonSet casual = kNoPolygon;
  bool whileHolding = true;
};
inline constexpr SparkleRule kNeverSparkles{.normal = kNoPolygon};
constexpr SparkleRule SparklesInBothModes(PolygonSet pPolygons) { return {.normal = pPolygons, .casual = pPolygons}; }

struct Background {
  LevelSound sound;
  std::span<const Exit> exits = {};
  std::span<const Look> looks = {};
  HeldRule held = {};
  SparkleRule sparkle = {};

  // On the first entry.
  std::span<const ExitMarker> markers = {};
  std::span<const Hint> hints = {};
  bool startsStage = false;     // sets the stage counter
  bool marksStopMusic = false;  // sets its own "StopMusic", which no behaviour reads

  std::string_view intro = {};  // the text id of a plain introduction
};

// An exit that plays the level's own "MovementSound".
constexpr Exit Way(PolygonSet pPolygons, std::string_view pCursor = "CURSOR_POINTER",
                   int pIndex = Exit::kPolygonPlusOne) {
  return {.polygons = pPolygons, .index = pIndex, .cursor = pCursor, .movementSound = true};
}

// Look spots that share one text.
constexpr Look Sight(PolygonSet pPolygons, std::string_view pTextKey, std::string_view pTimeKey) {
  return {.polygons = pPolygons, .textKey = pTextKey, .timeKey = pTimeKey};
}

// The way out of a close-up level. Such a background has one "back" marker and kNeverSparkles.
constexpr Exit BackFromCloseUp(PolygonSet pPolygons) {
  return {.polygons = pPolygons, .cursor = "CURSOR_BACK", .stopsEffect = true};
}

namespace background {

void OnInit(LevelObject& pObj, const Background& pLevel);
void OnLoad(LevelObject& pObj, const Background& pLevel);
void OnLevelLoad(LevelObject& pObj, const Background& pLevel);
void OnLevelExit(LevelObject& pObj, const Background& pLevel);
// The stage counter, the music, the introduction.
void OnUpdate(LevelObject& pObj, const Background& pLevel);
// A bare click on a polygon that is neither an exit nor a look spot is not taken.
bool OnClick(LevelObject& pObj, const Background& pLevel, std::string_view pName, int pPolyNum);
CursorInfo GetCursorInfo(const Background& pLevel, int pPolyNum, std::string_view pName);
ParticleSystemInfo GetParticleSystemInfo(const LevelObject& pObj, const Background& pLevel, int pPolyNum,
                                         std::string_view pName);

// cm::SetupTable, then all of the above.
template <const Background& kLevel>
void Setup(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = [](LevelObject& pObj) { OnInit(pObj, kLevel); };
  pTable.OnLoad = [](LevelObject& pObj) { OnLoad(pObj, kLevel); };
  pTable.OnLevelLoad = [](LevelObject& pObj) { OnLevelLoad(pObj, kLevel); };
  pTable.OnLevelExit = [](LevelObject& pObj) { OnLevelExit(pObj, kLevel); };
  pTable.OnUpdate = [](LevelObject& pObj) { OnUpdate(pObj, kLevel); };
  pTable.OnClick = [](LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
    return OnClick(pObj, kLevel, pName, pPolyNum);
  };
  pTable.GetCursorInfo = [](LevelObject&, int pPolyNum, std::string_view pName) {
    return GetCursorInfo(kLevel, pPolyNum, pName);
  };
  pTable.GetParticleSystemInfo = [](LevelObject& pObj, int pPolyNum, std::string_view pName) {
    return GetParticleSystemInfo(pObj, kLevel, pPolyNum, pName);
  };
}

}  // namespace background
}  // namespace qv
