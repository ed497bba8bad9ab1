#pragma once
// What happens when a move completes a game: the screen's completed state, the move-target
// bonus's animation, the follow-up offers (hint, post, review, voice message), the celebration
// and the event-log record.
//
// The move comes committed: the record holds the final score, the bonus included, and is
// complete; the move flow saves it and records it in the progress store once the completion
// returns. The result comes first: the screen shows the completed state, the gold-star count and
// the review counters move, and the event log records the game within the call, so leaving the
// game at once loses none of it. Everything that reads content (pictures, sounds, the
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

// What completion uses beside the widgets and the services (its stores, catalogue, progress,
// event log and log): the celebration's effects and the plug-ins; one per app.
struct CompletionServices {
  const WidgetContext& ui;
  CelebrationEffects& effects;
  // The social-network and rating plug-ins; a missing one offers nothing to open.
  SocialNetwork* social = nullptr;
  RatingRequest* rating = nullptr;
};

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

  void complete(const CompletedMove& move);

  // The celebration of the last completion (for tests and the scene's tear-down).
  CompleteSequence* celebration() const { return celebration_.get(); }
  const CompletionActions& actions() const { return actions_; }

 private:
  struct Result {
    bool goldStar = false;
    bool review = false;  // the review is offered
    double calledMs = 0;
  };
  // Gold star only: GS_COUNT and the review counters; true when the review is offered.
  bool reviewBookkeeping(const GameSummaryData& summary, bool goldStar);
  void startBonusAnimation(const CompletedMove& in, double at);
  void offersAndCelebration(const CompletedMove& in, const Result& result);
  void post(const CompletedMove& in, const std::string& pictureFile);
  void openReview();
  void openHint(int exampleScore);

  CompletionServices s_;
  std::unique_ptr<CompleteSequence> celebration_;
  CompletionActions actions_;
};

// The game scene's completion hook running this completion.
CompletionHook makeCompletionHook(GameCompletion& completion);

}  // namespace vt
