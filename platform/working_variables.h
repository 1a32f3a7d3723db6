#pragma once

#include <concepts>
#include <memory>
#include <vector>

namespace qv {

// Values that a definition keeps outside its objects: one set for all of them, never saved. A set is a struct, found by
// its type, whose member initialisers give the first values. Sets are values, so the variables can be copied, as a
// probe's copy of the game takes those of the running game, and compared.
class WorkingVariables {
 public:
  WorkingVariables() = default;
  WorkingVariables(const WorkingVariables& pOther) { *this = pOther; }
  WorkingVariables& operator=(const WorkingVariables& pOther) {
    if (this == &pOther) return *this;
    sets_.clear();
    for (const Entry& entry : pOther.sets_) sets_.push_back({entry.kind, entry.kind->copy(entry.set.get())});
    return *this;
  }
  WorkingVariables(WorkingVariables&&) = default;
  WorkingVariables& operator=(WorkingVariables&&) = default;

  template <class Set>
  requires std::copyable<Set> && std::equality_comparable<Set> Set& Get() {
    for (const auto& [kind, set] : sets_) {
      if (kind == &kKind<Set>) return *static_cast<Set*>(set.get());
    }
    auto set = std::make_shared<Set>();
    sets_.push_back({&kKind<Set>, set});
    return *set;
  }

  bool IsEmpty() const { return sets_.empty(); }

  // The same sets, with the same values. One that has not been asked for yet differs from one that holds its first
  // values.
  friend bool operator==(const WorkingVariables& pLeft, const WorkingVariables& pRight) {
    if (pLeft.sets_.size() != pRight.sets_.size()) return false;
    for (const Entry& left : pLeft.sets_) {
      const Entry* right = pRight.Find(left.kind);
      if (right == nullptr || !left.kind->equal(left.set.get(), right->set.get())) return false;
    }
    return true;
  }

 private:
  struct Kind {
    std::shared_ptr<void> (*copy)(const void* pSet);
    bool (*equal)(const void* pLeft, const void* pRight);
  };

  template <class Set>
  static constexpr Kind kKind = {
      [](const void* pSet) -> std::shared_ptr<void> { return std::make_shared<Set>(*static_cast<const Set*>(pSet)); },
      [](const void* pLeft, const void* pRight) {
        return *static_cast<const Set*>(pLeft) == *static_cast<const Set*>(pRight);
      }};

  struct Entry {
    const Kind* kind;
    std::shared_ptr<void> set;
  };

  const Entry* Find(const Kind* pKind) const {
    for (const Entry& entry : sets_) {
      if (entry.kind == pKind) return &entry;
    }
    return nullptr;
  }

  std::vector<Entry> sets_;
};

}  // namespace qv
