#pragma once
// Paces the main loop at a fixed frame rate on the wall clock. Frames are due on a fixed grid so
// that rounding never drifts; after a stall (a dragged window, a debugger) the grid restarts from
// then instead of rushing frames to catch up.

#include <cstdint>

namespace vt::sdl {

class FramePacer {
 public:
  FramePacer(int framesPerSecond, std::int64_t startMs);

  // Wall-clock milliseconds at which the next frame is due.
  std::int64_t nextFrameAt() const;
  // Marks a frame begun at nowMs.
  void frameStarted(std::int64_t nowMs);

 private:
  int framesPerSecond_;
  std::int64_t gridStartMs_;
  std::int64_t framesOnGrid_ = 0;
};

}  // namespace vt::sdl
