#pragma once
// The front screen: the eight sub-screens of the menu scene, one shown at a time. A switch
// fades the shown one out and the next one in, each over SCENE_FADE_TIME, without leaving the
// scene. Navigation and overlays are one queue: a switch, a dialog or a game start that a
// control or the back key asks for while another is under way (a switch from its callback to
// the end of its fade-in, a dialog of the shown sub-screen from its fade-out until the screen
// is back, the front screen faded out for an overlay or another scene) is dropped and changes
// nothing, so two sub-screens are never shown or built at once and no dialog opens over a
// screen that is leaving. A switch asked for by an app link waits for the one under way.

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
  // Any other key is fatal. A callback run while the queue is busy does nothing and gives false.
  Callback func(const std::string& key);
  // Whether a request from a control (a switch, an overlay, a game start) may start now:
  // nothing is under way and `from`, when given, is the sub-screen shown.
  bool takes(const SubSceneBase* from = nullptr) const;
  // Whether the sub-screen is the one shown and no switch is taking it away.
  bool stays(const SubSceneBase& screen) const { return current_ == &screen && !leaving_; }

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
  bool pending_ = false;  // a switch callback has run; its switch starts on a timer
  bool out_ = true;       // faded out (or not yet faded in) by fadeout, until fadein
  std::optional<std::string> waiting_;
  std::vector<TimerId> timers_;
  Lifetime life_;
};

}  // namespace vt
