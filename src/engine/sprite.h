#pragma once
// A frame-animated picture: one sequence of sheet frames shown over `timeMs` per pass.
// Forward passes run 1, 2, 3, 1, 2, 3 ...; bounce runs 1, 2, 3, 2, 1, 2 ... Each pass shows
// as many frames as the sequence holds, so `loops` passes last loops x timeMs; 0 loops play
// until paused. The sprite's size is its current frame's untrimmed size; scale it to fit.

#include <functional>
#include <vector>

#include "engine/display.h"
#include "engine/image_sheet.h"
#include "engine/timers.h"

namespace vt {

enum class LoopDirection { Forward, Bounce };

struct SpriteSequence {
  std::vector<PictureRegion> frames;
  double timeMs = 1000;
  int loops = 0;
  LoopDirection direction = LoopDirection::Forward;
};

class Sprite : public DisplayObject {
 public:
  Sprite(SpriteSequence sequence, const Timers& clock);

  Rgba tint;

  // Starts or resumes the animation from the frame shown.
  void play();
  void pause();
  bool isPlaying() const { return playing_; }
  // 1-based position in the sequence.
  std::size_t frame() const { return frame_ + 1; }
  std::size_t frameCount() const { return sequence_.frames.size(); }
  // Runs once when the last pass has been shown.
  void onEnded(std::function<void()> fn) { ended_ = std::move(fn); }

  Box bounds() const override;
  void tick(TickContext& ctx) override;

 protected:
  void draw(DrawContext& ctx, const Affine& toContent, double alpha) const override;

 private:
  std::size_t frameAtStep(long long step) const;

  SpriteSequence sequence_;
  const Timers& clock_;
  bool playing_ = false;
  double startMs_ = 0;
  long long startStep_ = 0;  // frames already shown before the last play()
  long long shown_ = 0;      // frames shown so far
  std::size_t frame_ = 0;
  std::function<void()> ended_;
};

}  // namespace vt
