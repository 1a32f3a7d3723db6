/*
 * Builds an ObjectData from an object's TOML table and the tables that its `like` leads to. Models
 * must already hold the named tables when ReadObject runs, since LineageOf looks each `like` up
 * there. The lineage runs from the farthest model to the object itself, and the readers walk it in
 * that order, so a nearer table overrides a farther one. Fields come first, because the polygon
 * count and the image entries depend on the final behaviour and image names.
 */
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

const toml::table* FirstNotTaken(const std::vector<const toml::table*>& pTables,
                                 std::span<const toml::table* const> pTaken) {
  for (const toml::table* table : pTables) {
    if (std::find(pTaken.begin(), pTaken.end(), table) == pTaken.end()) return table;
  }
  return nullptr;
}

// Follows `like` from the front of the list and puts each model before the tables already found.
// The lineage is passed as taken, so no table is entered twice and a circle of names ends in a
// rejection instead of a loop.
Lineage LineageOf(const toml::table& pTable, const Models& pModels) {
  Lineage lineage = {&pTable};
  while (const toml::node* like = lineage.front()->get("like")) {
    // The object itself counts in the size: a lineage of 17 holds 16 models, and one more `like`
    // is rejected.
    if (lineage.size() > kMostLikes) Reject(*like, fmt::format("`like` leads through more than {} tables", kMostLikes));
    const toml::table* model = pModels.Find(*like, lineage);
    if (model == nullptr) Reject(*like, fmt::format("there is no other object {:?}", AsString(*like)));
    lineage.insert(lineage.begin(), model);
  }
  return lineage;
}

DrawMode AsDrawMode(const toml::node& pNode) {
  const std::optional<DrawMode> mode = DrawModeNamed(AsString(pNode));
  if (!mode) Reject(pNode, fmt::format("unknown draw mode {:?}", AsString(pNode)));
  return *mode;
}

// `number` stays at -1 when nothing can be parsed or the value overflows, so empty text and a too
// large number fail the second test. "12a" fails the first, because parsing stops before the end.
int PolygonNumber(std::string_view pText, const toml::node& pNode) {
  int number = -1;
  const char* end = pText.data() + pText.size();
  if (std::from_chars(pText.data(), end, number).ptr != end || number < 0) {
    Reject(pNode, fmt::format("{:?} is no polygon number", pText));
  }
  return number;
}

// Splits each text at its first space: "door 3" names polygon 3 of `door`. Whatever follows that
// space must be a number, so "old door" is rejected.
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

// Runs once for each table of the lineage, so an absent key must leave the field as a farther
// table set it. `covers` is replaced as a whole, not merged. `name` is allowed but not read, which
// keeps a model's name from replacing the object's own.
void ReadFields(const toml::table& pTable, ObjectData& pObject, KeyBudget& pKeys) {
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
  if (const auto* node = pTable.get("aliases")) ReadAliases(*node, fields.data, pKeys);
  if (const auto* node = pTable.get("data")) ReadCustomData(*node, fields.data, pKeys);
  if (const auto* node = pTable.get("covers")) pObject.covers = AsCovers(*node);
  if (const auto* node = pTable.get("restless")) pObject.restless = AsBool(*node);
}

// The count and the list are settled separately, each by the nearest table that gives it, so an
// object can keep its model's `off` and change only `polygons`. `on` and `off` clash only within
// one table; across tables the nearer one wins.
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

  // Polygons not listed get the opposite state: with 4 polygons, `on = [1]` gives off, on, off,
  // off. With no list, all are on. Indices are held against the final count, so an inherited list
  // must also fit a smaller `polygons`.
  Polygons polygons(pCount, !listedAreOn);
  if (list == nullptr) return polygons;
  for (const toml::node& polygon : AsArray(*list)) polygons.Set(AsInt(polygon, 0, pCount - 1), listedAreOn);
  return polygons;
}

