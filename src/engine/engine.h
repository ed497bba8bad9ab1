#pragma once
// The engine: one display tree (scenes, overlays and the stage layer above them), its clock,
// transitions, input and scenes, over the backends of a platform. Everything runs on one thread,
// a frame at a time: window events, due timers and transition ends in time order, audio
// completions, transition updates, per-frame listeners and sprite animation; then drawing.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/content_area.h"
#include "engine/display.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/pictures.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "engine/timers.h"
#include "engine/transitions.h"
#include "engine/wall_clock.h"

namespace vt {

struct EngineOptions {
  DisplayConfig display;
  std::uint32_t seed = 1;
  WallClock::Source wallSeconds;  // the system clock when empty
};

class Engine {
 public:
  explicit Engine(Platform platform, EngineOptions options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  Timers& timers() { return timers_; }
  Transitions& transitions() { return transitions_; }
  Input& input() { return input_; }
  SceneManager& scenes() { return scenes_; }
  // The layer above every scene and overlay.
  Group& stage() { return *stage_; }
  // The layer above the stage, for the in-window alerts: they lie over everything else.
  Group& alertLayer() { return *alertLayer_; }
  Group& root() { return root_; }
  Pictures& pictures() { return pictures_; }
  AudioBackend& audio() { return platform_.audio; }
  SystemBackend& system() { return platform_.system; }
  Random& random() { return random_; }
  WallClock& wallClock() { return wallClock_; }

  const DisplayConfig& display() const { return options_.display; }
  const ContentMapping& mapping() const { return mapping_; }
  // Device pixels per content unit.
  double contentScale() const { return mapping_.scale; }
  double nowMs() const { return timers_.nowMs(); }
  double frameMs() const { return 1000.0 / options_.display.framesPerSecond; }
  // Whether the renderer draws generated fills (FillEffect); without it a game leaves them out.
  bool supportsFillEffects() const { return platform_.renderer.supportsFillEffects(); }

  // Moves time on by ms in frame-long steps (the last one shorter when ms is not a whole number
  // of frames), taking window events before each step. Nothing is drawn.
  void advance(double ms);
  // One frame: events, a frame-long step, drawing.
  void frame();
  // Takes the window's events; false once the window asked to quit.
  bool pollEvents();
  bool quitRequested() const { return quit_; }

  // Listeners to the system's events, in the order added. A low-memory event also lets the
  // scenes recycle a hidden scene.
  using SystemListener = std::function<void(const SystemEvent&)>;
  std::uint64_t onSystemEvent(SystemListener listener);
  void removeSystemListener(std::uint64_t id);
  void systemEvent(const SystemEvent& event);
  void buildDrawList(DrawList& list) const;
  void render();

 private:
  void step(double endMs);
  void refitWindowCovers(Group& group);

  Platform platform_;
  EngineOptions options_;
  ContentMapping mapping_;
  Group root_;
  Group* scenesLayer_ = nullptr;
  Group* overlayLayer_ = nullptr;
  Group* stage_ = nullptr;
  Group* alertLayer_ = nullptr;
  Timers timers_;
  Transitions transitions_{timers_};
  Input input_{root_};
  Pictures pictures_;
  Random random_;
  WallClock wallClock_;
  SceneManager scenes_;
  DrawList drawList_;
  bool quit_ = false;
  std::vector<std::pair<std::uint64_t, SystemListener>> systemListeners_;
  std::uint64_t nextSystemListener_ = 1;
};

}  // namespace vt
