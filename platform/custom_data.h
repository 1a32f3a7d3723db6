#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace qv {

// The typed key/value store of a level object, of a stage (its flags) or of the player's profile.
//
// Keys are exact strings. Each can hold a boolean, an integer, a real number and a string side by side; a value that is
// missing reads as false, 0 or "". A string that has been read stays valid until that same string is written.
class CustomData {
 public:
  struct Values {
    std::optional<bool> boolean;
    std::optional<int> integer;
    std::optional<double> real;
    std::optional<std::string> string;

    friend bool operator==(const Values&, const Values&) = default;
  };
  struct Item {
    std::string_view key;
    const Values& values;
  };

  CustomData();
  CustomData(const CustomData& pOther);
  CustomData(CustomData&& pOther) noexcept;
  CustomData& operator=(const CustomData& pOther);
  CustomData& operator=(CustomData&& pOther) noexcept;
  ~CustomData();

  bool Bool(const Key& pKey) const { return Find(pKey).boolean.value_or(false); }
  int Int(const Key& pKey) const { return Find(pKey).integer.value_or(0); }
  double Float(const Key& pKey) const { return Find(pKey).real.value_or(0); }
  const std::string& String(const Key& pKey) const {
    const std::string* string = FindString(pKey);
    return string != nullptr ? *string : kNoString;
  }
  std::string_view StringOr(const Key& pKey, std::string_view pFallback) const {
    const std::string* string = FindString(pKey);
    return string != nullptr ? std::string_view(*string) : pFallback;
  }
  // Null when there is no string under the key.
  const std::string* FindString(const Key& pKey) const {
    const auto& string = Find(pKey).string;
    return string ? &*string : nullptr;
  }
  // The string under the key as a key of another store, made ready as the string was written; null when there is no
  // string. It stays valid as long as the string.
  const Key* FindStringKey(const Key& pKey) const {
    const Entry* entry = mask_ == 0 ? nullptr : table_[PlaceOf(pKey)].get();
    return entry != nullptr && entry->values.string ? &entry->stringKey : nullptr;
  }

  bool HasBool(const Key& pKey) const { return Find(pKey).boolean.has_value(); }
  bool HasInt(const Key& pKey) const { return Find(pKey).integer.has_value(); }
  bool HasString(const Key& pKey) const { return Find(pKey).string.has_value(); }

  void Set(const Key& pKey, bool pValue) {
    Entry& entry = EntryOf(pKey);
    entry.values.boolean = pValue;
    ++entry.booleanWrites;
  }
  void Set(const Key& pKey, int pValue) { FindOrAdd(pKey).integer = pValue; }
  void Set(const Key& pKey, double pValue) { FindOrAdd(pKey).real = pValue; }
  void Set(const Key& pKey, std::string_view pValue);
  void Set(const Key& pKey, const char* pValue) { Set(pKey, std::string_view(pValue)); }  // or it would be a bool

  // Adds to the integer under the key and gives the sum, which stops at the limits of an int.
  int Add(const Key& pKey, int pAmount);

  // Changes with every write of the boolean, also of the value that it has. A copy of the store counts anew.
  unsigned BoolWrites(const Key& pKey) const;

  // Everything that is stored, in the order of the keys.
  std::vector<Item> Items() const;

 private:
  // A look-up reads the key and then, unless it wants a string, the values in the same line of the cache.
  struct alignas(64) Entry {
    explicit Entry(std::string_view pText) : key(pText), text(pText) { key = Key(text); }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

    void SetString(std::string_view pValue) {
      values.string = std::string(pValue);  // first a copy, since the value may be the string that it replaces
      stringKey = Key(*values.string);
    }

    Key key;  // of the text below
    Values values;
    unsigned booleanWrites = 0;
    std::string text;
    Key stringKey{""};  // of the string in the values, if there is one
  };

  static const Values kNothing;
  static const std::string kNoString;

  // The place of the key's entry, or the free place where it would go. The table must not be empty.
  std::size_t PlaceOf(const Key& pKey) const {
    std::size_t place = pKey.Hash() & mask_;
    while (table_[place] && !(table_[place]->key == pKey)) place = (place + 1) & mask_;
    return place;
  }

  const Values& Find(const Key& pKey) const {
    const Entry* entry = mask_ == 0 ? nullptr : table_[PlaceOf(pKey)].get();
    return entry != nullptr ? entry->values : kNothing;
  }

  Entry& EntryOf(const Key& pKey);
  Values& FindOrAdd(const Key& pKey) { return EntryOf(pKey).values; }
  void Grow();

  // Open addressing over a power of two of places, at most a quarter of them taken. Entries never move.
  std::vector<std::unique_ptr<Entry>> table_;
  std::size_t mask_ = 0;  // the table's size less one, kept at hand for a look-up; 0 while it is empty
  std::size_t size_ = 0;
};

}  // namespace qv
