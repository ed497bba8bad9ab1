#pragma once
// The one random generator of a run, seeded so that a run can be repeated exactly.

#include <cstdint>
#include <random>

namespace vt {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
  void seed(std::uint32_t seed) { engine_.seed(seed); }
  // A whole number from 1 to n (1 when n < 1).
  int upTo(int n);
  // A whole number from low to high, both included.
  int between(int low, int high);
  // A number in [0, 1).
  double unit();
  std::mt19937& generator() { return engine_; }

 private:
  std::mt19937 engine_;
};

}  // namespace vt
