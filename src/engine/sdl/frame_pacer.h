#pragma once
// Paces the main loop at a fixed frame rate on the wall clock, and says how far the engine clock
// moves each frame. Frames are due on a fixed grid so that rounding never drifts; after a stall (a
// dragged window, a debugger) the grid restarts and the engine clock moves by at most kMaxStepMs,
// so that a pause does not fire every timer at once.

#include <cstdint>

namespace vt::sdl {

class FramePacer {
 public:
  static constexpr std::int64_t kMaxStepMs = 100;

  FramePacer(int framesPerSecond, std::int64_t startMs);

  // Wall-clock milliseconds at which the next frame is due.
  std::int64_t nextFrameAt() const;
  // Marks a frame begun at nowMs; returns the milliseconds the engine clock advances.
  std::int64_t frameStarted(std::int64_t nowMs);

 private:
  int framesPerSecond_;
  std::int64_t gridStartMs_;
  std::int64_t framesOnGrid_ = 0;
  std::int64_t lastFrameMs_;
};

}  // namespace vt::sdl
