#pragma once

#include <string_view>

#include "platform/service.h"

namespace qv {

class Log : public Service {
 public:
  // One line, which ends in a newline.
  virtual void Write(std::string_view pLine) = 0;
};

}  // namespace qv
