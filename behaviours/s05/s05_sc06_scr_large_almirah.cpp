// The large almirah. A click opens it, and its four shelves never run out.

#include <tuple>

#include "behaviours/common/common.h"

namespace qv::s05_sc06_scr_large_almirah {
namespace {

enum State { kClosed, kOpening, kOpen };
enum Polygon { kDoors, kFirstShelf, kLastShelf = 4 };

void OnUpdate(LevelObject& pObj) {
  if (pObj.state != kOpening || !AdvanceAfterFade(pObj)) return;
  for (int shelf = kFirstShelf; shelf <= kLastShelf; ++shelf) pObj.polygons.Enable(shelf);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int pX, int pY) {
  if (!pName.empty()) return Refuse(pObj);
  if (pPolyNum == kDoors) {
    ++pObj.state;
    pObj.polygons.Disable(kDoors);
    FadeToNextCell(pObj);
  } else if (pPolyNum >= kFirstShelf && pPolyNum <= kLastShelf) {
    // The shelf stays as it is, whether or not the bar has room.
    std::ignore = cm::SpawnObjectMouse(pObj, 0, pX, pY, Numbered("SpawnObject", pPolyNum));
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetParticleSystemInfo = SparkleExceptOver<kFirstShelf>;
}

}  // namespace qv::s05_sc06_scr_large_almirah
