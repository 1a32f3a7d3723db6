// One row of the bookshelf, from which one book at a time can be pulled. Polygon n is book n + 1, and cell n shows book
// n out.

#include "behaviours/common/common.h"
#include "behaviours/families/conditional_exit.h"

namespace qv::s06_sc03_scr_bookshelf {
namespace {

enum State { kWaiting, kAppearing, kAtRest, kBookMoving, kClosing, kClosed };

constexpr int kNoBook = 0;
constexpr int kHintedBook = 7;

bool TakesClicks(const LevelObject& pObj) { return pObj.data.Bool("PolygonActive"); }

bool TakeToken(const LevelObject& pObj, const Key& pAlias) {
  if (cm::GetGlobalIntIndirect(pObj, pAlias) <= 0) return false;
  cm::AddGlobalIntIndirect(pObj, pAlias, -1);
  return true;
}

// A row fades in and out as a single image.
void ShowStill(LevelObject& pObj, int pBook) {
  pObj.smallImage = Numbered(pObj.data.String("ImagePrefix"), pBook);
  pObj.cell = 0;
}

// The row's flag is kept: a row that was right stays right until it is touched again.
void OnLevelLoad(LevelObject& pObj) {
  pObj.state = kWaiting;
  ShowStill(pObj, kNoBook);
  pObj.data.Set("CurrentBook", kNoBook);
  pObj.data.Set("PolygonActive", false);
  pObj.data.Set("Check", false);
}

void Judge(LevelObject& pObj) {
  const int book = pObj.data.Int("CurrentBook");
  const bool right = book == pObj.data.Int("AnswerValue");
  cm::SetGlobalValIndirect(pObj, "SetFlag1", right);
  if (!right) return;
  conditional_exit::Hide(pObj, "S06_SC2_ZOOM_DOJO");
  if (book == kHintedBook) pObj.Hints().Retire("QV_S06_SC3_HINT1");
}

void CloseIfAsked(LevelObject& pObj) {
  if (pObj.data.Bool("Check")) return;
  if (!TakeToken(pObj, "CloseAnime") && !cm::GetGlobalBoolIndirect(pObj, "DeactivatorFlag")) return;
  pObj.drawMode = DrawMode::kFadeAppearDisappear;
  pObj.state = kClosing;
  FadeOut(pObj, QvFadeAnotherTimeTotallyReallyShort);
  ShowStill(pObj, pObj.cell);
  pObj.data.Set("Check", true);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kWaiting && TakeToken(pObj, "ActivatorFlag1")) {
    pObj.state = kAppearing;
    FadeIn(pObj, QvFadeAnotherTimeShort);
  } else if (pObj.state == kAppearing && !IsFading(pObj)) {
    pObj.state = kAtRest;
    pObj.drawMode = DrawMode::kSeparateImages;
    pObj.data.Set("PolygonActive", true);
  } else if (pObj.state == kBookMoving && !IsFading(pObj)) {
    pObj.state = kAtRest;
    Judge(pObj);
  } else if (pObj.state == kClosing && !IsFading(pObj)) {
    pObj.state = kClosed;
  }
  CloseIfAsked(pObj);
}

// A row that closes shows a still image of one cell, so the book that it toggles then shows as its still.
void Toggle(LevelObject& pObj, int pBook) {
  const int out = pObj.data.Int("CurrentBook") == pBook ? kNoBook : pBook;
  pObj.data.Set("CurrentBook", out);
  const bool closing = pObj.state == kClosing;
  ++pObj.state;
  FadeToCell(pObj, out);
  if (closing) ShowStill(pObj, out);
  PlaySample(pObj, pObj.Game().Random(1, 201) % 3 == 0 ? "QvSFX_s6_sc3_book_pulled2" : "QvSFX_s6_sc3_book_pulled1");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (pObj.state % 2 != 0) return false;
  if (!pName.empty()) return RefuseAndRelease(pObj);
  if (TakesClicks(pObj)) Toggle(pObj, pPolyNum + 1);
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  return CursorIf(TakesClicks(pObj) && pName.empty(), "CURSOR_GRAB");
}

ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int, std::string_view) {
  return HoverSparkle(TakesClicks(pObj));
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.OnMoused = DoNothing;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = GetParticleSystemInfo;
}

}  // namespace qv::s06_sc03_scr_bookshelf
