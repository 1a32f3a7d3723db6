/*
 * Turns parsed TOML nodes into checked C++ values and fills `CustomData` stores from them. The
 * `As...` functions each check a node's type, and its range where it has one, and end in `Reject`,
 * which names file and line. `ReadCustomData` and `ReadAliases` build on them and expand runs of
 * keys through `KeysOfRun`. Whatever a run multiplies is charged to the `KeyBudget` before it is
 * made, so a short line of text cannot grow into a huge store.
 */
#include "host/toml_values.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>

#include "host/error.h"

namespace qv::host {
namespace {

// `number` is the text that the key ends in, leading zeros included, since `ReadRun` puts it in
// place of "%d".
struct NumberedKey {
  std::string key;
  std::string number;
};

bool IsRun(std::string_view pKey) { return pKey.find("..") != std::string_view::npos; }

// "Flag_08..10" stands for "Flag_08", "Flag_09" and "Flag_10".
std::vector<NumberedKey> KeysOfRun(std::string_view pRun, const toml::node& pNode, KeyBudget& pKeys) {
  constexpr std::string_view kDigits = "0123456789";
  const std::size_t dots = pRun.find("..");
  const std::string_view head = pRun.substr(0, dots);
  // For "Flag_08..10" the head is "Flag_08", the prefix "Flag_", `first` "08" and `last` "10". If
  // the head is all digits, `find_last_not_of` gives `npos`, and adding 1 wraps it to 0, so the
  // prefix is empty.
  const std::string_view prefix = head.substr(0, head.find_last_not_of(kDigits) + 1);
  const std::string first(head.substr(prefix.size()));
  const std::string last(pRun.substr(dots + 2));

  const auto isNumber = [&](const std::string& pText) {
    // Three digits at most keep `std::stoi` from overflowing and a run from making more than 1000
    // keys. A second ".." ends up in `last` and fails here as well.
    return !pText.empty() && pText.size() <= 3 && pText.find_first_not_of(kDigits) == std::string::npos;
  };
  if (!isNumber(first) || !isNumber(last) || std::stoi(first) > std::stoi(last)) {
    Reject(pNode, "a run of keys is written like \"InfoTime1..9\"");
  }
  const std::size_t count = std::stoi(last) - std::stoi(first) + 1;
  // Charged before the keys are built, so a run that goes over a limit is refused before it takes
  // up memory.
  pKeys.Spend(count, pNode);
  pKeys.CopyText(count * head.size(), pNode);

  std::vector<NumberedKey> keys;
  for (int number = std::stoi(first); number <= std::stoi(last); ++number) {
    // Pads to the width of the first number: "08..10" gives 08, 09, 10, while "8..10" gives 8, 9,
    // 10.
    const std::string digits = fmt::format("{:0{}}", number, first.size());
    keys.push_back({std::string(prefix) + digits, digits});
  }
  return keys;
}

void ReadValue(std::string_view pKey, const toml::node& pNode, CustomData& pData) {
  if (pNode.is_boolean()) return pData.Set(pKey, AsBool(pNode));
  if (pNode.is_integer()) return pData.Set(pKey, AsInt(pNode));
  if (pNode.is_floating_point()) return pData.Set(pKey, AsReal(pNode));
  if (pNode.is_string()) return pData.Set(pKey, AsString(pNode));
  Reject(pNode, "expected a boolean, a number or a string");
}

void ReadValues(std::string_view pKey, const toml::node& pNode, CustomData& pData) {
  if (!pNode.is_array()) return ReadValue(pKey, pNode, pData);
  std::set<toml::node_type> types;
  for (const toml::node& value : AsArray(pNode)) {
    // TOML integers and floats are different types here, so [1, 2.5, "a"] passes and [1, 2] is
    // refused at the 2. A list within the list gets past this check once, but `ReadValue` refuses
    // it.
    if (!types.insert(value.type()).second) Reject(value, "a key holds one value of each type at most");
    ReadValue(pKey, value, pData);
  }
}

// A list hands its elements to the keys in order and must have one for each. Any other value goes
// to every key, and a string has its first "%d" replaced by the key's number: "Flag_08..10" with
// "f%d" stores "f08" under "Flag_08". Strings inside a list keep their "%d".
void ReadRun(std::string_view pRun, const toml::node& pNode, CustomData& pData, KeyBudget& pKeys) {
  const std::vector<NumberedKey> keys = KeysOfRun(pRun, pNode, pKeys);
  const toml::array* list = pNode.as_array();
  if (list != nullptr && list->size() != keys.size()) Reject(pNode, fmt::format("expected {} values", keys.size()));
  if (pNode.is_string()) pKeys.CopyText(keys.size() * AsString(pNode).size(), pNode);

  for (std::size_t index = 0; index < keys.size(); ++index) {
    const auto& [key, number] = keys[index];
    if (pNode.is_string()) {
      std::string text = AsString(pNode);
      if (const std::size_t place = text.find("%d"); place != std::string::npos) text.replace(place, 2, number);
      pData.Set(key, text);
    } else {
      ReadValues(key, list != nullptr ? (*list)[index] : pNode, pData);
    }
  }
}

// Adds `pCount` to `pTotal`, and refuses a total beyond `pMost`: "<pWhat> more than <pMost> <pOf>".
void Count(std::size_t& pTotal, std::size_t pCount, std::size_t pMost, const toml::node& pNode, std::string_view pWhat,
           std::string_view pOf) {
  // The total grows before it is compared, so a total equal to `pMost` still passes and the next
  // key or byte is refused.
  pTotal += pCount;
  if (pTotal > pMost) Reject(pNode, fmt::format("{} more than {} {}", pWhat, pMost, pOf));
}

}  // namespace

// Each run counts towards three totals at once. `StartObject` resets the first and `StartFile`
// picks the second, so both must be called before the keys they are for; a file index beyond the
// constructor's count makes `at` throw.
void KeyBudget::Spend(std::size_t pCount, const toml::node& pRun) {
  Count(object_, pCount, kMostPerObject, pRun, "runs make", "keys for one object");
  Count(files_.at(file_), pCount, kMostPerFile, pRun, "runs make", "keys in one file");
  Count(stage_, pCount, kMostPerStage, pRun, "runs make", "keys in one stage");
}

void KeyBudget::Copy(std::size_t pCount, const toml::node& pLike) {
  Count(copies_, pCount, kMostCopiesPerStage, pLike, "`like` copies", "keys, covers and polygon numbers in one stage");
}

void KeyBudget::CopyToOptions(std::size_t pCount, const toml::node& pOptions) {
  Count(optionCopies_, pCount, kMostOptionCopiesPerStage, pOptions, "dialog options copy",
        "names of their dialogs' lists in one stage");
}

void KeyBudget::CopyText(std::size_t pBytes, const toml::node& pCopier) {
  Count(text_, pBytes, kMostTextPerStage, pCopier, "`like`s, dialog options and runs copy",
        "bytes of strings in one stage");
}

// Adds up the bytes of strings and of table keys at every depth; other values count as nothing.
// {ab = "cde", n = 4} gives 2 + 3 + 1 = 6.
std::size_t TextOf(const toml::node& pNode) {
  std::size_t bytes = 0;
  if (const auto* text = pNode.as_string()) bytes += text->get().size();
  if (const toml::array* list = pNode.as_array()) {
    for (const toml::node& element : *list) bytes += TextOf(element);
  }
  if (const toml::table* table = pNode.as_table()) {
    for (const auto& [key, value] : *table) bytes += key.str().size() + TextOf(value);
  }
  return bytes;
}

std::string Where(const toml::source_region& pSource) {
  return fmt::format("{}:{}", pSource.path ? *pSource.path : "", pSource.begin.line);
}

void Reject(const toml::node& pNode, std::string_view pWhy) { Fail("{}: {}", Where(pNode.source()), pWhy); }

void AllowKeys(const toml::table& pTable, std::initializer_list<std::string_view> pKeys) {
  for (const auto& [key, value] : pTable) {
    if (std::find(pKeys.begin(), pKeys.end(), key.str()) == pKeys.end()) {
      // Rejects the value, as that is the node at hand, so the line in the message is the one
      // where the value begins.
      Reject(value, fmt::format("unknown key {:?}", key.str()));
    }
  }
}

bool AsBool(const toml::node& pNode) {
  if (!pNode.is_boolean()) Reject(pNode, "expected true or false");
  return pNode.as_boolean()->get();
}

int AsInt(const toml::node& pNode, int pLeast, int pMost) {
  const auto* integer = pNode.as_integer();
  // Compares the 64-bit value before it is narrowed, so the cast below cannot lose anything.
  if (integer == nullptr || integer->get() < pLeast || integer->get() > pMost) {
    Reject(pNode, fmt::format("expected an integer from {} to {}", pLeast, pMost));
  }
  return static_cast<int>(integer->get());
}

double AsReal(const toml::node& pNode) {
  if (pNode.is_integer()) return AsInt(pNode);
  const auto* real = pNode.as_floating_point();
  // NaN needs its own test because every ordered comparison with it is false. Infinities fail the
  // size test.
  if (real == nullptr || std::isnan(real->get()) || std::abs(real->get()) > kLargestNumber) {
    Reject(pNode, fmt::format("expected a number from {} to {}", -kLargestNumber, kLargestNumber));
  }
  return real->get();
}

// Returns a reference into the parsed tree, which must outlive its use.
const std::string& AsString(const toml::node& pNode) {
  if (!pNode.is_string()) Reject(pNode, "expected a string");
  return pNode.as_string()->get();
}

Vec2 AsVec2(const toml::node& pNode) {
  const toml::array& pair = AsArray(pNode);
  if (pair.size() != 2) Reject(pNode, "expected two numbers");
  return {AsReal(pair[0]), AsReal(pair[1])};
}

const toml::array& AsArray(const toml::node& pNode) {
  if (!pNode.is_array()) Reject(pNode, "expected a list");
  return *pNode.as_array();
}

const toml::table& AsTable(const toml::node& pNode) {
  if (!pNode.is_table()) Reject(pNode, "expected a table");
  return *pNode.as_table();
}

std::vector<std::string> AsStrings(const toml::node& pNode) {
  std::vector<std::string> strings;
  for (const toml::node& element : AsArray(pNode)) strings.push_back(AsString(element));
  return strings;
}

void ReadCustomData(const toml::node& pNode, CustomData& pData, KeyBudget& pKeys) {
  // Runs come first, so that a single key can be an exception to one.
  for (const auto& [key, value] : AsTable(pNode)) {
    if (IsRun(key.str())) ReadRun(key.str(), value, pData, pKeys);
  }
  // The table is walked in key order rather than in the order of the file, so one pass could not
  // promise that the single keys come last.
  for (const auto& [key, value] : AsTable(pNode)) {
    if (!IsRun(key.str())) ReadValues(key.str(), value, pData);
  }
}

void ReadAliases(const toml::node& pNode, CustomData& pData, KeyBudget& pKeys) {
  for (const std::string& alias : AsStrings(pNode)) {
    if (IsRun(alias)) {
      // An alias run makes keys like any other, so it is charged to the budget too: "Flag_1..2"
      // stores "Flag_1" under "Flag_1" and "Flag_2" under "Flag_2".
      for (const NumberedKey& numbered : KeysOfRun(alias, pNode, pKeys)) pData.Set(numbered.key, numbered.key);
    } else {
      pData.Set(alias, alias);
    }
  }
}

}  // namespace qv::host
