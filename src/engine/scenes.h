#pragma once
// Scenes: named screens, each with a view group, made by a factory when first gone to. A scene
// hears create, show and hide in the phases "will" (before it appears or goes) and "did" (after),
// and destroy. Going to a scene hides the current one; with a fade the old view fades out over
// half the time and the new one in over the other half. One overlay scene at a time may lie
// over the current scene; a modal one keeps touches from everything below it. Touches to the
// scenes are held while a change is under way. Hidden scenes may be removed, or recycled when
// memory runs low, and are made afresh when gone to again.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content_area.h"
#include "engine/display.h"
#include "engine/shapes.h"
#include "engine/timers.h"
#include "engine/transitions.h"

namespace vt {

enum class ScenePhase { Will, Did };
enum class SceneEffect { None, Fade };

struct SceneEvent {
  ScenePhase phase = ScenePhase::Will;
  Group& view;
  const std::any& params;  // what the caller passed to go or showOverlay
};

class Scene {
 public:
  virtual ~Scene() = default;
  virtual void create(SceneEvent&) {}
  virtual void show(SceneEvent&) {}
  virtual void hide(SceneEvent&) {}
  virtual void destroy(SceneEvent&) {}
};

struct SceneOptions {
  SceneEffect effect = SceneEffect::None;
  double time = 0;  // ms
  std::any params{};
};

struct OverlayOptions {
  bool modal = true;
  SceneEffect effect = SceneEffect::None;
  double time = 0;
  std::any params{};
};

class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;

  SceneManager(Group& scenesLayer, Group& overlayLayer, Timers& timers, Transitions& transitions,
               DisplayConfig config);
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;
  ~SceneManager();

  void add(const std::string& name, Factory factory);
  bool has(const std::string& name) const { return factories_.contains(name); }

  // Going to the scene now shown does nothing; a request made during a change waits for it.
  void go(const std::string& name, SceneOptions options = {});
  void showOverlay(const std::string& name, OverlayOptions options = {});
  void hideOverlay(SceneEffect effect = SceneEffect::None, double time = 0);

  std::optional<std::string> current() const { return current_; }
  std::optional<std::string> previous() const { return previous_; }
  std::optional<std::string> overlay() const;
  bool changing() const { return changing_; }
  // Made and not yet destroyed.
  bool exists(const std::string& name) const { return live_.contains(name); }
  Scene* scene(const std::string& name) const;
  Group* view(const std::string& name) const;

  // Destroys a hidden scene; the scene shown is left alone.
  void remove(const std::string& name);
  // Destroys every scene and overlay, the one shown included, so that what they use may go
  // before the engine; nothing is shown afterwards. Makers stay registered.
  void removeAll();
  void setAutoRecycle(bool on) { autoRecycle_ = on; }
  // The system warns of low memory: with auto recycling on, the hidden scene shown least
  // recently is destroyed.
  void lowMemory();

 private:
  struct Live {
    std::unique_ptr<Scene> scene;
    Group* view = nullptr;
  };
  struct Overlay {
    std::string name;
    Live live;
    Rect* blocker = nullptr;
    std::any params;
    bool hiding = false;
  };

  Live& ensure(const std::string& name, const std::any& params);
  void destroyLive(Live& live, const std::any& params);
  Rect& makeBlocker(Group& layer, std::size_t index);
  void finishChange();
  void buryOverlay();
  void flushGraveyard();
  void markShown(const std::string& name);

  Group& scenesLayer_;
  Group& overlayLayer_;
  Timers& timers_;
  Transitions& transitions_;
  DisplayConfig config_;
  std::map<std::string, Factory> factories_;
  std::map<std::string, Live> live_;
  std::vector<std::string> shownOrder_;  // least recently shown first
  std::optional<std::string> current_;
  std::optional<std::string> previous_;
  std::any currentParams_;
  std::unique_ptr<Overlay> overlay_;
  // Hidden overlays wait here for the next step before they are destroyed, so that an
  // overlay's own button may hide it.
  std::vector<std::unique_ptr<Overlay>> graveyard_;
  std::uint64_t overlayGeneration_ = 0;
  bool changing_ = false;
  Rect* changeBlocker_ = nullptr;
  std::vector<std::function<void()>> waiting_;
  bool autoRecycle_ = false;
};

}  // namespace vt