// The keys and covers that an object gets from a table that its `like` leads to, as written: a run counts once here
// and is counted again for the keys that it makes.
std::size_t CopiesOf(const toml::table& pTable) {
  std::size_t copies = 0;
  if (const toml::table* data = pTable["data"].as_table()) copies += data->size();
  if (const toml::array* aliases = pTable["aliases"].as_array()) copies += aliases->size();
  if (const toml::array* covers = pTable["covers"].as_array()) copies += covers->size();
  if (const toml::table* covers = pTable["covers"].as_table()) {
    for (const auto& [polygon, list] : *covers) copies += list.is_array() ? list.as_array()->size() : 0;
  }
  return copies;
}

void DeclareImages(const Lineage& pLineage, const LevelObjectFields& pFields, ById<ImageData>& pImages) {
  for (const toml::table* table : pLineage) {
    // Each key overwrites on its own, so `size` from a model and `cells` from the object combine.
    if (!table->contains("cells") && !table->contains("size")) continue;
    ReadImageShape(*table, pImages[pFields.smallImage]);
    ReadImageShape(*table, pImages[pFields.bigImage]);
  }
}

}  // namespace

void Models::Add(const toml::table& pTable) {
  const std::optional<std::string_view> name = pTable["name"].value<std::string_view>();
  if (!name) return;
  // Only addresses are kept, so the tables must stay in place while this is used. The file too is
  // known by the address of its path, which the nodes of one parse share.
  byName_[std::string(*name)].push_back(&pTable);
  byFile_[pTable.source().path.get()][std::string(*name)].push_back(&pTable);
}

// Names repeat, so one in the same file comes first.
const toml::table* Models::Find(const toml::node& pLike, std::span<const toml::table* const> pTaken) const {
  // An object whose `like` is its own name skips itself, as it is already taken, and gets another
  // table of that name.
  const std::string& name = AsString(pLike);
  if (const auto file = byFile_.find(pLike.source().path.get()); file != byFile_.end()) {
    if (const auto same = file->second.find(name); same != file->second.end()) {
      if (const toml::table* model = FirstNotTaken(same->second, pTaken)) return model;
    }
  }
  const auto any = byName_.find(name);
  return any != byName_.end() ? FirstNotTaken(any->second, pTaken) : nullptr;
}

void ReadImageShape(const toml::table& pTable, ImageData& pImage) {
  if (const auto* node = pTable.get("size")) pImage.cellSize = AsVec2(*node);
  if (const auto* node = pTable.get("cells")) pImage.cellCount = AsInt(*node, 1);
}

ObjectData ReadObject(const toml::table& pTable, const Models& pModels, ById<ImageData>& pImages, KeyBudget& pKeys) {
  const toml::node* name = pTable.get("name");
  if (name == nullptr || AsString(*name).empty()) Reject(pTable, "the object has no name");

  ObjectData object;
  object.where = Where(pTable.source());
  LevelObjectFields& fields = object.fields;
  fields.name = AsString(*name);
  fields.smallImage = fields.name;
  fields.bigImage = fields.name + "_big";

  const Lineage lineage = LineageOf(pTable, pModels);
  if (lineage.size() > 1) {
    std::size_t copies = 0;
    // The last table is the object itself, whose keys are no copies.
    for (const toml::table* model : std::span(lineage).first(lineage.size() - 1)) copies += CopiesOf(*model);
    pKeys.Copy(copies, *pTable.get("like"));
  }
  pKeys.StartObject();
  for (const toml::table* table : lineage) ReadFields(*table, object, pKeys);
  // These wait for the whole lineage: the position starts from the final small position, and one
  // polygon is the default only if the final behaviour is not empty.
  fields.position.Set(fields.smallPosition);
  fields.polygons = ReadPolygons(lineage, fields.behaviourId.empty() ? 0 : 1);
  DeclareImages(lineage, fields, pImages);
  return object;
}

}  // namespace qv::host
