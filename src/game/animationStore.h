#pragma once
// The game screen's registry of what is still running: timers, tagged transitions and the display
// objects they move. Two cut-offs end everything at once: "SOFT" (PLAY pressed while the last move
// still animates: every piece comes to rest) and "HARD" (leaving the game: everything torn down).
// A thin layer over the engine's timers and transitions, not a scheduler of its own.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display.h"
#include "engine/ref.h"
#include "engine/timers.h"

namespace vt {

class Engine;

// What an animation-store entry owns besides its tag; every piece may be left out.
struct AnimationPieces {
  TimerId timer = 0;                   // a one-shot timer to cancel
  Ref<DisplayObject> object{};         // removed with the entry
  std::function<void()> softAlways{};  // runs at every "SOFT" cut-off
  std::function<void()> softWhenOn{};  // runs at a "SOFT" cut-off once the entry is on
  std::function<void()> hard{};        // runs at every "HARD" cut-off
};

class AnimationStore {
 public:
  using Action = std::function<void()>;

  using Pieces = AnimationPieces;

 private:
  struct Entry {
    std::string tag;
    Pieces pieces;
    bool on = false;
  };

 public:
  // What `add` gives back to the owner of an entry.
  class Handle {
   public:
    Handle() = default;
    // The animation has visibly started.
    void on() const;
    // The store's `complete` of this entry's tag.
    void complete() const;

   private:
    friend class AnimationStore;
    Handle(AnimationStore* store, std::weak_ptr<Entry> entry, std::weak_ptr<char> alive)
        : store_(store), entry_(std::move(entry)), alive_(std::move(alive)) {}
    AnimationStore* store_ = nullptr;
    std::weak_ptr<Entry> entry_;
    std::weak_ptr<char> alive_;
  };

  explicit AnimationStore(Engine& engine);

  // A tag: the prefix, the milliseconds since start and a random whole number from 1 to 1000.
  std::string tag(std::string_view prefix) const;

  // Appends an entry, off. An empty tag is fatal ("TAG is mandatory").
  Handle add(const std::string& tag, Pieces pieces = {});
  // Takes out the first entry with that tag and removes its display object; runs no action.
  void complete(const std::string& tag);
  // The cut-off, "SOFT" or "HARD" (any other mode is fatal).
  void terminate(std::string_view mode);

  std::size_t size() const { return entries_.size(); }
  bool has(const std::string& tag) const;

 private:
  void cutOff(Entry& entry, bool soft);

  Engine& engine_;
  std::vector<std::shared_ptr<Entry>> entries_;
  Lifetime life_;
};

}  // namespace vt
