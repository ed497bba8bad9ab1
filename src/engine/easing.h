#pragma once
// The easing curves of transitions: progress 0..1 in, eased progress out. Every curve gives
// exactly 0 at 0 and exactly 1 at 1.

namespace vt {

enum class Easing {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InSine,
  OutSine,
  InOutSine,
  InCirc,
  OutCirc,
  InOutCirc,
  OutInCirc,
  InBounce,
  OutBounce,
  InOutBounce,
};

double ease(Easing easing, double progress);

}  // namespace vt
