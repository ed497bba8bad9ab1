#pragma once
// Looking a host name up without holding the game's thread: the HTTP client hands each look-up
// to a resolver and takes the answer at a later poll. A slow or silent name server then costs
// nothing but the request's own time-out.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vt {

class NameResolver {
 public:
  // The numeric addresses of a host ("192.0.2.7", "[2001:db8::1]"); empty when it is unknown.
  using Done = std::function<void(std::vector<std::string> addresses)>;
  virtual ~NameResolver() = default;
  // Starts a look-up. `done` is called at most once, from any thread, possibly never, and
  // possibly after whoever asked is gone; it must only hand the answer over.
  virtual void resolve(const std::string& host, Done done) = 0;
};

// The system's resolver, each look-up on a detached thread of its own.
std::shared_ptr<NameResolver> systemResolver();

}  // namespace vt
