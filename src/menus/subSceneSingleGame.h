#pragma once
// The pre-game screen SINGLEGAME: the game in focus with its targets, solution statistics,
// players' statistics row, example solutions and hint, and PLAY (or CONTINUE / VIEW COMPLETED
// GAME and RESTART GAME for a saved game), BACK and NEXT. Built afresh on every fade-in from the
// catalogue and the progress store; starting a game goes to the scene "game".

#include <cstdint>
#include <optional>
#include <string>

#include "menus/_subSceneBase.h"

namespace vt {

class FrontScreen;

inline constexpr const char* kGameScene = "game";
inline constexpr const char* kPlaySparkle = "SGPLAY_E1";

enum class LaunchMode { CONTINUE, RESTART };

class SubSceneSingleGame : public SubSceneBase {
 public:
  SubSceneSingleGame(const MenuContext& menu, FrontScreen& front);
  ~SubSceneSingleGame() override;

  void fadein() override;
  // Stops the sparkle; once the fade has ended the content is removed, then `after` runs (only
  // when there was content) and `next`.
  void fadeout(std::function<void()> next = {}, std::function<void()> after = {}) override;
  void destroy() override;
  std::optional<std::string> getName() const override { return "SINGLEGAME"; }

  // The content of the build shown, or nothing.
  Group* content() const { return content_.get(); }

 private:
  void build();
  void removeSparkle();
  void launchGame(LaunchMode mode);

  FrontScreen& front_;
  Ref<Group> content_;
  std::uint64_t build_ = 0;  // counts builds, so late replies can tell theirs from a newer one
};

}  // namespace vt
