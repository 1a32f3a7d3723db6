#pragma once

#include <string>
#include <string_view>

#include "platform/invariant.h"
#include "platform/level_object.h"

namespace qv {

// An operation that a behaviour offers beside its callbacks, for other behaviours or the engine to call:
//
//   inline constexpr Operation<bool(LevelObject&)> IsFilled{"IsFilled"};  // declared once, in namespace op
//   pTable.Offer(op::IsFilled, IsFilled);                                 // in the container's definition
//   if (op::IsFilled(pContainer)) ...                                     // looked up on the container's table
template <class Result, class... Arguments>
struct Operation<Result(LevelObject&, Arguments...)> {
  std::string_view name;

  bool IsOfferedBy(const LevelObject& pObj) const { return pObj.Table().Find(*this) != nullptr; }

  // Calling an operation that the object's behaviour lacks is a failed invariant.
  Result operator()(LevelObject& pObj, Arguments... pArguments) const {
    auto* const function = pObj.Table().Find(*this);
    if (function == nullptr) FailInvariant(pObj.behaviourId + " has no operation " + std::string(name));
    return function(pObj, pArguments...);
  }
};

// The kind that the engine calls, and that dialog data can name.
using OwnerOperation = Operation<void(LevelObject&)>;

namespace op {

// The close button of the object's close-up has been clicked.
inline constexpr OwnerOperation NormalSize{"NormalSize"};
// A conversation that the object opened has ended.
inline constexpr OwnerOperation OnDialogComplete{"OnDialogComplete"};

}  // namespace op
}  // namespace qv
