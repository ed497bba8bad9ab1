/*
 * Turns the committed last move of a game into its recorded result and then into what the player
 * sees afterwards. complete() settles the gold star, the review counters and the log entry at
 * once, then leaves the rest to a zero-delay timer that runs offersAndCelebration(). That step
 * builds one shared list of offers, hands it to the celebration and may still append the voice
 * message. Timers and animations are entered in the move's animation store under their own tags.
 */
#include "game/gameCompletion.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/image.h"
#include "foundation/constants.h"
#include "foundation/displayForms.h"
#include "graphics/alertDialog.h"
#include "graphics/popupDialog.h"

namespace vt {

std::string sharedGameLink(const std::string& journey, const std::string& level,
                           const std::string& game) {
  return std::string(VT_DEEP_LINK_BASE) + "/000--" + journey + "--" + level + "--" + game + "--000";
}

// The voice setting is checked first, so even the S_ clip is withheld when it is neither M nor F.
// Message WELL with voice F and no gold star tries messages/S_WELL_COMP.mp3, then
// messages/F_WELL_COMP.mp3.
std::optional<std::string> voiceClip(const Files& files, const std::string& message,
                                     const std::string& voice, bool goldStar) {
  if (message.empty() || (voice != "M" && voice != "F")) return std::nullopt;
  const std::string suffix = goldStar ? "_GS" : "_COMP";
  for (const std::string& clip : {"messages/S_" + message + suffix + ".mp3",
                                  "messages/" + voice + "_" + message + suffix + ".mp3"}) {
    if (files.fileExists(clip, Base::resource)) return clip;
  }
  return std::nullopt;
}

// The hook holds only a reference, so the GameCompletion must outlive whatever keeps the hook.
CompletionHook makeCompletionHook(GameCompletion& completion) {
  return [&completion](const CompletedMove& move) { completion.complete(move); };
}

void GameCompletion::complete(const CompletedMove& in) {
  Engine& engine = s_.ui.services.engine;
  // 1. The completed state; the move's word animations go on.
  if (in.setComplete) in.setComplete();

  // 2. and 3. The final score, with the move-target bonus the move earned, and the gold star.
  Result r;
  r.calledMs = engine.nowMs();
  // Reaching the target is enough: with a target of 300, a score of 300 earns the star.
  r.goldStar = in.summary.goldstarTarget <= in.move.score;

  // The gold-star count and the review counters, in the call like the result: leaving the game
  // at once must not lose them.
  r.review = reviewBookkeeping(in.summary, r.goldStar);

  // The result is recorded before anything that reads content runs.
  s_.ui.services.events.gaCompleteGame(in.journey, in.level, in.game, r.goldStar, in.move.score);

  // The rest on the next step, after the move flow has saved the game. Its times count from
  // this call, so nothing shows later than it would have.
  auto input = std::make_shared<CompletedMove>(in);
  AnimationStore& store = in.store;
  const std::string tag = store.tag("CMPL");
  // The callback runs after this call has returned, when the caller's move may be gone, so it
  // holds a shared copy of the move. The store and this object are not copied and must still exist
  // when it fires.
  const TimerId timer = engine.timers().after(0, [this, input, r, tag, &store] {
    store.complete(tag);
    offersAndCelebration(*input, r);
  });
  store.add(tag, {.timer = timer}).on();
}

// Each gate can end the call with no offer. The gold-star count is written before the later gates,
// so a game that brings no offer can still count towards one.
bool GameCompletion::reviewBookkeeping(const GameSummaryData& summary, bool goldStar) {
  if (!goldStar) return false;
  SettingsStore& settings = s_.ui.services.settings();
  int count = static_cast<int>(settings.sRead("GS_COUNT").number());
  // A missing difficulty reads as 0 and, like 50, leaves the count alone; 51 raises it. The gates
  // below run either way.
  if (summary.difficulty.value_or(0) > 50) {
    ++count;
    settings.sWrite("GS_COUNT", count);
  }
  const int done = static_cast<int>(settings.sRead("REV_DONE").number());
  const int asked = static_cast<int>(settings.sRead("REV_ASKED").number());
  if (done != 0 || asked > constants::REVIEW_ASK_LIMIT || count < constants::REVIEW_GS_GAMES) {
    return false;
  }
  const int wait = static_cast<int>(settings.sRead("REV_COUNT").number());
  // Each gold-star game that gets this far uses up one unit of the wait: from REV_COUNT 2, two
  // games leave 1 and then 0 without an offer, and the third makes it.
  if (wait > 0) {
    settings.sWrite("REV_COUNT", wait - 1);
    return false;
  }
  // Written when the offer is made, not when it is answered, so an ignored offer still starts a
  // new wait.
  settings.sWriteT({{"REV_ASKED", asked + 1}, {"REV_COUNT", constants::REVIEW_BACKOFF_COUNT_LITE}});
  return true;
}

// Lays the bonus out on one time line starting at `at`. With 800, the picture fades in from 800 to
// 1800 ms, the gong sounds at 1300, the score and message change at 2800, and the picture fades
// out from 3800 to 4800.
void GameCompletion::startBonusAnimation(const CompletedMove& in, double at) {
  Engine& engine = s_.ui.services.engine;
  const Scaling& l = s_.ui.services.layout;
  AnimationStore& store = in.store;
  auto picture = s_.ui.gsi.getImage("Y_MT", 1.5 * l.LOCAL_TILE_W, 1.5 * l.LOCAL_TILE_H);
  picture->anchorX = 0;
  picture->anchorY = 1;
  picture->x = l.LOCAL_GRID_X - l.LOCAL_GRID_EDGE_W - 2;
  picture->y = l.LOCAL_GRID_Y + l.LOCAL_GRID_RAW_H + 2 * l.LOCAL_GRID_EDGE_W;
  picture->alpha = 0;
  picture->name = "Y_MT";
  Image& mt = in.view.insert(std::move(picture));
  const std::string tag = store.tag("MT");
  Ref<DisplayObject> ref = mt.ref();
  // Serves the soft stop, the hard stop and the normal end alike. The reference is tested because
  // the picture may already be gone.
  auto removePicture = [ref] {
    if (auto* o = ref.get()) o->removeSelf();
  };
  auto handle = store.add(tag, {.softAlways = removePicture, .hard = removePicture});
  handle.on();
  Transitions& tr = engine.transitions();
  tr.to(mt, {.alpha = 1}, {.time = 1000, .delay = at, .easing = Easing::InQuart, .tag = tag});
  const WidgetContext& ui = s_.ui;
  tr.to(mt, {},
        {.time = 0, .delay = at + 500, .tag = tag, .onComplete = [&ui] { ui.playSound("gong"); }});
  const std::string scoreTag = store.tag("MTF");
  // The callbacks are copied into the timer because `in` is only borrowed for this call, which
  // ends long before they run.
  const TimerId timer = engine.timers().after(
      at + 2000,
      [showScore = in.showScore, flashMsg = in.flashMsg, score = in.move.score, scoreTag, &store] {
        store.complete(scoreTag);
        if (showScore) showScore(score);
        if (flashMsg) flashMsg("BONUS +50");
      });
  store.add(scoreTag, {.timer = timer}).on();
  tr.to(mt, {.alpha = 0},
        {.time = 1000,
         .delay = at + 3000,
         .easing = Easing::OutQuart,
         .tag = tag,
         .onComplete = [handle, removePicture] {
           handle.complete();
           removePicture();
         }});
}

void GameCompletion::offersAndCelebration(const CompletedMove& in, const Result& result) {
  Engine& engine = s_.ui.services.engine;
  // Times count from the completing move's call.
  const double late = engine.nowMs() - result.calledMs;
  // The time already lost comes off the delay, but never below zero: a delay of 800 with 16 ms
  // passed leaves 784, and a delay of 10 leaves 0.
  double d = std::max(in.delay - late, 0.0);
  if (in.move.bonus) {
    startBonusAnimation(in, d);
    // The celebration starts later to give the bonus room: the 784 above becomes 2284.
    d += 1500;
  }
  actions_ = std::make_shared<std::vector<CompletionAction>>();
  SettingsStore& settings = s_.ui.services.settings();

  // 4. Hint: an example with this board's fingerprint and a better score.
  const auto& examples =
      s_.ui.services.catalogue().getJourneyLevelGameExHashScores(in.journey, in.level, in.game);
  const auto same = examples.find(in.boardHash);
  if (same != examples.end() && same->second > in.move.score) {
    const int better = same->second;
    actions_->push_back({"HINT", [this, better] { openHint(better); }});
  }

  // 5. The post, when the journey has a picture for it.
  const JourneyData& journey = s_.ui.services.catalogue().getJourneyData(in.journey);
  const std::optional<std::string>& picture = result.goldStar ? journey.imggs : journey.imgcomp;
  if (picture && !picture->empty()) {
    auto input = std::make_shared<CompletedMove>(in);
    const std::string file = *picture;
    actions_->push_back({"FACEBOOK", [this, input, file] { post(*input, file); }});
  }

  // 6. The review offer, when the call's bookkeeping made one.
  if (result.review) actions_->push_back({"REVIEW", [this] { openReview(); }});

  // 7. The celebration, with the offers gathered so far.
  celebration_ =
      CompleteSequence::create(s_.ui.services.catalogue(), in.journey, in.level, in.game,
                               result.goldStar, d, &in.view, &in.store, s_.effects, s_.ui);
  // The list is shared, not copied, which is what lets the voice message join it after this call.
  celebration_->action(actions_);

  // 9. The voice message: offered when its clip loads, in the same list.
  const std::string voice = settings.sRead("VOICE").toText();
  const auto clip =
      voiceClip(s_.ui.services.files, in.summary.message.value_or(""), voice, result.goldStar);
  if (!clip) return;
  const auto onDisk = s_.ui.services.files.pathFor(*clip, Base::resource);
  const std::optional<SoundId> sound =
      onDisk ? engine.audio().load(onDisk->string()) : std::nullopt;
  if (!sound) return;
  AnimationStore* store = &in.store;
  const SoundId id = *sound;
  // Playing takes two store entries in turn: one for the 200 ms wait, then one for the running
  // clip, whose hard handler stops the channel. The clip's own end closes the second entry.
  actions_->push_back(
      {"MESSAGE", [&engine, store, id] {
         const std::string tag = store->tag("VOICE");
         const TimerId t = engine.timers().after(200, [&engine, store, tag, id] {
           store->complete(tag);
           // Leaving the game stops the clip; the celebration's end does not.
           const std::string playing = store->tag("VOICEP");
           const auto channel = engine.audio().play(
               id, {.onComplete = [store, playing](bool) { store->complete(playing); }});
           if (!channel) return;
           const ChannelId c = *channel;
           store->add(playing, {.hard = [&engine, c] { engine.audio().stop(c); }}).on();
         });
         store->add(tag, {.timer = t}).on();
       }});
}

// The login state is read at the tap, not when the offer was made, so a login in between counts.
void GameCompletion::post(const CompletedMove& in, const std::string& pictureFile) {
  if (s_.ui.services.fbdata().sRead("LOGGED_IN").toText() != "Y") {
    showAlert(s_.ui, {.title = std::string(constants::APP_NAME),
                      .text = "Not logged into Facebook",
                      .buttons = {"OK"}});
    return;
  }
  s_.ui.services.globals.FACEBOOK_REQUEST = "FBPOST";
  const std::string name = gameDisplay(in.summary.displayName);
  SharePost link{
      .app_id = std::string(constants::FBAPPID),
      .name = "Completed game " + name + " with a score of " + std::to_string(in.move.score) + "!",
      .caption = "Journey: " + journeyDisplay(in.journey) + ", Level: " + levelDisplay(in.level) +
                 ", Game: " + name,
      .picture = std::string(constants::FB_ONLINE_LOCATION) + pictureFile,
      .link = sharedGameLink(in.journey, in.level, in.game),
  };
  // The kind the social-network functions take the dialog's result by.
  if (s_.social != nullptr)
    s_.social->showShareDialog(link, s_.ui.services.globals.FACEBOOK_REQUEST);
}

void GameCompletion::openReview() {
  SceneManager& scenes = s_.ui.services.engine.scenes();
  SettingsStore& settings = s_.ui.services.settings();
  RatingRequest* rating = s_.rating;
  showPopupDialog(
      scenes, PopupParams{
                  .text = "Want to do us a favour and review this game?",
                  .header = "PLEASE",
                  .yesFunc =
                      [&settings, &scenes, rating] {
                        // Saved whether or not there is a plug-in; from here on
                        // reviewBookkeeping() makes no further offer.
                        settings.sWrite("REV_DONE", 1);
                        if (rating != nullptr) {
                          rating->requestRating(
                              {.iOSAppId = std::string(constants::APPLE_APP_ID),
                               .androidAppPackageName = std::string(constants::GOOGLE_APP_ID),
                               .supportedAndroidStores = {"google", "samsung", "amazon"},
                               .nookAppEAN = "0987654321"});
                        }
                        hidePopupDialog(scenes);
                      },
                  .noFunc =
                      [&settings, &scenes] {
                        // Read again here because making the offer has already raised it: 1 before
                        // the offer becomes 2 with it and 3 after a refusal.
                        const int asked = static_cast<int>(settings.sRead("REV_ASKED").number());
                        settings.sWriteT({{"REV_ASKED", asked + 1},
                                          {"REV_COUNT", constants::REVIEW_BACKOFF_COUNT}});
                        hidePopupDialog(scenes);
                      },
              });
}

void GameCompletion::openHint(int exampleScore) {
  SceneManager& scenes = s_.ui.services.engine.scenes();
  showPopupDialog(scenes,
                  PopupParams{.text = "You could have played that better. By playing exactly the "
                                      "same tiles in exactly the same places, but on different "
                                      "turns you would have achieved a score of " +
                                      std::to_string(exampleScore),
                              .image = "hint",
                              .okFunc = [&scenes] { hidePopupDialog(scenes); }});
}

}  // namespace vt
