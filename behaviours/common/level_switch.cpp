/*
 * Reads an object's numbered keys and hands them to the stage: first the level to go to, then the
 * completion of the current one, with the optional sample last.
 */
#include "behaviours/common/level_switch.h"

#include "behaviours/common/basics.h"

namespace qv::cm {

void LoadNextLevel(const LevelObject& pObj, int pIndex, std::string_view pSampleId) {
  SetNextLevel(pObj, pIndex);
  CompleteLevel(pObj, pIndex);
  if (!pSampleId.empty()) PlaySample(pObj, pSampleId);
}

void SetNextLevel(const LevelObject& pObj, int pIndex) {
  pObj.Stage().SetNextLevel(pObj.data.Int(Numbered("NextLevel", pIndex)));
}

void CompleteLevel(const LevelObject& pObj, int pIndex) {
  pObj.Stage().CompleteLevel(pObj.data.Bool(Numbered("NextStage", pIndex)),
                             pObj.data.Int(Numbered("ZoomSwitch", pIndex)));
}

}  // namespace qv::cm
