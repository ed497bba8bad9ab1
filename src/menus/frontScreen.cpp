#include "menus/frontScreen.h"

#include "base/fatal.h"
#include "foundation/constants.h"
#include "menus/subSceneFacebook.h"
#include "menus/subSceneList.h"
#include "menus/subSceneMainmenu.h"
#include "menus/subSceneSettings.h"
#include "menus/subSceneSingleGame.h"

namespace vt {

namespace {

std::unique_ptr<SubSceneBase> makeSubScreen(const std::string& key, const MenuContext& menu,
                                            FrontScreen& front) {
  if (key == "MENU") return std::make_unique<SubSceneMainmenu>(menu, front);
  if (key == "SETTINGS") return std::make_unique<SubSceneSettings>(menu, front);
  if (key == "FACEBOOK") return std::make_unique<SubSceneFacebook>(menu, front);
  if (key == "RECOMMEND") return std::make_unique<SubSceneRecommend>(menu, front);
  if (key == "JOURNEYS") return std::make_unique<SubSceneList>(menu, front, ListKind::Journeys);
  if (key == "LEVELS") return std::make_unique<SubSceneList>(menu, front, ListKind::Levels);
  if (key == "GAMES") return std::make_unique<SubSceneList>(menu, front, ListKind::Games);
  if (key == "SINGLEGAME") return std::make_unique<SubSceneSingleGame>(menu, front);
  fatal("Most epic failure, could not find (" + key + ")");
}

}  // namespace

FrontScreen::FrontScreen(const MenuContext& menu, std::string startKey,
                         std::map<std::string, Callback> extraFuncs)
    : menu_(menu), currentKey_(std::move(startKey)), extra_(std::move(extraFuncs)) {
  std::weak_ptr<char> alive = life_.watch();
  for (const std::string& key : subScreenKeys()) {
    callbacks_[key] = [this, alive, key] {
      // A callback kept past the menu scene (a back key's delayed action when FACTORY RESET
      // removes the scene) finds nothing to switch.
      if (alive.expired()) return false;
      if (!takes()) {
        menu_.services().log.vtprint("Switch to " + key + " dropped: the front screen is busy",
                                     Channel::scene);
        return false;
      }
      pending_ = true;
      later(10, [this, alive, key] {
        if (alive.expired()) return;
        pending_ = false;
        // The front screen went out meanwhile (another scene took the menu's place): the
        // switch would bring a sub-screen in over it.
        if (out_) {
          menu_.services().log.vtprint("Switch to " + key + " dropped: the front screen is out",
                                       Channel::scene);
          return;
        }
        switchTo(key);
      });
      return true;
    };
  }
  for (auto& [key, extra] : extra_) {
    extra = [this, alive, name = key, fn = std::move(extra)] {
      if (alive.expired()) return false;
      if (!takes()) {
        menu_.services().log.vtprint(name + " dropped: the front screen is busy", Channel::scene);
        return false;
      }
      return fn();
    };
  }
  for (const std::string& key : subScreenKeys()) subs_[key] = makeSubScreen(key, menu, *this);
  current_ = &subScreen(currentKey_);
}

FrontScreen::~FrontScreen() {
  for (const TimerId id : timers_) menu_.services().engine.timers().cancel(id);
  destroy();
}

SubSceneBase& FrontScreen::subScreen(const std::string& key) const {
  const auto found = subs_.find(key);
  if (found == subs_.end()) fatal("Most epic failure, could not find (" + key + ")");
  return *found->second;
}

bool FrontScreen::switchTo(const std::string& key) {
  SubSceneBase& next = subScreen(key);
  if (switching_) {
    menu_.services().log.vtprint("Switch to " + key + " dropped: another is under way",
                                 Channel::scene);
    return false;
  }
  switching_ = true;
  leaving_ = true;
  out_ = false;  // the switch ends with the new sub-screen faded in, unless a fadeout comes
  currentKey_ = key;
  // A dialog still open over the old sub-screen (a switch from an app link) closes first: its
  // screen goes, and the new one installs its own back key.
  SceneManager& scenes = menu_.services().engine.scenes();
  if (scenes.overlay()) scenes.hideOverlay();
  std::weak_ptr<char> alive = life_.watch();
  SubSceneBase* nextScreen = &next;
  current_->fadeout([this, alive, nextScreen] {
    if (alive.expired()) return;
    leaving_ = false;
    current_ = nextScreen;
    if (held_) {
      // Someone faded the front screen out meanwhile: the new sub-screen waits for its fadein.
      held_ = false;
      finishSwitch();
      return;
    }
    current_->fadein();
    later(constants::SCENE_FADE_TIME, [this, alive] {
      if (!alive.expired()) finishSwitch();
    });
  });
  return true;
}

void FrontScreen::later(double ms, std::function<void()> fn) {
  Timers& timers = menu_.services().engine.timers();
  std::erase_if(timers_, [&timers](TimerId id) { return !timers.pending(id); });
  timers_.push_back(timers.after(ms, std::move(fn)));
}

bool FrontScreen::takes(const SubSceneBase* from) const {
  if (switching_ || pending_ || out_ || current_->hasOverlay()) return false;
  return from == nullptr || from == current_;
}

void FrontScreen::finishSwitch() {
  switching_ = false;
  if (std::optional<std::string> key = std::exchange(waiting_, std::nullopt)) switchTo(*key);
}

void FrontScreen::switchWhenFree(const std::string& key) {
  if (switching_) {
    subScreen(key);  // a wrong key shows at once
    waiting_ = key;
    return;
  }
  switchTo(key);
}

FrontScreen::Callback FrontScreen::func(const std::string& key) {
  if (const auto found = callbacks_.find(key); found != callbacks_.end()) return found->second;
  if (const auto found = extra_.find(key); found != extra_.end()) return found->second;
  fatal("Most epic failure, could not find (" + key + ")");
}

std::optional<std::string> FrontScreen::getName() const {
  return current_->getName();
}

void FrontScreen::fadein() {
  out_ = false;
  if (leaving_) {
    // The switch under way brings its new sub-screen in.
    held_ = false;
    return;
  }
  current_->fadein();
}

void FrontScreen::fadeout(std::function<void()> next, std::function<void()> after) {
  // While the old sub-screen of a switch fades, this fade-out ends with it and the new one is
  // held back until the next fadein.
  if (leaving_) held_ = true;
  out_ = true;
  current_->fadeout(std::move(next), std::move(after));
}

void FrontScreen::reRender() {
  if (current_->hasReRender()) current_->reRender();
}

void FrontScreen::off() {
  current_->off();
}

void FrontScreen::destroy() {
  for (auto& [key, sub] : subs_) sub->destroy();
}

}  // namespace vt
