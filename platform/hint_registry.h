#pragma once

#include <string_view>

#include "platform/service.h"

namespace qv {

// A polygon of an object, which need not be in play. The default is no target.
struct HintTarget {
  std::string_view object = {};
  int polygon = -1;
};

struct Hint {
  std::string_view id;  // a text id
  int level = 0;
  HintTarget first = {};
  HintTarget second = {};
};

// The hints that a stuck player can ask for, one per id. They are saved with the game.
//
// To tell what else is due, the engine reads the booleans "HintAlreadyShown", "KeyObjectHintShown" and
// "KeyObject1HintShown" to "KeyObject20HintShown" of the objects: true means that nothing is to be taken from the
// object, or that the key object of that number is not the next step.
class HintRegistry : public Service {
 public:
  // Adding an id again replaces its level and targets. A retired id can be added again.
  virtual void Add(const Hint& pHint) = 0;
  // Retiring an unknown id is harmless.
  virtual void Retire(std::string_view pHintId) = 0;
};

}  // namespace qv
