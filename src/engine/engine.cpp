/*
 * Runs the frame loop over the platform's backends. `frame` calls `advance`, which polls window
 * events and then calls `step` for each slice of time, and finally `render`, which flattens the
 * tree into a draw list for the renderer. The timers hold the clock that audio, ticks and the loop
 * itself read. The content mapping is shared by touch conversion, window covers and drawing, so it
 * is refreshed before events are handled.
 */
#include "engine/engine.h"

#include <variant>

#include "engine/shapes.h"

namespace vt {

namespace {

// Every window cover in the tree, shown or hidden, fitted to the window as it is now.
void refitCovers(DisplayObject& object, const ContentMapping& screen) {
  if (auto* rect = dynamic_cast<Rect*>(&object); rect != nullptr && rect->windowCover) {
    coverWindow(*rect, screen, *rect->windowCover);
  }
  if (auto* group = dynamic_cast<Group*>(&object)) {
    for (std::size_t i = 0; i < group->numChildren(); ++i) refitCovers(group->child(i), screen);
  }
}

Group& layer(Group& root, const char* name) {
  Group& group = root.add<Group>();
  group.name = name;
  return group;
}

}  // namespace

// Members are initialised in the header's declaration order: the mapping needs `options_`, the
// layers need `root_`, and the scene manager needs the layers, timers and transitions. The order
// of the layers sets the stacking, with alerts last and so on top.
Engine::Engine(Platform platform, EngineOptions options)
    : platform_(platform),
      options_(std::move(options)),
      mapping_(letterbox(options_.display, platform.events.windowWidth(),
                         platform.events.windowHeight())),
      scenesLayer_(&layer(root_, "scenes")),
      overlayLayer_(&layer(root_, "overlays")),
      stage_(&layer(root_, "stage")),
      alertLayer_(&layer(root_, "alerts")),
      pictures_(platform.pictures, mapping_.scale),
      random_(options_.seed),
      wallClock_(options_.wallSeconds),
      scenes_(*scenesLayer_, *overlayLayer_, timers_, transitions_, options_.display) {}

Engine::~Engine() = default;

void Engine::refitWindowCovers(Group& group) {
  refitCovers(group, mapping_);
}

bool Engine::pollEvents() {
  // A window resized by the player gets the content area fitted to it afresh.
  const int width = platform_.events.windowWidth();
  const int height = platform_.events.windowHeight();
  if (width != mapping_.windowWidth || height != mapping_.windowHeight) {
    mapping_ = letterbox(options_.display, width, height);
    refitWindowCovers(root_);
  }
  for (const WindowEvent& event : platform_.events.poll()) {
    if (const auto* touch = std::get_if<WindowTouch>(&event)) {
      const Point p = mapping_.toContent({touch->x, touch->y});
      input_.touch(touch->phase, p.x, p.y, touch->id);
    } else if (const auto* key = std::get_if<WindowKey>(&event)) {
      input_.key(key->keyName, key->phase);
    } else if (const auto* system = std::get_if<SystemEvent>(&event)) {
      systemEvent(*system);
    } else if (std::holds_alternative<WindowQuit>(event)) {
      // The rest of the batch is still handled, and nothing here resets the flag, so later polls
      // return false too.
      quit_ = true;
    }
  }
  return !quit_;
}

std::uint64_t Engine::onSystemEvent(SystemListener listener) {
  const std::uint64_t id = nextSystemListener_++;
  systemListeners_.emplace_back(id, std::move(listener));
  return id;
}

void Engine::removeSystemListener(std::uint64_t id) {
  std::erase_if(systemListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Engine::systemEvent(const SystemEvent& event) {
  if (event.type == SystemEventType::LowMemory) scenes_.lowMemory();
  // Copied, so that a listener may add or remove listeners.
  const auto listeners = systemListeners_;
  // A listener removed during the dispatch still gets this event; one added during it waits for
  // the next.
  for (const auto& [id, listener] : listeners) {
    if (listener) listener(event);
  }
}

void Engine::step(double endMs) {
  // Timers go first because the steps below read the clock they move on; deferred callbacks run
  // last, when the walk over the tree is over.
  timers_.runDue(endMs);
  platform_.audio.update(timers_.nowMs());
  transitions_.update();
  timers_.runFrameListeners();
  TickContext tick{timers_.nowMs(), {}};
  root_.tick(tick);
  for (auto& deferred : tick.deferred) deferred();
}

void Engine::advance(double ms) {
  const double target = timers_.nowMs() + ms;
  const double frame = frameMs();
  // With 20 ms frames, 50 ms runs as 20, 20 and 10. Zero or negative ms does nothing, not even a
  // poll, and a quit request does not cut the loop short.
  while (timers_.nowMs() < target) {
    pollEvents();
    double end = timers_.nowMs() + frame;
    // Close to the target counts as the target, so that whole frames stay whole.
    if (end > target - 1e-6) end = target;
    step(end);
  }
}

void Engine::frame() {
  advance(frameMs());
  render();
}

void Engine::buildDrawList(DrawList& list) const {
  list.clear();
  DrawContext ctx{list, std::nullopt};
  root_.drawTree(ctx, Affine{}, 1);
}

void Engine::render() {
  buildDrawList(drawList_);
  platform_.renderer.render(drawList_, mapping_);
}

}  // namespace vt
