// The photo in the study, which shows the door's code. Casual mode has an easier one.

#include "behaviours/common/common.h"
#include "behaviours/families/hint_paper.h"

namespace qv::s00_sc05_scr_photo {
namespace {

// Shows a picture enlarged on a click, with the image chosen anew each time so that it fits the
// current mode. The zooming itself is left to the shared handlers set in Define.
constexpr int kEnlargement = 1;  // polygon

void ChooseImage(LevelObject& pObj) {
  const bool wasSwapped = pObj.data.HasString("RestoreImage");
  if (IsCasualMode(pObj)) {
    // Saves the normal image on the first swap only. A second save would store the easy image over
    // it, and leaving casual mode could not bring the normal one back.
    if (!wasSwapped) pObj.data.Set("RestoreImage", pObj.bigImage);
    pObj.bigImage = pObj.data.String("EasyImage");
  } else if (wasSwapped) {
    pObj.bigImage = pObj.data.String("RestoreImage");
  }
}

void Examine(LevelObject& pObj) {
  // Must come before View, which would otherwise show the image of the earlier mode.
  ChooseImage(pObj);
  pObj.Hints().Retire("QV_S00_SC5_HINT2");
  hint_paper::View(pObj);
}

CursorInfo GetCursorInfo(LevelObject&, int, std::string_view pName) { return CursorIf(pName.empty(), "CURSOR_ZOOM"); }

ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int pPolyNum, std::string_view) {
  return HoverSparkle(pPolyNum != kEnlargement || pObj.image != kCloseUpImage);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnUpdate = cm::ZoomOutUpdate;
  pTable.OnClick = hint_paper::OnClick<Examine>;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = GetParticleSystemInfo;
  pTable.Offer(op::NormalSize, cm::ZoomOut);
  pTable.Offer(op::GetBigger, cm::ZoomIn);
}

}  // namespace qv::s00_sc05_scr_photo
