#pragma once
// Content and programming errors stop the program: fatal() throws FatalError with the exact
// message; main() catches it, logs it, shows a native alert and exits non-zero.

#include <stdexcept>
#include <string>

namespace vt {

class FatalError : public std::runtime_error {
 public:
  explicit FatalError(const std::string& message) : std::runtime_error(message) {}
};

[[noreturn]] void fatal(const std::string& message);

}  // namespace vt
