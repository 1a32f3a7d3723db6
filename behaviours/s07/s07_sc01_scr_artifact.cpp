// A glowing artefact beside the antagonist. It speaks once.

#include "behaviours/common/common.h"
#include "behaviours/families/effect_object.h"

namespace qv::s07_sc01_scr_artifact {
namespace {

// The running check lets this serve both OnInit and a later level load without starting a second
// effect over the first.
void Glow(LevelObject& pObj) {
  pObj.discovered = true;
  if (!pObj.Effect().IsRunning()) effect_object::SpawnParticleSystem(pObj);
}

void OnInit(LevelObject& pObj) {
  pObj.state = 0;
  Glow(pObj);
}

// The flag lives in the object's data, and OnInit does not clear it, so later clicks show the info
// text.
void Touch(LevelObject& pObj) {
  if (pObj.data.Bool("OnceTalked")) return cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  Converse(pObj, "ShowDialogId1");
  pObj.data.Set("OnceTalked", true);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = Glow;
  pTable.OnClick = OnBareClick<Touch>;
}

}  // namespace qv::s07_sc01_scr_artifact
