#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/level_object.h"
#include "platform/operation.h"

namespace qv::host {

// No number of the level data or of a save lies beyond this, so that the behaviours' sums and small multiples cannot
// overflow.
inline constexpr int kLargestNumber = 100'000'000;
inline constexpr int kMostPolygons = 256;

template <class Value>
using ById = std::map<std::string, Value, std::less<>>;

// Polygons have no shapes here. In their place, one can say which others it lies over.
struct Cover {
  std::optional<int> polygon;  // none: each of the object's
  std::string object;
  std::optional<int> objectPolygon;  // none: all of them
};

struct ObjectData {
  LevelObjectFields fields;
  std::optional<int> level;  // none: it is only ever spawned
  std::vector<Cover> covers;
  bool restless = false;  // it animates for ever, so nobody should wait for it
  std::string where;      // file and line
};

struct ImageData {
  Vec2 cellSize = {64, 64};
  int cellCount = 1;
  bool exists = true;

  bool operator==(const ImageData&) const = default;
};

struct DialogData {
  struct Ending {
    std::string option;  // "": the dialog's own end
    std::vector<std::string> ownerBooleans;
    std::vector<std::string> stageFlags;
    std::string operation{op::OnDialogComplete.name};

    bool operator==(const Ending&) const = default;
  };

  Ending end;
  std::vector<Ending> options;  // each holds all that `end` does, and more

  bool operator==(const DialogData&) const = default;
};

// Everything that the level data says about a stage. See docs/level-data.md.
struct StageData {
  int number = 0;
  int firstLevel = 0;
  int slots = 20;
  std::set<int> levels;
  std::vector<ObjectData> objects;
  CustomData flags;

  ById<DialogData> dialogs;
  ById<int> bookPages;
  ById<int> effectLengths;
  // Those of `[images]` and those that objects name, declared or not.
  ById<ImageData> images;
  // False for a stage that a test makes up with only the objects and levels that it needs: the host then takes what the
  // behaviours name of it on trust.
  bool isWhole = true;

  // What a spawn request for the name makes: the spawnable object, or else the first placed one. Null when there is
  // neither.
  const ObjectData* FindSpawnable(std::string_view pName) const;
  // Of the objects of that name, placed or spawnable; -1 when there is none.
  int MostPolygons(std::string_view pName) const;
  // Makes the two above answer for the objects as they are now, without a search. ReadStage does it.
  void IndexNames();
  // The stage's image, or else one that the common library shows everywhere. Null when there is neither, and for ""; a
  // stage that is not whole is taken to have every image that it does not declare, of one cell.
  const ImageData* FindImage(std::string_view pImageId) const;

 private:
  struct Named {
    std::size_t spawnable = 0;  // in `objects`
    int mostPolygons = -1;
  };
  ById<Named> named_;
};

}  // namespace qv::host
