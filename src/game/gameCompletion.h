#pragma once
// What happens when a move completes a game: the screen's completed state, the move-target
// bonus and its animation, the follow-up offers (hint, post, review, voice message), the
// celebration, the event-log record and the progress store's record.
//
// The result comes first: the board is marked complete, the bonus is added to the score, the
// gold-star count and the review counters move, and the progress store and event log record the
// game within the call, so the move flow's save that follows it holds the final game and leaving
// the game at once loses none of it. Everything that reads content (pictures, sounds, the
// celebration's catalogue fields) starts on the next step, counted so that its times stay as if
// it had started in the call: a content mistake there can no longer cost the result.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/eventLog.h"
#include "foundation/files.h"
#include "foundation/sFuncs.h"
#include "game/animationStore.h"
#include "game/completeSequence.h"
#include "game/gameScene.h"
#include "model/dynamicLevelGameData.h"
#include "model/staticLevelGameData.h"
#include "plugins/ratingRequest.h"
#include "plugins/socialNetwork.h"

// The deep-link base address that shared-game links start with (a setting of the published
// game: the app-link service and the maker's path on it).
#ifndef VT_DEEP_LINK_BASE
#define VT_DEEP_LINK_BASE "https://links.vontaro.example/vontaro"
#endif

namespace vt {

// What completion needs of the board facade.
struct CompletionBoard {
  std::function<void()> setComplete;
  std::function<int()> getMoves;  // this move included
  std::function<int()> getScore;
  std::function<void(int)> setScoreDataOnly;
  std::function<void(int)> setScoreDisplayOnly;
  std::function<std::string()> gridHash;  // the board's letter fingerprint
  std::function<void(const std::string&)> flashMsg;
};

// What completion uses beside the widgets and the services (its stores, catalogue, progress,
// event log and log): the celebration's effects and the plug-ins; one per app.
struct CompletionServices {
  const WidgetContext& ui;
  CelebrationEffects& effects;
  // The social-network and rating plug-ins; a missing one offers nothing to open.
  SocialNetwork* social = nullptr;
  RatingRequest* rating = nullptr;
};

// One completion, as the move flow hands it over.
struct CompletionInput {
  CompletionBoard board;
  AnimationStore& store;
  Group& view;
  const GameSummaryData& summary;
  std::string journey, level, game;
  double delay = 0;  // d: ms after the call at which the move's word animations end
};

// The bonus and the settings keys.
inline constexpr int MOVE_TARGET_BONUS = 50;

// "<deep-link base>/000--<journey>--<level>--<game>--000".
std::string sharedGameLink(const std::string& journey, const std::string& level,
                           const std::string& game);
// The voice clip for a completion: "messages/S_<message><suffix>.mp3" when shipped, else the
// voice's own, else nothing; nothing too when the voice is off (anything but "M" or "F").
std::optional<std::string> voiceClip(const Files& files, const std::string& message,
                                     const std::string& voice, bool goldStar);

class GameCompletion {
 public:
  explicit GameCompletion(CompletionServices services) : s_(std::move(services)) {}

  void complete(const CompletionInput& input);

  // The celebration of the last completion (for tests and the scene's tear-down).
  CompleteSequence* celebration() const { return celebration_.get(); }
  const CompletionActions& actions() const { return actions_; }

 private:
  struct Result {
    bool goldStar = false;
    int score = 0;
    bool bonus = false;
    bool review = false;  // the review is offered
    double delay = 0;     // after the bonus
    double calledMs = 0;
  };
  // Gold star only: GS_COUNT and the review counters; true when the review is offered.
  bool reviewBookkeeping(const GameSummaryData& summary, bool goldStar);
  void startBonusAnimation(const CompletionInput& in, double at, int score);
  void offersAndCelebration(const CompletionInput& in, const Result& result);
  void post(const CompletionInput& in, const Result& result, const std::string& pictureFile);
  void openReview();
  void openHint(int exampleScore);

  CompletionServices s_;
  std::unique_ptr<CompleteSequence> celebration_;
  CompletionActions actions_;
};

// The game scene's completion hook running this completion over the scene's board facade.
CompletionHook makeCompletionHook(GameCompletion& completion);

}  // namespace vt
