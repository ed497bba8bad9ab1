#pragma once
// The sub-screen base: every sub-screen of the front screen owns one display group made on the
// stage, above every scene and overlay, and fades it out and in. A group at alpha 0 is out of
// sight and takes no taps; while it fades out, a cover over it swallows taps too, so a control
// of a screen that is going can never start anything. Overlays go through the front screen's
// one queue of navigation and overlays: a dialog asked for while anything else is under way is
// dropped.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display.h"
#include "engine/shapes.h"
#include "engine/transitions.h"
#include "menus/menuContext.h"

namespace vt {

class FrontScreen;

class SubSceneBase {
 public:
  // Makes the group on the stage at alpha 0: a sub-screen stays hidden until its first fade-in.
  // `front`, when given, is the front screen whose queue this screen's overlays join.
  explicit SubSceneBase(const MenuContext& menu, const FrontScreen* front = nullptr);
  virtual ~SubSceneBase();
  SubSceneBase(const SubSceneBase&) = delete;
  SubSceneBase& operator=(const SubSceneBase&) = delete;

  // What the front screen calls; sub-screens that build content replace fadein and fadeout.
  virtual void fadein() { fadeinbase(); }
  virtual void fadeout(std::function<void()> next = {}, std::function<void()> after = {}) {
    fadeoutbase(std::move(next), std::move(after));
  }
  virtual std::optional<std::string> getName() const { return std::nullopt; }
  virtual bool hasReRender() const { return false; }
  virtual void reRender() {}
  // Alpha 0 at once, when the group still exists.
  virtual void off();
  // Removes the group; a second call does nothing.
  virtual void destroy();

  // The group; nothing after destroy.
  Group* getGroup() const { return group_.get(); }

  // Alpha to 1 over SCENE_FADE_TIME; a screen fading in has no overlay of its own over it.
  void fadeinbase();
  // Alpha to 0 over SCENE_FADE_TIME; at its end `after` runs, then `next`.
  void fadeoutbase(std::function<void()> next = {}, std::function<void()> after = {});

  // Fades this screen out (base fade-out, content kept) and then opens the overlay. Nothing
  // happens while another overlay is open or one of this screen's is on its way, or while the
  // front screen takes no request from this screen.
  void openOverlay(const std::string& name, std::any params);
  void openDialog(PopupParams params) { openOverlay(kPopupDialog, std::move(params)); }
  // The start of an overlay of this screen: false when it may not open now (as above); else
  // the screen fades out (content kept), `whenOut` runs at the fade's end, and the overlay
  // counts as this screen's until the screen fades in again.
  bool beginOverlay(std::function<void()> whenOut = {});
  // From the start of an overlay until the screen fades in again.
  bool hasOverlay() const { return overlay_; }
  // The close callback overlays get: hides the overlay with a fade, then runs `then` or, without
  // it, fades this screen in. It acts once; later calls do nothing.
  std::function<void()> closeOverlay(std::function<void()> then = {});

 protected:
  const MenuContext& menu_;
  // Weak handle for this object's timers and callbacks: empty once it is gone.
  Ref<SubSceneBase> self() { return {this, life_.watch()}; }

 private:
  void endFade();
  void dropCover();

  const FrontScreen* queue_;  // whose queue this screen's overlays join, if any
  Ref<Group> group_;
  Ref<Rect> cover_;
  std::optional<TransitionId> fading_;
  std::vector<std::pair<std::function<void()>, std::function<void()>>> waiting_;
  bool overlay_ = false;
  Lifetime life_;
};

}  // namespace vt
