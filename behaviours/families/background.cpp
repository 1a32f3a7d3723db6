/*
 * Runs a level's background from a constant table of exits, look spots and rules. A bare click is
 * matched against the exits first and the look spots second, while a click with a held object
 * skips both and goes to the held rule. The exits also supply the cursor and the defaults for
 * where a held object is released and where the sparkle stays away, so changing an exit's polygons
 * changes those as well. On each update the stage counter, the music and the introduction get
 * their turn, the last two only if the table names them.
 */
#include "behaviours/families/background.h"

#include <string>

#include "behaviours/families/level_intro.h"
#include "behaviours/families/stage_counter.h"

namespace qv::background {
namespace {

// The first matching row wins, so the order of rows matters where their polygons overlap. The
// result points into the table itself and is null if no row matches.
template <class Row>
const Row* RowFor(std::span<const Row> pRows, int pPolyNum) {
  for (const Row& row : pRows) {
    if (row.polygons.Contains(pPolyNum)) return &row;
  }
  return nullptr;
}

PolygonSet ExitPolygons(const Background& pLevel) {
  PolygonSet polygons;
  for (const Exit& exit : pLevel.exits) polygons = polygons | exit.polygons;
  return polygons;
}

void Leave(LevelObject& pObj, const Exit& pExit, int pPolyNum) {
  // With kPolygonPlusOne, a click on polygon 2 uses the keys of index 3.
  cm::LoadNextLevel(pObj, pExit.index == Exit::kPolygonPlusOne ? pPolyNum + 1 : pExit.index, pExit.sample);
  if (pExit.movementSound) PlayOwnSample(pObj, "MovementSound");
  if (pExit.stopsEffect) pObj.Effect().Stop();
}

std::string TextIdOf(const LevelObject& pObj, const Look& pLook, int pNumber) {
  // A text key overrides both numbered forms, so its polygons share one text whatever the number
  // is.
  if (!pLook.textKey.empty()) return pObj.data.String(pLook.textKey);
  if (pLook.textId == Look::TextId::kUnderNumberedKey) return pObj.data.String(Numbered("InfoStr", pNumber));
  return Numbered(pObj.data.String("InfoStr"), pNumber);
}

void Describe(const LevelObject& pObj, const Look& pLook, int pPolyNum) {
  // Polygon 2 with a shift of 1 gets number 3, and its time comes from "InfoTime3" unless a time
  // key is given.
  const int number = pPolyNum + pLook.shift;
  const int ticks = pLook.timeKey.empty() ? pObj.data.Int(Numbered("InfoTime", number)) : pObj.data.Int(pLook.timeKey);
  cm::ShowInfo(pObj, TextOf(pObj, TextIdOf(pObj, pLook, number)), ticks);
}

bool AnswerHeldObject(LevelObject& pObj, const Background& pLevel, int pPolyNum) {
  const PolygonSet released = pLevel.held.released.value_or(ExitPolygons(pLevel));
  // With exits on polygons 0 and 1 and no rule of its own, a click on 1 lets the object go without
  // an answer, and one on 4 is refused and leaves it held. A table that sets only the released
  // polygons gets their complement as the refused ones.
  if (pLevel.held.refused.value_or(~released).Contains(pPolyNum)) cm::ObjDoesNotWork(pObj);
  if (released.Contains(pPolyNum)) ReleaseHeld(pObj);
  return pLevel.held.taken.Contains(pPolyNum);
}

}  // namespace

void OnInit(LevelObject& pObj, const Background& pLevel) {
  if (!pLevel.intro.empty()) level_intro::Reset(pObj);
  if (pLevel.marksStopMusic) pObj.data.Set("StopMusic", true);
  if (pLevel.startsStage) stage_counter::Start(pObj);
  for (const ExitMarker& marker : pLevel.markers) AddExitMarker(pObj, marker);
  for (const Hint& hint : pLevel.hints) pObj.Hints().Add(hint);
}

void OnLoad(LevelObject& pObj, const Background& pLevel) {
  if (!pLevel.intro.empty()) level_intro::Restore(pObj);
}

void OnLevelLoad(LevelObject& pObj, const Background& pLevel) {
  // Entering the level restores the introduction in the same way as loading does.
  OnLoad(pObj, pLevel);
  if (!pLevel.sound.ambience.empty()) ambience::StartUnlessPlaying(pObj, pLevel.sound.ambience);
}

void OnLevelExit(LevelObject& pObj, const Background& pLevel) {
  if (pLevel.sound.fadesAmbience) ambience::FadeOut(pObj);
}

void OnUpdate(LevelObject& pObj, const Background& pLevel) {
  stage_counter::CountDown(pObj);
  if (!pLevel.sound.music.track.empty()) music::Update(pObj, pLevel.sound.music);
  if (!pLevel.intro.empty() && level_intro::FallsDue(pObj)) level_intro::Open(pObj, pLevel.intro);
}

bool OnClick(LevelObject& pObj, const Background& pLevel, std::string_view pName, int pPolyNum) {
  if (!pName.empty()) return AnswerHeldObject(pObj, pLevel, pPolyNum);
  if (const Exit* exit = RowFor(pLevel.exits, pPolyNum)) {
    Leave(pObj, *exit, pPolyNum);
    return true;
  }
  if (const Look* look = RowFor(pLevel.looks, pPolyNum)) {
    Describe(pObj, *look, pPolyNum);
    return true;
  }
  return false;
}

CursorInfo GetCursorInfo(const Background& pLevel, int pPolyNum, std::string_view pName) {
  const Exit* exit = RowFor(pLevel.exits, pPolyNum);
  return Cursor(exit != nullptr && pName.empty() ? exit->cursor : "CURSOR_POINTER");
}

ParticleSystemInfo GetParticleSystemInfo(const LevelObject& pObj, const Background& pLevel, int pPolyNum,
                                         std::string_view pName) {
  const SparkleRule& rule = pLevel.sparkle;
  // Casual mode ignores the normal set altogether, so a table that sets only that one sparkles
  // nowhere in casual mode.
  const PolygonSet sparkling = IsCasualMode(pObj) ? rule.casual : rule.normal.value_or(~ExitPolygons(pLevel));
  return HoverSparkle(sparkling.Contains(pPolyNum) && (rule.whileHolding || pName.empty()));
}

}  // namespace qv::background
