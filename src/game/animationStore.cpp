/*
 * Keeps a list of running animations by tag and ends them one at a time or all together. An owner
 * adds an entry, marks it on through its handle when it starts, and completes it at its natural
 * end; terminate() cuts off what is left. Handles hold the entry weakly, so using one after its
 * entry has gone does nothing.
 */
#include "game/animationStore.h"

#include <algorithm>

#include "base/fatal.h"
#include "engine/engine.h"

namespace vt {

void AnimationStore::Handle::on() const {
  if (auto entry = entry_.lock()) entry->on = true;
}

void AnimationStore::Handle::complete() const {
  // The raw store pointer may be used only while the store lives, so its watch is tested first.
  if (alive_.expired()) return;
  if (auto entry = entry_.lock()) store_->complete(entry->tag);
}

AnimationStore::AnimationStore(Engine& engine) : engine_(engine) {}

std::string AnimationStore::tag(std::string_view prefix) const {
  const auto ms = static_cast<long long>(engine_.nowMs());
  return std::string(prefix) + std::to_string(ms) +
         std::to_string(engine_.random().between(1, 1000));
}

AnimationStore::Handle AnimationStore::add(const std::string& tag, Pieces pieces) {
  if (tag.empty()) fatal("TAG is mandatory");
  auto entry = std::make_shared<Entry>(Entry{tag, std::move(pieces), false});
  entries_.push_back(entry);
  return Handle(this, entry, life_.watch());
}

bool AnimationStore::has(const std::string& tag) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->tag == tag; });
}

void AnimationStore::complete(const std::string& tag) {
  auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->tag == tag; });
  if (it == entries_.end()) return;
  // This copy keeps the entry alive after the erase, since its object is still needed below.
  const auto entry = *it;
  entries_.erase(it);
  if (auto* object = entry->pieces.object.get()) object->removeSelf();
}

void AnimationStore::cutOff(Entry& entry, bool soft) {
  Pieces& p = entry.pieces;
  // An entry with a timer is stopped through that timer; its tag is used for transitions when it
  // has none.
  if (p.timer != 0) {
    engine_.timers().cancel(p.timer);
  } else {
    engine_.transitions().cancel(entry.tag);
  }
  if (auto* object = p.object.get()) {
    // Also ends transitions on the object that carry no tag or another one, before the object
    // goes.
    engine_.transitions().cancel(*object);
    object->removeSelf();
  }
  if (soft) {
    if (p.softAlways) p.softAlways();
    // An entry cut off before its start was not switched on, so this action is left out for it.
    if (p.softWhenOn && entry.on) p.softWhenOn();
  } else if (p.hard) {
    p.hard();
  }
}

void AnimationStore::terminate(std::string_view mode) {
  if (mode != "SOFT" && mode != "HARD") fatal("Unknown cut-off mode " + std::string(mode));
  // Work on the list as it stood: an action that completes or adds entries cannot disturb the
  // walk, and whatever it added is dropped with the rest.
  auto taken = std::move(entries_);
  entries_.clear();
  for (auto& entry : taken) cutOff(*entry, mode == "SOFT");
  entries_.clear();
}

}  // namespace vt
