/*
 * Throws rather than exits, so control never returns to the caller.
 */
#include "base/fatal.h"

namespace vt {

void fatal(const std::string& message) {
  throw FatalError(message);
}

}  // namespace vt
