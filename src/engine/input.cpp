/*
 * Routes touches, taps and keys to listeners. Each touch id has a record in touches_ with its
 * starting point, focus and whether a tap is still possible; touch() updates it, delivers the
 * phase to the focus or down the hit list, and drops it when the touch ends. Listeners may call
 * back into this class or remove objects, so the code works on copies and looks things up again
 * after calling them.
 */
#include "engine/input.h"

#include <algorithm>
#include <cmath>

namespace vt {

std::vector<Ref<DisplayObject>> Input::hitTest(double x, double y) const {
  std::vector<Ref<DisplayObject>> hits;
  root_.hitTree({x, y}, Affine{}, hits);
  return hits;
}

bool Input::deliver(DisplayObject& object, const TouchEvent& event) {
  // A copy, so that the listener may remove its own object.
  TouchListener listener = object.touchListener();
  if (!listener) return false;
  TouchEvent copy = event;
  copy.target = &object;
  return listener(copy);
}

void Input::touch(TouchPhase phase, double x, double y, int id) {
  // A first phase other than Began also opens a record, with its own position as the start.
  if (phase == TouchPhase::Began || !touches_.contains(id)) touches_[id] = Touch{x, y, true, {}};
  Touch& state = touches_[id];
  // The flag is not set again if the finger comes back. From (0, 0), a move to (6, 8) is exactly
  // 10 and keeps the tap; (8, 8) is about 11.3 and loses it.
  if (std::hypot(x - state.xStart, y - state.yStart) > kTapSlop) state.tapPossible = false;
  const TouchEvent event{phase, x, y, state.xStart, state.yStart, id, nullptr};

  if (DisplayObject* focused = state.focus.get()) {
    deliver(*focused, event);
  } else {
    for (const Ref<DisplayObject>& hit : hitTest(x, y)) {
      DisplayObject* object = hit.get();
      if (object != nullptr && deliver(*object, event)) break;
    }
  }

  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
    // Looked up after delivery, so a cancelTap() made by a listener during the Ended phase still
    // counts.
    const auto found = touches_.find(id);
    const bool tap =
        phase == TouchPhase::Ended && found != touches_.end() && found->second.tapPossible;
    // The record goes before the tap is sent, so a tap listener finds no focus left for this id.
    if (found != touches_.end()) touches_.erase(found);
    if (tap) dispatchTap(x, y);
  }
}

void Input::dispatchTap(double x, double y) {
  for (const Ref<DisplayObject>& hit : hitTest(x, y)) {
    DisplayObject* object = hit.get();
    if (object == nullptr) continue;
    TapListener listener = object->tapListener();
    if (listener && listener(TapEvent{x, y, object})) break;
  }
}

void Input::setFocus(DisplayObject& object, int id) {
  Touch& state = touches_[id];
  DisplayObject* previous = state.focus.get();
  // The new focus is stored before the old holder is told, so a call to focus() from its listener
  // already gives the new object.
  state.focus = object.ref();
  if (previous != nullptr && previous != &object) {
    deliver(*previous, TouchEvent{TouchPhase::Cancelled, state.xStart, state.yStart, state.xStart,
                                  state.yStart, id, nullptr});
  }
}

void Input::releaseFocus(int id) {
  if (const auto found = touches_.find(id); found != touches_.end()) found->second.focus = {};
}

DisplayObject* Input::focus(int id) const {
  const auto found = touches_.find(id);
  return found == touches_.end() ? nullptr : found->second.focus.get();
}

void Input::cancelTap(int id) {
  if (const auto found = touches_.find(id); found != touches_.end()) {
    found->second.tapPossible = false;
  }
}

bool Input::key(const std::string& keyName, KeyPhase phase) {
  const KeyEvent event{keyName, phase};
  // The ids are copied because a listener may add or remove entries, which would invalidate
  // iterators into the vector. One added during the pass does not get this event.
  std::vector<std::uint64_t> order;
  for (auto it = keyListeners_.rbegin(); it != keyListeners_.rend(); ++it) {
    order.push_back(it->first);
  }
  for (std::uint64_t id : order) {
    // Listeners removed by an earlier one in this pass are skipped.
    const auto found = std::find_if(keyListeners_.begin(), keyListeners_.end(),
                                    [id](const auto& entry) { return entry.first == id; });
    if (found == keyListeners_.end() || !found->second) continue;
    // The copy keeps the handler alive while it runs, even if it removes itself.
    KeyHandler listener = found->second;
    if (listener(event)) return true;
  }
  return false;
}

KeyListenerId Input::addKeyListener(KeyHandler listener) {
  const std::uint64_t id = nextKeyId_++;
  keyListeners_.emplace_back(id, std::move(listener));
  return KeyListenerId{id};
}

void Input::removeKeyListener(KeyListenerId id) {
  std::erase_if(keyListeners_, [&](const auto& entry) { return entry.first == id.value; });
}

}  // namespace vt
