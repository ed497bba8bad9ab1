#pragma once
// Transitions change an object's properties over time: from their values when the transition
// starts (after its delay) to the given end values, along an easing curve. The end values are
// set exactly when it ends, and then onComplete runs. A transition cancelled by handle, by tag
// or by its object, or whose object has been removed, stops where it is and runs no onComplete.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/easing.h"
#include "engine/timers.h"

namespace vt {

// The properties to change; those left empty stay as they are.
struct TweenTo {
  std::optional<double> x{};
  std::optional<double> y{};
  std::optional<double> xScale{};
  std::optional<double> yScale{};
  std::optional<double> rotation{};
  std::optional<double> alpha{};
};

struct TweenOptions {
  double time = 500;  // ms
  double delay = 0;   // ms
  Easing easing = Easing::Linear;
  std::string tag{};
  std::function<void()> onComplete{};
};

struct TransitionId {
  std::uint64_t value = 0;
  bool operator==(const TransitionId&) const = default;
  explicit operator bool() const { return value != 0; }
};

class Transitions {
 public:
  explicit Transitions(Timers& timers) : timers_(timers) {}
  Transitions(const Transitions&) = delete;
  Transitions& operator=(const Transitions&) = delete;

  TransitionId to(DisplayObject& object, TweenTo target, TweenOptions options = {});

  void cancel(TransitionId id);
  void cancel(const std::string& tag);
  void cancel(const DisplayObject& object);
  bool running(TransitionId id) const;
  std::size_t count() const;

  // Engine side: moves every started transition to the current time.
  void update();

 private:
  struct Values {
    double x, y, xScale, yScale, rotation, alpha;
  };
  struct Tween {
    std::uint64_t id;
    Ref<DisplayObject> object;
    TweenTo target;
    TweenOptions options;
    double startMs;  // after the delay
    Values from{};
    bool started = false;
    TimerId startTimer{};
    TimerId endTimer{};
  };

  Tween* find(std::uint64_t id);
  void begin(std::uint64_t id);
  void finish(std::uint64_t id);
  void drop(Tween& tween);
  static void apply(DisplayObject& object, const Tween& tween, double eased);

  Timers& timers_;
  std::vector<Tween> tweens_;
  std::uint64_t nextId_ = 1;
};

}  // namespace vt
