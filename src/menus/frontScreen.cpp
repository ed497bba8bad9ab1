#include "menus/frontScreen.h"

#include "base/fatal.h"
#include "foundation/constants.h"
#include "menus/subSceneList.h"
#include "menus/subSceneMainmenu.h"
#include "menus/subScenePlaceholder.h"
#include "menus/subSceneSettings.h"
#include "menus/subSceneSingleGame.h"

namespace vt {

namespace {

std::unique_ptr<SubSceneBase> makeSubScreen(const std::string& key, const MenuContext& menu,
                                            FrontScreen& front) {
  if (key == "MENU") return std::make_unique<SubSceneMainmenu>(menu, front);
  if (key == "SETTINGS") return std::make_unique<SubSceneSettings>(menu, front);
  if (key == "FACEBOOK") return std::make_unique<SubScenePlaceholder>(menu, front, "FACEBOOK");
  if (key == "RECOMMEND") return std::make_unique<SubScenePlaceholder>(menu, front, "PEEKS");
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
      later(10, [this, alive, key] {
        if (!alive.expired()) switchTo(key);
      });
      return true;
    };
  }
  for (const std::string& key : subScreenKeys()) subs_[key] = makeSubScreen(key, menu, *this);
  current_ = &subScreen(currentKey_);
}

FrontScreen::~FrontScreen() {
  for (const TimerId id : timers_) menu_.engine().timers().cancel(id);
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
    menu_.log.vtprint("Switch to " + key + " dropped: another is under way", Channel::scene);
    return false;
  }
  switching_ = true;
  currentKey_ = key;
  std::weak_ptr<char> alive = life_.watch();
  SubSceneBase* nextScreen = &next;
  current_->fadeout([this, alive, nextScreen] {
    if (alive.expired()) return;
    current_ = nextScreen;
    current_->fadein();
    later(constants::SCENE_FADE_TIME, [this, alive] {
      if (!alive.expired()) finishSwitch();
    });
  });
  return true;
}

void FrontScreen::later(double ms, std::function<void()> fn) {
  Timers& timers = menu_.engine().timers();
  std::erase_if(timers_, [&timers](TimerId id) { return !timers.pending(id); });
  timers_.push_back(timers.after(ms, std::move(fn)));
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
  current_->fadein();
}

void FrontScreen::fadeout(std::function<void()> next, std::function<void()> after) {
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
