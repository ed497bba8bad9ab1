#pragma once
// The front screen: the eight sub-screens of the menu scene, one shown at a time. A switch
// fades the shown one out and the next one in, each over SCENE_FADE_TIME, without leaving the
// scene. Navigation is serialised: a switch tapped for while another is under way (from its
// fade-out to the end of its fade-in) is dropped, so two sub-screens are never shown or built
// at once; a switch asked for by an app link waits for the one under way.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/frontScreenInterface.h"
#include "menus/_subSceneBase.h"
#include "menus/menuContext.h"

namespace vt {

// The eight keys, in the order the sub-screens are made.
inline const std::vector<std::string>& subScreenKeys() {
  static const std::vector<std::string> keys{"MENU",     "FACEBOOK", "SETTINGS", "RECOMMEND",
                                             "JOURNEYS", "LEVELS",   "GAMES",    "SINGLEGAME"};
  return keys;
}

class FrontScreen : public FrontScreenInterface {
 public:
  using Callback = std::function<bool()>;

  // Makes the eight sub-screens; the start key's is current. Nothing is faded in.
  FrontScreen(const MenuContext& menu, std::string startKey,
              std::map<std::string, Callback> extraFuncs);
  ~FrontScreen() override;
  FrontScreen(const FrontScreen&) = delete;
  FrontScreen& operator=(const FrontScreen&) = delete;

  // Fades the current sub-screen out and the one of key in (also when key is current, which
  // rebuilds it). Dropped while another switch is under way; false then.
  bool switchTo(const std::string& key);
  void switchWhenFree(const std::string& key) override;
  // The switch callback of a sub-screen key (runs switchTo 10 ms later), or an extra function.
  // Any other key is fatal.
  Callback func(const std::string& key);

  std::optional<std::string> getName() const override;
  std::string getCurrentKey() const override { return currentKey_; }
  void fadein() override;
  void fadeout(std::function<void()> next = {}, std::function<void()> after = {}) override;
  void reRender() override;
  void off();
  void destroy();

  bool switching() const { return switching_; }
  SubSceneBase& subScreen(const std::string& key) const;
  SubSceneBase& current() const { return *current_; }

 private:
  void finishSwitch();
  // A timer that the front screen cancels when it goes.
  void later(double ms, std::function<void()> fn);

  const MenuContext& menu_;
  std::string currentKey_;
  SubSceneBase* current_ = nullptr;
  std::map<std::string, std::unique_ptr<SubSceneBase>> subs_;
  std::map<std::string, Callback> callbacks_;
  std::map<std::string, Callback> extra_;
  bool switching_ = false;
  bool leaving_ = false;  // the old sub-screen of a switch is fading out
  bool held_ = false;     // a fade-out came meanwhile: the new one waits for fadein
  std::optional<std::string> waiting_;
  std::vector<TimerId> timers_;
  Lifetime life_;
};

}  // namespace vt
