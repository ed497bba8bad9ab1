/*
 * Derives the frame to show from elapsed clock time: tick() counts the frames passed since play()
 * and frameAtStep() turns that count into an index, which bounds() and draw() read. The count is
 * worked out afresh from startMs_ on each tick, so uneven ticks add no drift. pause() ticks one
 * last time, leaving shown_ up to date for the next play().
 */
#include "engine/sprite.h"

#include <cmath>

#include "base/fatal.h"
#include "engine/image.h"

namespace vt {

Sprite::Sprite(SpriteSequence sequence, const Timers& clock)
    : sequence_(std::move(sequence)), clock_(clock) {
  if (sequence_.frames.empty()) fatal("A sprite needs at least one frame.");
}

void Sprite::play() {
  if (playing_) return;
  playing_ = true;
  startMs_ = clock_.nowMs();
  startStep_ = shown_;
}

void Sprite::pause() {
  if (!playing_) return;
  TickContext ctx{clock_.nowMs(), {}};
  tick(ctx);
  playing_ = false;
  // Run after playing_ is cleared, so that a callback which calls play() is not undone.
  for (auto& fn : ctx.deferred) fn();
}

std::size_t Sprite::frameAtStep(long long step) const {
  const auto n = static_cast<long long>(sequence_.frames.size());
  if (sequence_.direction == LoopDirection::Forward || n == 1) {
    return static_cast<std::size_t>(step % n);
  }
  // Four frames give a period of 6: steps 0 to 5 show indexes 0, 1, 2, 3, 2, 1. A single frame
  // would make the period 0, so it is handled above.
  const long long period = 2 * n - 2;
  const long long q = step % period;
  return static_cast<std::size_t>(q < n ? q : period - q);
}

void Sprite::tick(TickContext& ctx) {
  if (!playing_) return;
  const auto n = static_cast<long long>(sequence_.frames.size());
  const double frameMs = sequence_.timeMs / static_cast<double>(n);
  long long step = startStep_;
  if (frameMs > 0) step += static_cast<long long>(std::floor((ctx.nowMs - startMs_) / frameMs));
  const long long total = sequence_.loops > 0 ? sequence_.loops * n : -1;
  if (total >= 0 && step >= total) {
    shown_ = total;
    frame_ = frameAtStep(total - 1);
    playing_ = false;
    if (ended_) {
      Ref<Sprite> self = refAs<Sprite>();
      ctx.defer([self] {
        if (Sprite* s = self.get(); s != nullptr && s->ended_) {
          // Copied first, because the callback may replace ended_ through onEnded() while it runs.
          auto fn = s->ended_;
          fn();
        }
      });
    }
    return;
  }
  shown_ = step;
  frame_ = frameAtStep(step);
}

Box Sprite::bounds() const {
  const PictureRegion& region = sequence_.frames[frame_];
  return anchoredBox(region.fullWidth, region.fullHeight);
}

void Sprite::draw(DrawContext& ctx, const Affine& toContent, double alpha) const {
  DrawItem item =
      regionItem(sequence_.frames[frame_], bounds(), toContent, tint, alpha, BlendMode::Normal);
  item.clip = ctx.clip;
  ctx.list.add(item);
}

}  // namespace vt
