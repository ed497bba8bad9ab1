#include "menus/_subSceneBase.h"

#include "foundation/constants.h"
#include "graphics/mkBack.h"
#include "menus/frontScreen.h"

namespace vt {

SubSceneBase::SubSceneBase(const MenuContext& menu, const FrontScreen* front)
    : menu_(menu), queue_(front) {
  Group& group = menu.services().engine.stage().add<Group>();
  group.alpha = 0;
  group_ = group.refAs<Group>();
}

SubSceneBase::~SubSceneBase() {
  SubSceneBase::destroy();
}

void SubSceneBase::off() {
  Group* group = group_.get();
  if (group == nullptr) return;
  if (fading_) menu_.services().engine.transitions().cancel(*fading_);
  fading_.reset();
  waiting_.clear();
  overlay_ = false;
  dropCover();
  menu_.services().engine.transitions().cancel(*group);
  group->alpha = 0;
}

void SubSceneBase::destroy() {
  Group* group = group_.get();
  if (group == nullptr) return;
  menu_.services().engine.transitions().cancel(*group);
  group->removeSelf();
  group_ = {};
  fading_.reset();
  waiting_.clear();
}

void SubSceneBase::fadeinbase() {
  Group* group = group_.get();
  if (group == nullptr) return;
  if (fading_) {
    // A fade-in cuts a fade-out short: its callbacks do not run.
    menu_.services().engine.transitions().cancel(*fading_);
    fading_.reset();
    waiting_.clear();
    dropCover();
  }
  overlay_ = false;
  group->toFront();
  menu_.services().engine.transitions().to(*group, {.alpha = 1},
                                           {.time = constants::SCENE_FADE_TIME});
}

void SubSceneBase::fadeoutbase(std::function<void()> next, std::function<void()> after) {
  Group* group = group_.get();
  if (group == nullptr) return;
  // A fade-out asked for while one runs ends with it: its callbacks follow the earlier ones.
  waiting_.push_back({std::move(after), std::move(next)});
  if (fading_) return;
  Transitions& transitions = menu_.services().engine.transitions();
  transitions.cancel(*group);
  dropCover();
  // The cover takes every tap on the screen while the group fades.
  cover_ = tapCover(menu_.services().layout, *group, "fade cover").refAs<Rect>();

  Ref<SubSceneBase> me = self();
  fading_ =
      transitions.to(*group, {.alpha = 0}, {.time = constants::SCENE_FADE_TIME, .onComplete = [me] {
                                              if (SubSceneBase* base = me.get()) base->endFade();
                                            }});
}

bool SubSceneBase::beginOverlay(std::function<void()> whenOut) {
  if (group_.get() == nullptr || overlay_ || menu_.services().engine.scenes().overlay())
    return false;
  if (queue_ != nullptr && !queue_->takes(this)) {
    menu_.services().log.vtprint("Overlay dropped: the front screen is busy", Channel::scene);
    return false;
  }
  overlay_ = true;
  fadeoutbase(std::move(whenOut));
  return true;
}

void SubSceneBase::openOverlay(const std::string& name, std::any params) {
  Ref<SubSceneBase> me = self();
  const MenuContext* menu = &menu_;
  beginOverlay([me, menu, name, params = std::move(params)] {
    SubSceneBase* base = me.get();
    if (base == nullptr) return;
    if (base->queue_ != nullptr && !base->queue_->stays(*base)) {
      // A switch (an app link's) took the screen away meanwhile: no dialog over a screen that
      // has gone.
      base->overlay_ = false;
      return;
    }
    // Dropped when another overlay came first: the screen comes back.
    if (!showMenuOverlay(menu->services(), name, params)) base->fadeinbase();
  });
}

std::function<void()> SubSceneBase::closeOverlay(std::function<void()> then) {
  Ref<SubSceneBase> me = self();
  const MenuContext* menu = &menu_;
  // One close per dialog: a second answer (a back key and a button on the same fade) finds the
  // dialog closed and may neither hide the next dialog nor fade the screen in again.
  auto closed = std::make_shared<bool>(false);
  return [me, menu, closed, then = std::move(then)] {
    if (*closed) return;
    *closed = true;
    hideMenuOverlay(menu->services());
    SubSceneBase* base = me.get();
    if (base == nullptr) return;
    base->overlay_ = false;
    if (then) {
      then();
    } else if (base->queue_ == nullptr || base->queue_->stays(*base)) {
      // Only the screen shown comes back: one that the front screen left stays out.
      base->fadeinbase();
    }
  };
}

void SubSceneBase::endFade() {
  fading_.reset();
  dropCover();
  // Each pair: the after-step, then the next step. They may start another fade.
  std::vector<std::pair<std::function<void()>, std::function<void()>>> steps = std::move(waiting_);
  waiting_.clear();
  for (auto& [after, next] : steps) {
    if (after) after();
    if (next) next();
  }
}

void SubSceneBase::dropCover() {
  if (Rect* cover = cover_.get()) cover->removeSelf();
  cover_ = {};
}

}  // namespace vt
