#pragma once
// Calendar time in whole seconds since 1970, from a source that tests can replace.

#include <cstdint>
#include <functional>

namespace vt {

class WallClock {
 public:
  using Source = std::function<std::int64_t()>;
  // The system clock when no source is given.
  explicit WallClock(Source source = {});
  std::int64_t nowSeconds() const { return source_(); }
  void setSource(Source source);

 private:
  Source source_;
};

}  // namespace vt
