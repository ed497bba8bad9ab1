#include "engine/sdl/frame_pacer.h"

#include "base/fatal.h"

namespace vt::sdl {

FramePacer::FramePacer(int framesPerSecond, std::int64_t startMs)
    : framesPerSecond_(framesPerSecond), gridStartMs_(startMs) {
  if (framesPerSecond <= 0) fatal("The frame rate must be positive");
}

std::int64_t FramePacer::nextFrameAt() const {
  return gridStartMs_ + (framesOnGrid_ + 1) * 1000 / framesPerSecond_;
}

void FramePacer::frameStarted(std::int64_t nowMs) {
  ++framesOnGrid_;
  // More than a whole frame late: start the grid again from now instead of rushing to catch up.
  if (nowMs - (gridStartMs_ + framesOnGrid_ * 1000 / framesPerSecond_) > 1000 / framesPerSecond_) {
    gridStartMs_ = nowMs;
    framesOnGrid_ = 0;
  }
}

}  // namespace vt::sdl
