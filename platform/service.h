#pragma once

namespace qv {

// The base of everything that an engine implements. Behaviours only ever borrow a service.
class Service {
 public:
  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;
};

}  // namespace qv
