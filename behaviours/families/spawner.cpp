/*
 * Retires a used spawner by fading it out or, with "TwoStateSpawner", to its next cell. Both ways
 * switch all polygons off, so it takes no second click.
 */
#include "behaviours/families/spawner.h"

namespace qv::spawner {

void FadeAway(LevelObject& pObj) {
  pObj.state = kFadingAway;
  FadeOut(pObj, QvSpawnerVanishAfterUse);
  pObj.polygons.DisableAll();
}

void FadeAwayOrStep(LevelObject& pObj) {
  if (pObj.data.HasBool("TwoStateSpawner")) {
    FadeToNextCell(pObj);
    pObj.polygons.DisableAll();
  } else {
    FadeAway(pObj);
  }
}

void Announce(LevelObject& pObj) {
  cm::SetOptionalFlag(pObj, "SetFlagOnClick");
  if (pObj.data.HasString("TextOnSpawn")) cm::GetShowInfo(pObj, "TextOnSpawn", "TextOnSpawnTime");
}

}  // namespace qv::spawner
