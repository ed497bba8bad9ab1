#pragma once
// The pre-game screen SINGLEGAME: the game in focus with its targets, solution statistics,
// players' statistics row, example solutions and hint, and PLAY (or CONTINUE / VIEW COMPLETED
// GAME and RESTART GAME for a saved game), BACK and NEXT. Built afresh on every fade-in from the
// catalogue and the progress store; starting a game goes to the scene "game".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
  // Builds the screen afresh, top to bottom, from the catalogue and the progress store.
  void build();
  struct Page;
  // The translucent panel over the whole window.
  void addPanel(const Page& page);
  // The info box with the game's header and difficulty: gives the box's bottom edge and where
  // the rows inside it begin.
  struct InfoBox {
    double bottom;
    double rowsY;
  };
  InfoBox addInfoBox(const Page& page);
  // The move and gold-star targets, each row opening its explanation when tapped.
  void addTargetRows(const Page& page, double rowsY);
  void addTargetRow(const Page& page, const char* icon, int value, double y, std::string text);
  // The players' statistics row, filled by the statistics reply.
  void addPlayersStatistics(const Page& page, double rowsY);
  // The solution statistics in the box's right half, opening the STATS dialog when tapped.
  void addSolutionStatistics(const Page& page, double rowsY);
  // The back key and BACK (or BACK and NEXT) at the bottom: gives the row's top edge.
  double addBottomRow(const Page& page, const std::optional<std::string>& nextGame);
  // The SOLUTIONS box above the bottom row, one button per choice: gives the box's top edge.
  double addSolutionsBox(const Page& page, const std::vector<std::string>& examples,
                         double bottomRowTop);
  // A button of the SOLUTIONS box: its label and what a tap does.
  struct SolutionChoice {
    std::string label;
    std::function<void()> action;
  };
  // The hint, when the game has one, then the examples in ascending order of score.
  std::vector<SolutionChoice> solutionChoices(const Page& page,
                                              const std::vector<std::string>& examples);
  // CONTINUE and RESTART GAME for a saved game, or PLAY, centred on `middle`.
  void addLaunchButtons(const Page& page, double middle);
  // The sparkle on PLAY's corner, where the particle kit has the flash.
  void addPlaySparkle(Group& content, Group& playButton, double centreX, double middle);
  void removeSparkle();
  void launchGame(LaunchMode mode);

  FrontScreen& front_;
  Ref<Group> content_;
  std::uint64_t build_ = 0;  // counts builds, so late replies can tell theirs from a newer one
};

}  // namespace vt
