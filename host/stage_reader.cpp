/*
 * Turns a stage's TOML files into StageData, and fails at the first thing that it finds wrong.
 * ReadStage() parses the files and then goes over them twice, first for the settings and the
 * models and then for the objects, so that an object can use what a later file declares. What
 * needs the whole stage comes last: the check of the covers, the index of names and the images
 * that objects name. One KeyBudget goes through both passes.
 */
#include "host/stage_reader.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/error.h"
#include "host/object_reader.h"
#include "host/toml_text.h"
#include "host/toml_values.h"

namespace qv::host {
namespace {

toml::table Parse(const DataFile& pFile) {
  CheckTomlText(pFile.name, pFile.text);
  try {
    return toml::parse(pFile.text, pFile.name);
  } catch (const toml::parse_error& error) {
    Fail("{}:{}: {}", pFile.name, error.source().begin.line, error.description());
  }
}

// The pointers lead into the parsed file, which must outlive the list.
std::vector<const toml::table*> TablesUnder(const toml::table& pTable, std::string_view pKey) {
  std::vector<const toml::table*> tables;
  if (const toml::node* list = pTable.get(pKey)) {
    for (const toml::node& element : AsArray(*list)) tables.push_back(&AsTable(element));
  }
  return tables;
}

int AsLevel(const toml::node& pNode) { return AsInt(pNode, 0); }
int AsLength(const toml::node& pNode) { return AsInt(pNode, 1); }
int AsPageCount(const toml::node& pNode) { return AsInt(pNode, 1, 1000); }

ImageData AsImage(const toml::node& pNode) {
  // A bare `false` declares that the image does not exist; a bare `true` keeps the default of one
  // 64 by 64 cell.
  if (pNode.is_boolean()) return {.exists = AsBool(pNode)};
  AllowKeys(AsTable(pNode), {"size", "cells"});
  ImageData image;
  ReadImageShape(AsTable(pNode), image);
  return image;
}

// Names are added to what the ending already holds, while a `call` replaces its operation. An
// option starts as a copy of the dialog's ending, so with "a" in the dialog's `set` and "b" in its
// own it gets both.
void ReadEnding(const toml::table& pTable, DialogData::Ending& pEnding) {
  const auto append = [&](std::string_view pKey, std::vector<std::string>& pNames) {
    if (const auto* node = pTable.get(pKey)) {
      for (const std::string& name : AsStrings(*node)) pNames.push_back(name);
    }
  };
  append("set", pEnding.ownerBooleans);
  append("flags", pEnding.stageFlags);
  if (const auto* node = pTable.get("call")) pEnding.operation = AsString(*node);
}

// Each option gets the dialog's lists and call, so what they copy is counted first.
DialogData AsDialog(const toml::node& pNode, KeyBudget& pKeys) {
  const toml::table& table = AsTable(pNode);
  AllowKeys(table, {"set", "flags", "call", "options"});
  DialogData dialog;
  ReadEnding(table, dialog.end);
  const std::vector<const toml::table*> options = TablesUnder(table, "options");
  if (!options.empty()) {
    const DialogData::Ending& end = dialog.end;
    std::size_t text = end.operation.size();
    for (const auto* names : {&end.ownerBooleans, &end.stageFlags}) {
      for (const std::string& name : *names) text += name.size();
    }
    const toml::node& list = *table.get("options");
    // With 3 options, 2 names in `set` and 1 in `flags`, 9 names are counted, and then 3 times the
    // length of those names and the operation together.
    pKeys.CopyToOptions(options.size() * (end.ownerBooleans.size() + end.stageFlags.size()), list);
    pKeys.CopyText(options.size() * text, list);
  }
  for (const toml::table* option : options) {
    AllowKeys(*option, {"id", "set", "flags", "call"});
    DialogData::Ending ending = dialog.end;
    const toml::node* id = option->get("id");
    // Without an id, an option is known by its place: the first is "0", the second "1".
    ending.option = id != nullptr ? AsString(*id) : std::to_string(dialog.options.size());
    ReadEnding(*option, ending);
    dialog.options.push_back(ending);
  }
  return dialog;
}

// Several files may declare the same id, as long as they agree.
template <class Value, class Read>
void ReadById(const toml::table& pFile, std::string_view pKey, Read pRead, ById<Value>& pAll) {
  const toml::node* section = pFile.get(pKey);
  if (section == nullptr) return;
  for (const auto& [id, node] : AsTable(*section)) {
    const Value value = pRead(node);
    // An earlier value stays in place and is what comes back, so 12 pages in one file and 13 in
    // another are rejected, while 12 in both pass.
    if (pAll.try_emplace(std::string(id.str()), value).first->second != value) {
      Reject(node, fmt::format("{:?} is declared differently elsewhere", id.str()));
    }
  }
}

void ReadSettings(const toml::table& pFile, StageData& pStage, KeyBudget& pKeys) {
  AllowKeys(pFile, {"first_level", "slots", "level", "flags", "object", "spawn", "template", "dialogs", "books",
                    "effects", "images"});
  if (const auto* node = pFile.get("first_level")) pStage.firstLevel = AsLevel(*node);
  if (const auto* node = pFile.get("slots")) pStage.slots = AsInt(*node, 0);
  if (const auto* node = pFile.get("flags")) {
    pKeys.StartObject();
    ReadCustomData(*node, pStage.flags, pKeys);
  }
  if (const auto* node = pFile.get("level")) {
    // ReadStage() reads the settings of the files before it reads objects, so a level that an
    // object names is not yet in the set and cannot be taken for another file's.
    if (!pStage.levels.insert(AsLevel(*node)).second) Reject(*node, "another file holds this level");
  }
  ReadById(
      pFile, "dialogs", [&](const toml::node& pNode) { return AsDialog(pNode, pKeys); }, pStage.dialogs);
  ReadById(pFile, "books", AsPageCount, pStage.bookPages);
  ReadById(pFile, "effects", AsLength, pStage.effectLengths);
  ReadById(pFile, "images", AsImage, pStage.images);
}

// Where each spawnable object of the stage is read, by name, so that another of the name is found at once.
using Spawnables = std::unordered_map<std::string, std::string>;

void ReadObjects(const toml::table& pFile, const Models& pModels, StageData& pStage, KeyBudget& pKeys,
                 Spawnables& pSpawnables) {
  for (const toml::table* table : TablesUnder(pFile, "object")) {
    ObjectData& object = pStage.objects.emplace_back(ReadObject(*table, pModels, pStage.images, pKeys));
    // The object's own level comes first, then the file's, then 0. In a file of level 4, an object
    // that names no level is in 4, and one that says 7 is in 7.
    const toml::node* level = table->contains("level") ? table->get("level") : pFile.get("level");
    object.level = level != nullptr ? AsLevel(*level) : 0;
    pStage.levels.insert(*object.level);
  }
  for (const toml::table* table : TablesUnder(pFile, "spawn")) {
    ObjectData object = ReadObject(*table, pModels, pStage.images, pKeys);
    // Placed objects may share a name, but spawnable ones may not, since a spawn request finds its
    // object by name. These get no level, so Enter() does not place them.
    if (const auto [other, isFirst] = pSpawnables.try_emplace(object.fields.name, object.where); !isFirst) {
      Reject(*table, fmt::format("{:?} can already be spawned from {}", object.fields.name, other->second));
    }
    pStage.objects.push_back(std::move(object));
  }
}

// Needs the objects of all files, as a cover can name one that is read later. The views of the
// names hold because nothing changes the objects meanwhile.
void CheckCovers(const StageData& pStage) {
  std::unordered_set<std::string_view> names;
  for (const ObjectData& object : pStage.objects) names.insert(object.fields.name);
  for (const ObjectData& object : pStage.objects) {
    for (const Cover& cover : object.covers) {
      if (!names.contains(cover.object)) {
        Fail("{}: there is no object {:?} to cover", object.where, cover.object);
      }
    }
  }
}

}  // namespace

StageData ReadStage(int pNumber, std::span<const DataFile> pFiles) {
  StageData stage;
  stage.number = pNumber;

  std::vector<toml::table> files;
  for (const DataFile& file : pFiles) files.push_back(Parse(file));

  KeyBudget keys(files.size());
  Models models;
  for (std::size_t index = 0; index < files.size(); ++index) {
    keys.StartFile(index);
    ReadSettings(files[index], stage, keys);
    for (const std::string_view kind : {"template", "object", "spawn"}) {
      for (const toml::table* table : TablesUnder(files[index], kind)) models.Add(*table);
    }
  }
  Spawnables spawnables;
  for (std::size_t index = 0; index < files.size(); ++index) {
    keys.StartFile(index);
    ReadObjects(files[index], models, stage, keys, spawnables);
  }
  CheckCovers(stage);
  stage.IndexNames();
  // An image that an object names exists, one cell of 64 by 64 unless it is declared.
  for (const ObjectData& object : stage.objects) {
    for (const std::string& image : {object.fields.smallImage, object.fields.bigImage}) {
      // An image that is declared keeps its shape, and one declared absent stays absent.
      if (!image.empty()) stage.images.try_emplace(image);
    }
  }
  return stage;
}

}  // namespace qv::host
