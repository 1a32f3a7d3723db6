// The keeper's chamber, between the entrance and the gallery. The keeper's book is part of the picture.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/book.h"
#include "behaviours/s05/academy.h"

namespace qv::s05_sc02_bg_keeper {
namespace {

// Lies between the exits, polygons 0 and 1, and the looks, which begin at 3. A new number has to
// keep clear of both.
constexpr int kBook = 2;

constexpr Exit kExits[] = {
    {.polygons = Only(0), .index = 1, .cursor = "CURSOR_LEFT", .movementSound = true},
    {.polygons = Only(1), .index = 2, .cursor = "CURSOR_FORWARD", .movementSound = true},
};
constexpr Look kLooks[] = {{.polygons = From(3), .shift = -2, .textId = Look::TextId::kUnderNumberedKey}};
constexpr ExitMarker kMarkers[] = {
    {0, "S05_SC2_EXIT_KEEPERCHAMBER", "left", 0},
    {3, "S05_SC2_ENTER_GALLERY", "forward", 1},
};
constexpr Background kChamber{
    .sound = s05::kQuietRoomSound,
    .exits = kExits,
    .looks = kLooks,
    .held = s05::kHeldAtThreshold,
    .sparkle = {.casual = Only(kBook)},
    .markers = kMarkers,
};

// Opens the book on a bare click on its polygon. A held object on the book goes the same way as
// clicks elsewhere in the chamber.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (!pName.empty() || pPolyNum != kBook) {
    return s05::OnClickAtThreshold<kChamber>(pObj, pName, pActorObj, pPolyNum, pX, pY);
  }
  book::Open(pObj);
  return true;
}

// Agrees with OnClick: the book shows the zoom cursor for an empty hand, the one case in which a
// click opens it.
CursorInfo GetCursorInfo(LevelObject&, int pPolyNum, std::string_view pName) {
  if (pPolyNum == kBook) return CursorIf(pName.empty(), "CURSOR_ZOOM");
  return background::GetCursorInfo(kChamber, pPolyNum, pName);
}

}  // namespace

// The assignments follow Setup so that the handlers that know the book stay in the table.
void Define(BehaviourTable& pTable) {
  background::Setup<kChamber>(pTable);
  pTable.OnLevelExit = s05::FadeAmbienceAtThreshold;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s05_sc02_bg_keeper
