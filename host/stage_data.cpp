/*
 * Answers questions about a stage's names and images: IndexNames() gathers in one pass what
 * FindSpawnable() and MostPolygons() then look up, so it must run again once the objects change.
 */
#include "host/stage_data.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace qv::host {
namespace {

// The common library's, which every stage can show.
constexpr std::array<std::string_view, 3> kCommonImages = {"QV_IMG_CMN_ZOOM_BOX", "QV_IMG_CMN_ZOOM_BOX_CLOSE",
                                                           "QV_IMG_CMN_InfoPaperClose"};
constexpr ImageData kUndeclared;

}  // namespace

const ObjectData* StageData::FindSpawnable(std::string_view pName) const {
  const auto named = named_.find(pName);
  return named != named_.end() ? &objects[named->second.spawnable] : nullptr;
}

int StageData::MostPolygons(std::string_view pName) const {
  const auto named = named_.find(pName);
  return named != named_.end() ? named->second.mostPolygons : -1;
}

void StageData::IndexNames() {
  named_.clear();
  for (std::size_t index = 0; index < objects.size(); ++index) {
    const ObjectData& object = objects[index];
    Named& named = named_.try_emplace(object.fields.name, Named{index}).first->second;
    // The first object of a name holds the place until a spawnable one comes: with placed ones at
    // 0 and 2 and a spawnable one at 3, the name leads to 3.
    if (!object.level && objects[named.spawnable].level) named.spawnable = index;
    named.mostPolygons = std::max(named.mostPolygons, object.fields.polygons.Count());
  }
}

const ImageData* StageData::FindImage(std::string_view pImageId) const {
  if (pImageId.empty()) return nullptr;
  if (const auto declared = images.find(pImageId); declared != images.end()) {
    // A declaration decides alone, so an image declared absent is not found, even in a stage that
    // is not whole.
    return declared->second.exists ? &declared->second : nullptr;
  }
  const bool isCommon = std::find(kCommonImages.begin(), kCommonImages.end(), pImageId) != kCommonImages.end();
  return isCommon || !isWhole ? &kUndeclared : nullptr;
}

}  // namespace qv::host
