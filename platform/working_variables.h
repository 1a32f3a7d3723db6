#pragma once

#include <memory>
#include <vector>

namespace qv {

// Values that a definition keeps outside its objects: one set for all of them, never saved. A set is a struct, found by
// its type, whose member initialisers give the first values.
class WorkingVariables {
 public:
  template <class Set>
  Set& Get() {
    for (const auto& [type, set] : sets_) {
      if (type == &kType<Set>) return *static_cast<Set*>(set.get());
    }
    auto set = std::make_shared<Set>();
    sets_.push_back({&kType<Set>, set});
    return *set;
  }

 private:
  template <class Set>
  static constexpr char kType = 0;  // only its address counts

  struct Entry {
    const char* type;
    std::shared_ptr<void> set;
  };
  std::vector<Entry> sets_;
};

}  // namespace qv
