// The object that opens the small room's story box. Each room with a torch has one, and only that of the room that was
// lit last appears.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"

namespace qv::s03_sc06_key_story_spawner {
namespace {

constexpr int kHidden = 0;

void Appear(LevelObject& pObj) {
  pObj.state = spawner::kWaiting;
  FadeIn(pObj, QvMaterializeTime / 2.0);
  PlaySample(pObj, "QvSFX_s3_sc3_library_door_opens");
  PlaySample(pObj, "QvSFX_gen_GoodJob");
  if (pObj.data.HasString("InfoStr1")) cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1", kEventDisplayMode);
}

void AwaitLastTorch(LevelObject& pObj) {
  const int lastRoom = cm::GetGlobalIntIndirect(pObj, "LastTorchLighted");
  if (lastRoom <= 0) return;
  if (lastRoom == pObj.data.Int("SpawnerWeight")) {
    Appear(pObj);
  } else {
    pObj.done = true;
  }
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHidden) {
    AwaitLastTorch(pObj);
  } else if (pObj.state == spawner::kWaiting && !IsFading(pObj) && !pObj.data.Bool("DrawerChanged")) {
    pObj.drawMode = DrawMode::kSimpleSpawner;
    pObj.polygons.Enable(0);
    pObj.data.Set("DrawerChanged", true);
  } else {
    spawner::OnUpdate(pObj);
  }
}

void Take(LevelObject& pObj) {
  if (!SpawnHere(pObj)) return;
  pObj.Hints().Retire("QV_S03_SC7_HINT7");
  spawner::FadeAway(pObj);
  spawner::Announce(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  spawner::Setup<Take>(pTable);
  pTable.OnInit = EnterState<kHidden>;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s03_sc06_key_story_spawner
