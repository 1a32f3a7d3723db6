/*
 * Turns a failed check into an exception that owns its message.
 */
#include "platform/invariant.h"

#include <string>

namespace qv {

void FailInvariant(std::string_view pWhat) { throw FailedInvariant(std::string(pWhat)); }

}  // namespace qv
