#include "host/stage_data.h"

#include <algorithm>
#include <array>

namespace qv::host {
namespace {

// The common library's, which every stage can show.
constexpr std::array<std::string_view, 3> kCommonImages = {"QV_IMG_CMN_ZOOM_BOX", "QV_IMG_CMN_ZOOM_BOX_CLOSE",
                                                           "QV_IMG_CMN_InfoPaperClose"};
constexpr ImageData kUndeclared;

}  // namespace

const ObjectData* StageData::FindSpawnable(std::string_view pName) const {
  const ObjectData* placed = nullptr;
  for (const ObjectData& object : objects) {
    if (object.fields.name != pName) continue;
    if (!object.level) return &object;
    if (placed == nullptr) placed = &object;
  }
  return placed;
}

int StageData::MostPolygons(std::string_view pName) const {
  int most = -1;
  for (const ObjectData& object : objects) {
    if (object.fields.name == pName) most = std::max(most, object.fields.polygons.Count());
  }
  return most;
}

const ImageData* StageData::FindImage(std::string_view pImageId) const {
  if (pImageId.empty()) return nullptr;
  if (const auto declared = images.find(pImageId); declared != images.end()) {
    return declared->second.exists ? &declared->second : nullptr;
  }
  const bool isCommon = std::find(kCommonImages.begin(), kCommonImages.end(), pImageId) != kCommonImages.end();
  return isCommon || !isWhole ? &kUndeclared : nullptr;
}

}  // namespace qv::host
