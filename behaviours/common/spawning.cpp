/*
 * Asks the stage to bring in an object named in the spawner's data. SpawnObject and
 * SpawnObjectMouse check the bar for room first and return before anything is marked or requested;
 * SpawnObjectNoCheck leaves that check out. All three end in Request, which marks the spawner and
 * passes the request on.
 */
#include "behaviours/common/spawning.h"

#include "behaviours/common/basics.h"
#include "behaviours/common/info.h"

namespace qv::cm {
namespace {

bool CheckRoom(const LevelObject& pObj) {
  if (pObj.Bar().HasRoom()) return true;
  ShowInfo(pObj, TextOf(pObj, "QV_GEN_INFO_NO_SPAWN_SLOTS"), 800, kEventDisplayMode);
  return false;
}

void Request(LevelObject& pObj, const SpawnRequest& pRequest) {
  pObj.data.Set("HintAlreadyShown", true);
  pObj.Stage().Spawn(pRequest);
}

}  // namespace

std::optional<Vec2> GetSpawnPos(const LevelObject& pObj, int pIndex, Vec2 pBase) {
  const std::string keyX = Numbered("SpawnX", pIndex);
  if (!pObj.data.HasInt(keyX)) return std::nullopt;
  // Offsets of 10 and -5 from a base of 100 and 50 give 110 and 45. Only the X key is tested, so
  // data with "SpawnX" needs its "SpawnY" too.
  return pBase + Point(pObj.data.Int(keyX), pObj.data.Int(Numbered("SpawnY", pIndex)));
}

bool SpawnObject(LevelObject& pObj, int pIndex, Vec2 pBase, const Key& pNameKey) {
  if (!CheckRoom(pObj)) return false;
  std::optional<Vec2> position = GetSpawnPos(pObj, pIndex, pBase);
  // A carried object lies on the bar, which the view zoom does not move.
  if (position && pObj.IsCarried()) position = pObj.Stage().Zoom().Unzoom(*position);
  Request(pObj, {.name = pObj.data.String(pNameKey), .position = position, .adjustPosition = true});
  return true;
}

bool SpawnObjectMouse(LevelObject& pObj, int, int pX, int pY, const Key& pNameKey) {
  if (!CheckRoom(pObj)) return false;
  Request(pObj, {.name = pObj.data.String(pNameKey), .position = Point(pX, pY)});
  return true;
}

bool SpawnObjectNoCheck(LevelObject& pObj, int pIndex, Vec2 pBase, const Key& pNameKey) {
  // Unlike SpawnObject, this neither unzooms the position for a carried spawner nor asks for it to
  // be adjusted.
  Request(pObj, {.name = pObj.data.String(pNameKey), .position = GetSpawnPos(pObj, pIndex, pBase)});
  return true;
}

void DisableObject(LevelObject& pObj) {
  pObj.polygons.DisableAll();
  pObj.discovered = false;
  pObj.Effect().Stop();
}

}  // namespace qv::cm
