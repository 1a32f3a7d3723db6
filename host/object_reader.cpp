#include "host/object_reader.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host/error.h"
#include "host/toml_values.h"

namespace qv::host {
namespace {

// An object's table and those that it is like, its own last.
using Lineage = std::vector<const toml::table*>;

// Names repeat, so one in the same file comes first.
const toml::table& FindModel(const toml::node& pLike, const Lineage& pTaken,
                             std::span<const toml::table* const> pModels) {
  const toml::table* found = nullptr;
  for (const toml::table* model : pModels) {
    if ((*model)["name"].value<std::string_view>() != AsString(pLike)) continue;
    if (std::find(pTaken.begin(), pTaken.end(), model) != pTaken.end()) continue;
    if (model->source().path == pLike.source().path) return *model;
    if (found == nullptr) found = model;
  }
  if (found == nullptr) Reject(pLike, fmt::format("there is no other object {:?}", AsString(pLike)));
  return *found;
}

Lineage LineageOf(const toml::table& pTable, std::span<const toml::table* const> pModels) {
  Lineage lineage = {&pTable};
  while (const toml::node* like = lineage.front()->get("like")) {
    lineage.insert(lineage.begin(), &FindModel(*like, lineage, pModels));
  }
  return lineage;
}

DrawMode AsDrawMode(const toml::node& pNode) {
  const std::optional<DrawMode> mode = DrawModeNamed(AsString(pNode));
  if (!mode) Reject(pNode, fmt::format("unknown draw mode {:?}", AsString(pNode)));
  return *mode;
}

int PolygonNumber(std::string_view pText, const toml::node& pNode) {
  int number = -1;
  const char* end = pText.data() + pText.size();
  if (std::from_chars(pText.data(), end, number).ptr != end || number < 0) {
    Reject(pNode, fmt::format("{:?} is no polygon number", pText));
  }
  return number;
}

void ReadCovered(const toml::node& pList, std::optional<int> pPolygon, std::vector<Cover>& pCovers) {
  for (const std::string& text : AsStrings(pList)) {
    const std::size_t space = text.find(' ');
    Cover& cover = pCovers.emplace_back(Cover{pPolygon, text.substr(0, space), {}});
    if (space != std::string::npos) cover.objectPolygon = PolygonNumber(text.substr(space + 1), pList);
  }
}

std::vector<Cover> AsCovers(const toml::node& pNode) {
  std::vector<Cover> covers;
  if (pNode.is_table()) {
    for (const auto& [polygon, list] : AsTable(pNode)) ReadCovered(list, PolygonNumber(polygon.str(), list), covers);
  } else {
    ReadCovered(pNode, std::nullopt, covers);
  }
  return covers;
}

void ReadFields(const toml::table& pTable, ObjectData& pObject) {
  AllowKeys(pTable, {"name",     "like", "level",   "behaviour",    "type",           "polygons",
                     "on",       "off",  "covers",  "image",        "big_image",      "cells",
                     "size",     "draw", "state",   "cell",         "depth",          "opacity",
                     "position", "data", "aliases", "big_position", "frame_position", "restless"});

  LevelObjectFields& fields = pObject.fields;
  if (const auto* node = pTable.get("behaviour")) fields.behaviourId = AsString(*node);
  if (const auto* node = pTable.get("type")) fields.type = AsString(*node);
  if (const auto* node = pTable.get("image")) fields.smallImage = AsString(*node);
  if (const auto* node = pTable.get("big_image")) fields.bigImage = AsString(*node);
  if (const auto* node = pTable.get("draw")) fields.drawMode = AsDrawMode(*node);
  if (const auto* node = pTable.get("state")) fields.state = AsInt(*node);
  if (const auto* node = pTable.get("cell")) fields.cell = AsInt(*node);
  if (const auto* node = pTable.get("depth")) fields.depth = AsInt(*node);
  if (const auto* node = pTable.get("opacity")) fields.opacity.Set(AsInt(*node, 0, 255));
  if (const auto* node = pTable.get("position")) fields.smallPosition = AsVec2(*node);
  if (const auto* node = pTable.get("big_position")) fields.bigPosition = AsVec2(*node);
  if (const auto* node = pTable.get("frame_position")) fields.framePosition = AsVec2(*node);
  if (const auto* node = pTable.get("aliases")) ReadAliases(*node, fields.data);
  if (const auto* node = pTable.get("data")) ReadCustomData(*node, fields.data);
  if (const auto* node = pTable.get("covers")) pObject.covers = AsCovers(*node);
  if (const auto* node = pTable.get("restless")) pObject.restless = AsBool(*node);
}

Polygons ReadPolygons(const Lineage& pLineage, int pCount) {
  const toml::node* list = nullptr;
  bool listedAreOn = false;
  for (const toml::table* table : pLineage) {
    if (const auto* node = table->get("polygons")) pCount = AsInt(*node, 0, kMostPolygons);
    const toml::node* on = table->get("on");
    const toml::node* off = table->get("off");
    if (on != nullptr && off != nullptr) Reject(*off, "give either `on` or `off`");
    if (on == nullptr && off == nullptr) continue;
    listedAreOn = on != nullptr;
    list = listedAreOn ? on : off;
  }

  Polygons polygons(pCount, !listedAreOn);
  if (list == nullptr) return polygons;
  for (const toml::node& polygon : AsArray(*list)) polygons.Set(AsInt(polygon, 0, pCount - 1), listedAreOn);
  return polygons;
}

void DeclareImages(const Lineage& pLineage, const LevelObjectFields& pFields, ById<ImageData>& pImages) {
  for (const toml::table* table : pLineage) {
    if (!table->contains("cells") && !table->contains("size")) continue;
    ReadImageShape(*table, pImages[pFields.smallImage]);
    ReadImageShape(*table, pImages[pFields.bigImage]);
  }
}

}  // namespace

void ReadImageShape(const toml::table& pTable, ImageData& pImage) {
  if (const auto* node = pTable.get("size")) pImage.cellSize = AsVec2(*node);
  if (const auto* node = pTable.get("cells")) pImage.cellCount = AsInt(*node, 1);
}

ObjectData ReadObject(const toml::table& pTable, std::span<const toml::table* const> pModels,
                      ById<ImageData>& pImages) {
  const toml::node* name = pTable.get("name");
  if (name == nullptr || AsString(*name).empty()) Reject(pTable, "the object has no name");

  ObjectData object;
  object.where = Where(pTable.source());
  LevelObjectFields& fields = object.fields;
  fields.name = AsString(*name);
  fields.smallImage = fields.name;
  fields.bigImage = fields.name + "_big";

  const Lineage lineage = LineageOf(pTable, pModels);
  for (const toml::table* table : lineage) ReadFields(*table, object);
  fields.position.Set(fields.smallPosition);
  fields.polygons = ReadPolygons(lineage, fields.behaviourId.empty() ? 0 : 1);
  DeclareImages(lineage, fields, pImages);
  return object;
}

}  // namespace qv::host
