#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

#include "host/stage_data.h"
#include "platform/custom_data.h"
#include "platform/geometry.h"

// Checked reading of the level data's values. Whatever does not fit is an Error that names its file and line.
namespace qv::host {

std::string Where(const toml::source_region& pSource);
[[noreturn]] void Reject(const toml::node& pNode, std::string_view pWhy);

void AllowKeys(const toml::table& pTable, std::initializer_list<std::string_view> pKeys);

bool AsBool(const toml::node& pNode);
int AsInt(const toml::node& pNode, int pLeast = -kLargestNumber, int pMost = kLargestNumber);
double AsReal(const toml::node& pNode);
const std::string& AsString(const toml::node& pNode);
Vec2 AsVec2(const toml::node& pNode);
const toml::array& AsArray(const toml::node& pNode);
const toml::table& AsTable(const toml::node& pNode);
std::vector<std::string> AsStrings(const toml::node& pNode);

// A run of keys is short to write and makes many keys, so the keys that runs make are counted, for each object (or a
// file's flags), for each file and for the stage. So is a `like`, which gives each object that has it the keys and
// covers of the tables that it leads to: what it copies is counted for the stage.
class KeyBudget {
 public:
  static constexpr std::size_t kMostPerObject = 1000;
  static constexpr std::size_t kMostPerFile = 10000;
  static constexpr std::size_t kMostPerStage = 50000;
  static constexpr std::size_t kMostCopiesPerStage = 50000;

  explicit KeyBudget(std::size_t pFiles) : files_(pFiles) {}

  // The file of the keys that follow.
  void StartFile(std::size_t pIndex) { file_ = pIndex; }
  // The next object, or the flags.
  void StartObject() { object_ = 0; }
  // The keys that a run is about to make.
  void Spend(std::size_t pCount, const toml::node& pRun);
  // The keys and covers that a `like` is about to copy.
  void Copy(std::size_t pCount, const toml::node& pLike);

 private:
  std::vector<std::size_t> files_;
  std::size_t file_ = 0;
  std::size_t object_ = 0;
  std::size_t stage_ = 0;
  std::size_t copies_ = 0;
};

// Adds a table of keys and values to the store.
void ReadCustomData(const toml::node& pNode, CustomData& pData, KeyBudget& pKeys);
// Adds a list of keys, each with its own name as its string.
void ReadAliases(const toml::node& pNode, CustomData& pData, KeyBudget& pKeys);

}  // namespace qv::host
