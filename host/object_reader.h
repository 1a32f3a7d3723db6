#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

#include "host/stage_data.h"
#include "host/toml_values.h"

namespace qv::host {

// The most tables that an object's `like` may lead through.
inline constexpr std::size_t kMostLikes = 16;

// The tables that a `like` can name, by name.
class Models {
 public:
  void Add(const toml::table& pTable);
  // The first of the name that is not taken, one in the same file as the `like` first. Null when there is none.
  const toml::table* Find(const toml::node& pLike, std::span<const toml::table* const> pTaken) const;

 private:
  using ByName = std::map<std::string, std::vector<const toml::table*>, std::less<>>;

  ByName byName_;
  std::map<const std::string*, ByName> byFile_;
};

// Reads one object's table, and declares its images in `pImages` if it describes them. `pModels` are the tables that
// its `like` can name; `pKeys` counts the keys that runs make and those that a `like` copies.
ObjectData ReadObject(const toml::table& pTable, const Models& pModels, ById<ImageData>& pImages, KeyBudget& pKeys);

// The keys `size` and `cells`, in an object's table or in an image's.
void ReadImageShape(const toml::table& pTable, ImageData& pImage);

}  // namespace qv::host
