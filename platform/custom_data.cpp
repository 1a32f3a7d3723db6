/*
 * Stores typed values in a hash table with open addressing whose places own their entries by
 * pointer, so growing moves only pointers and references to values survive it. Every write goes
 * through EntryOf, which finds the key's entry or creates it. A mask of 0 means that there are no
 * places yet, and then nothing may be probed.
 */
#include "platform/custom_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace qv {

constinit const CustomData::Values CustomData::kNothing{};
const std::string CustomData::kNoString;

CustomData::CustomData() = default;
CustomData::~CustomData() = default;

// The table starts at the original's size, so no insertion here makes it grow.
CustomData::CustomData(const CustomData& pOther) : table_(pOther.table_.size()), mask_(pOther.mask_) {
  for (const auto& entry : pOther.table_) {
    if (!entry) continue;
    Entry& copy = EntryOf(entry->key);
    copy.values = entry->values;
    // Assigning the values leaves stringKey unset; SetString makes it view this entry's own text.
    if (const auto& string = entry->values.string) copy.SetString(*string);
  }
}

CustomData::CustomData(CustomData&& pOther) noexcept
    : table_(std::exchange(pOther.table_, {})),
      mask_(std::exchange(pOther.mask_, 0)),
      size_(std::exchange(pOther.size_, 0)) {}

CustomData& CustomData::operator=(const CustomData& pOther) {
  *this = CustomData(pOther);
  return *this;
}

CustomData& CustomData::operator=(CustomData&& pOther) noexcept {
  table_ = std::exchange(pOther.table_, {});
  mask_ = std::exchange(pOther.mask_, 0);
  size_ = std::exchange(pOther.size_, 0);
  return *this;
}

void CustomData::Set(const Key& pKey, std::string_view pValue) { EntryOf(pKey).SetString(pValue); }

int CustomData::Add(const Key& pKey, int pAmount) {
  using Limits = std::numeric_limits<int>;
  auto& integer = FindOrAdd(pKey).integer;
  // Summed in 64 bits, so that it cannot overflow before the clamp: 2147483647 plus 1 stays
  // 2147483647.
  const std::int64_t sum = std::int64_t{integer.value_or(0)} + pAmount;
  return integer.emplace(static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

unsigned CustomData::BoolWrites(const Key& pKey) const {
  const Entry* entry = mask_ == 0 ? nullptr : table_[PlaceOf(pKey)].get();
  return entry != nullptr ? entry->booleanWrites : 0;
}

std::vector<CustomData::Item> CustomData::Items() const {
  std::vector<const Entry*> entries;
  for (const auto& entry : table_) {
    if (entry) entries.push_back(entry.get());
  }
  std::sort(entries.begin(), entries.end(), [](const Entry* pA, const Entry* pB) { return pA->text < pB->text; });

  std::vector<Item> items;
  items.reserve(entries.size());
  for (const Entry* entry : entries) items.push_back({entry->text, entry->values});
  return items;
}

CustomData::Entry& CustomData::EntryOf(const Key& pKey) {
  if (mask_ != 0) {
    if (const auto& entry = table_[PlaceOf(pKey)]) return *entry;
  }
  // Keeps at least three quarters of the places free, which also ends every probe: with 32 places,
  // the ninth entry doubles the table to 64.
  if ((size_ + 1) * 4 > table_.size()) Grow();
  // Probed afresh, since growing changes the mask and with it the key's place.
  auto& entry = table_[PlaceOf(pKey)];
  entry = std::make_unique<Entry>(pKey.Text());
  ++size_;
  return *entry;
}

void CustomData::Grow() {
  auto entries = std::exchange(table_, {});
  table_.resize(std::max<std::size_t>(32, entries.size() * 2));
  mask_ = table_.size() - 1;
  for (auto& entry : entries) {
    if (!entry) continue;
    const std::size_t place = PlaceOf(entry->key);
    table_[place] = std::move(entry);
  }
}

}  // namespace qv
