// Completing a game on the virtual clock, over the shipped catalogue and a temporary documents
// folder: the move-target bonus and its animation, the gold star, the offers (hint, post,
// review, voice message), the record in the event log, and that the
// result is written before anything that reads content runs.

#include "game/gameCompletion.h"

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/displayForms.h"
#include "foundation/engineScheduler.h"
#include "game/celebrationWorld.h"
#include "graphics/popupDialog.h"
#include "support/fakePlugins.h"
#include "support/recordingEventLog.h"
#include "support/shownAlerts.h"
#include "support/tempFolder.h"

namespace vt {
namespace {

// Runs game completions on a virtual clock and checks what the player would see, what is logged
// and which counters move. CompletionWorld joins the completion to real stores and to fakes for
// the social network and the rating request, while FakeBoard records what the completion asks the
// screen to show. A test sets the board, summary and settings first, then calls complete(), then
// advances the clock, because the celebration and its list of offers come into being only on a
// later step. Offers are checked by type and run through their own action functions. The recursive
// search here returns the first object with a given name, parents before children, or null, and
// lets a test reach a dialog's button.
const DisplayObject* find(const DisplayObject& o, const std::string& name) {
  if (o.name == name) return &o;
  if (const auto* g = dynamic_cast<const Group*>(&o)) {
    for (std::size_t i = 0; i < g->numChildren(); ++i) {
      if (const DisplayObject* hit = find(g->child(i), name)) return hit;
    }
  }
  return nullptr;
}

constexpr const char* kJourney = "02J_MEADOW_WALKS";
constexpr const char* kLevel = "10GROUP_DAISY_CHAIN";
constexpr const char* kGame = "01Daisy";

// The committed move as plain values, and what completion has the screen show.
struct FakeBoard {
  int score = 100;  // the final score, any bonus included
  bool bonus = false;
  // Matches no example board, so no hint is offered unless a test sets a real hash.
  std::string hash = "no such board";
  // Changes only through the showScore callback, so while it differs from score the bonus has not
  // been shown yet.
  int shownScore = 100;
  bool complete = false;
  std::vector<std::string> messages;
};

// Member order matters: later members hold references to earlier ones, so w comes first and
// completion follows the stores and fakes it uses. Destruction runs in reverse, which takes
// completion down before them.
struct CompletionWorld {
  CompletionWorld() {
    // The constructor body runs after all member initialisers, so catalogue and progress already
    // exist although they are declared further down.
    w.gw.globals.static_ = test::borrowed(catalogue);
    w.gw.globals.dynamic = test::borrowed(progress);
    addPopupDialog(engine.scenes(), w.gw.ui);
    w.gw.globals.Sounds["gong"] = *engine.audio().load("nav_sounds/gong.mp3");
    summary = catalogue.getJourneyLevelGameData(kJourney, kLevel, kGame);
    // Drops the catalogue's voice message, so a MESSAGE offer can appear only where a test sets
    // one.
    summary.message.reset();
  }

  // One completion; the board and summary as the test set them.
  void complete(double delay = 1000) {
    // The board holds the final score, so the bonus is taken off again to get the words' share:
    // with a bonus of 50, a score of 150 gives wordsScore 100.
    completion.complete(
        CompletedMove{.move = {.scoreBefore = 0,
                               .wordsScore = board.score - (board.bonus ? MOVE_TARGET_BONUS : 0),
                               .score = board.score,
                               .moves = 3,
                               .complete = true,
                               .bonus = board.bonus},
                      .boardHash = board.hash,
                      .store = w.store,
                      .view = w.view,
                      .summary = summary,
                      .journey = kJourney,
                      .level = kLevel,
                      .game = kGame,
                      .delay = delay,
                      .setComplete = [this] { board.complete = true; },
                      .showScore = [this](int score) { board.shownScore = score; },
                      .flashMsg = [this](const std::string& m) { board.messages.push_back(m); }});
  }
  // Gives an empty list both when there is no action list yet and when the list is empty, so tests
  // can count types without a null check.
  std::vector<std::string> offers() const {
    std::vector<std::string> types;
    if (completion.actions()) {
      for (const auto& a : *completion.actions()) types.push_back(a.actionType);
    }
    return types;
  }
  int number(const std::string& key) { return static_cast<int>(settings.sRead(key).number()); }

  test::CelebrationWorld w;
  Engine& engine = w.engine;
  Files& files = w.gw.files;
  DebugLog& log = w.gw.log;
  EngineScheduler& scheduler = w.gw.scheduler;
  test::RecordingEventLog& events = w.gw.events;
  StaticLevelGameData catalogue{files, log};
  DynamicLevelGameData progress{files, log, catalogue, events, scheduler};
  // The registry's stores and data, as start-up leaves them.
  SettingsStore& settings =
      w.gw.globals.settings.emplace(files, log, "settings.txt", SettingsMap{}, [] { return 0; });
  SettingsStore& fbdata = w.gw.globals.fbdata.emplace(
      files, log, "fbdata.txt", SettingsMap{{"LOGGED_IN", "N"}}, [] { return 0; });
  test::FakeSocialNetwork social;
  test::FakeRatingRequest rating;
  GameCompletion completion{CompletionServices{
      .ui = w.gw.ui, .effects = w.effects, .social = &social, .rating = &rating}};
  GameSummaryData summary;
  FakeBoard board;
};

// The bonus the committed move earned shows 2000 ms after the words, with its gong, and puts the
// celebration 1500 ms later; a move without it shows nothing of it.
TEST(GameCompletion, TheBonusShowsAfterTheWordsAndDelaysTheCelebration) {
  for (bool bonus : {true, false}) {
    SCOPED_TRACE(bonus);
    CompletionWorld c;
    c.board.bonus = bonus;
    c.board.score = bonus ? 150 : 100;
    c.complete(1000);
    EXPECT_TRUE(c.board.complete);
    // Stops 10 ms before the bonus is due, at 1000 for the words plus 2000. The next 20 ms cross
    // that point, so the pair of checks pins the moment to within 20 ms.
    c.engine.advance(1000 + 1990);
    EXPECT_EQ(c.board.shownScore, 100);
    c.engine.advance(20);
    EXPECT_EQ(c.board.shownScore, bonus ? 150 : 100);
    EXPECT_EQ(c.board.messages,
              bonus ? std::vector<std::string>{"BONUS +50"} : std::vector<std::string>{});
    EXPECT_EQ(c.w.plays("gong.mp3"), bonus ? 1 : 0);
    // A lower bound: the 1000 ms delay, plus 1500 when there is a bonus, makes 2500.
    EXPECT_GE(c.completion.celebration()->eventTimer(), bonus ? 2500 : 1000);
  }
}

TEST(GameCompletion, BonusPictureFadesInAndOutAtTheBoardsCorner) {
  CompletionWorld c;
  c.board.bonus = true;
  c.complete(500);
  // Long enough for the picture to be added to the view but well before the 500 ms delay ends, so
  // it must still be fully transparent.
  c.engine.advance(34);
  DisplayObject* mt = nullptr;
  for (std::size_t i = 0; i < c.w.view.numChildren(); ++i) {
    if (c.w.view.child(i).name == "Y_MT") mt = &c.w.view.child(i);
  }
  ASSERT_NE(mt, nullptr);
  const Scaling& l = c.w.gw.layout;
  EXPECT_EQ(mt->x, l.LOCAL_GRID_X - l.LOCAL_GRID_EDGE_W - 2);
  EXPECT_EQ(mt->alpha, 0);
  // Now at 1534 ms, just past the delay of 500 and a fade-in of 1000. Another 4000 ms covers the
  // hold and the fade-out, after which the picture must be removed and not just invisible.
  c.engine.advance(500 + 1000);
  EXPECT_EQ(mt->alpha, 1);
  c.engine.advance(3000 + 1000);
  for (std::size_t i = 0; i < c.w.view.numChildren(); ++i) {
    EXPECT_NE(c.w.view.child(i).name, "Y_MT");
  }
}

// The final score, the bonus included, earns the gold star from the target on.
TEST(GameCompletion, TheGoldStarFromTheTargetOn) {
  // The pair straddles the target of 130, which itself earns the star. Both scores include the
  // bonus; judged on the words alone, 130 would fall short as well.
  for (const auto& [score, status] : {std::pair{129, "COMP"}, std::pair{130, "GS"}}) {
    CompletionWorld c;
    c.summary.goldstarTarget = 130;
    c.board.bonus = true;
    c.board.score = score;
    c.complete();
    const auto lines = c.events.take();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(std::string("gaCompleteGame 02J_MEADOW_WALKS 10GROUP_DAISY_CHAIN "
                                            "01Daisy ") +
                                status + " " + std::to_string(score)),
              std::string::npos)
        << lines.back();
  }
}

// The event log has the result within the call; the celebration starts on the next step. The
// progress store is the move flow's to write, once, after the completion returns.
TEST(GameCompletion, TheResultIsLoggedWithinTheCallAndTheCelebrationStartsAfter) {
  CompletionWorld c;
  c.complete();
  const auto lines = c.events.take();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("gaCompleteGame"), std::string::npos) << lines.back();
  // Still 0 because complete() does not write the progress store; a write from here would be a
  // second one beside the move flow's.
  EXPECT_EQ(c.progress.getGameDetails(kJourney, kLevel, kGame).hiscore, 0);
  EXPECT_EQ(c.completion.celebration(), nullptr);
  c.engine.advance(c.engine.frameMs());
  EXPECT_NE(c.completion.celebration(), nullptr);
}

TEST(GameCompletion, HintOnlyForTheSameFingerprintWithAHigherScore) {
  CompletionWorld probe;
  const auto& examples = probe.catalogue.getJourneyLevelGameExHashScores(kJourney, kLevel, kGame);
  ASSERT_FALSE(examples.empty());
  // Copies one hash and its score out of the catalogue, so the rows below rest on real data.
  const auto [hash, best] = *examples.begin();
  struct Row {
    std::string hash;
    int score;
    bool hint;
  };
  // The score must be strictly below the example's: one less gives a hint, an equal score does
  // not. The last row has the lowest score but a different board, so the hash alone rules it out.
  for (const Row& row :
       {Row{hash, best - 1, true}, Row{hash, best, false}, Row{"another board", 0, false}}) {
    CompletionWorld c;
    // A target out of reach prevents the gold star, and with it the review offer, which needs one.
    c.summary.goldstarTarget = 100000;
    c.board.hash = row.hash;
    c.board.score = row.score;
    c.complete();
    c.engine.advance(40);
    const auto offers = c.offers();
    EXPECT_EQ(std::count(offers.begin(), offers.end(), "HINT"), row.hint ? 1 : 0) << row.score;
    // Only a row with a hint has one to run; front() below relies on the hint being first in the
    // list.
    if (!row.hint) continue;
    c.completion.actions()->front().actionFunc();
    c.engine.advance(40);
    EXPECT_TRUE(c.engine.scenes().overlay().has_value());
  }
}

TEST(GameCompletion, ReviewOfferAndItsBackOffOverSeveralCompletions) {
  CompletionWorld c;
  // The first completion raises this to 15, the lowest count at which the offer is made.
  c.settings.sWrite("GS_COUNT", 14);
  c.summary.goldstarTarget = 0;
  c.summary.difficulty = 60;
  std::vector<bool> offered;
  std::vector<int> waits;
  for (int i = 0; i < 5; ++i) {
    c.complete();
    c.engine.advance(40);
    const auto offers = c.offers();
    offered.push_back(std::count(offers.begin(), offers.end(), "REVIEW") == 1);
    waits.push_back(c.number("REV_COUNT"));
    // Ends this round's celebration at once, so the next completion starts with an empty animation
    // store.
    c.w.store.terminate("HARD");
  }
  EXPECT_EQ(offered, (std::vector<bool>{true, false, false, true, false}));
  // An offer sets the wait to 2, and each later completion takes one off. Only a completion that
  // finds 0 offers again, so offers fall on the first and fourth rounds and REV_ASKED ends at 2.
  EXPECT_EQ(waits, (std::vector<int>{2, 1, 0, 2, 1}));
  EXPECT_EQ(c.number("REV_ASKED"), 2);
  EXPECT_EQ(c.number("GS_COUNT"), 19);

  // A refusal backs off six; a yes ends the offers and opens the rating request.
  c.settings.sWrite("REV_COUNT", 0);
  // REV_COUNT was just reset to 0, so this completion makes the offer without waiting out the
  // back-off.
  c.complete();
  c.engine.advance(40);
  auto review = std::find_if(c.completion.actions()->begin(), c.completion.actions()->end(),
                             [](const auto& a) { return a.actionType == "REVIEW"; });
  ASSERT_NE(review, c.completion.actions()->end());
  review->actionFunc();
  c.engine.advance(40);
  ASSERT_TRUE(c.engine.scenes().overlay().has_value());
  const DisplayObject* yes = find(c.engine.root(), "YES");
  ASSERT_NE(yes, nullptr);
  const Box b = *yes->contentBounds();
  // Taps the middle of the button through the engine's input, so the dialog's own handling is
  // tested along with the answer.
  c.w.gw.world.tap(b.x + b.width / 2, b.y + b.height / 2);
  c.engine.advance(400);
  EXPECT_EQ(c.number("REV_DONE"), 1);
  ASSERT_EQ(c.rating.requests.size(), 1u);
  EXPECT_EQ(c.rating.requests[0].supportedAndroidStores,
            (std::vector<std::string>{"google", "samsung", "amazon"}));
  EXPECT_EQ(c.rating.requests[0].nookAppEAN, "0987654321");
  EXPECT_FALSE(c.engine.scenes().overlay().has_value());
}

// Leaving the game in the frame of the completing move cuts off what would show, never the
// bookkeeping: the gold-star count and the review counters move as they would have.
TEST(GameCompletion, LeavingInTheCompletingFrameKeepsTheCounters) {
  struct Row {
    const char* what;
    int wait;  // REV_COUNT before
    // With a wait of 0 the offer counts as asked and the wait becomes 2; with a wait of 2 nothing
    // is asked and the wait drops to 1.
    int askedAfter, waitAfter;
  } const rows[] = {{"an offer due", 0, 1, 2}, {"an offer still waited for", 2, 0, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    CompletionWorld c;
    c.settings.sWriteT({{"GS_COUNT", 14}, {"REV_COUNT", row.wait}});
    c.summary.goldstarTarget = 0;
    c.summary.difficulty = 60;
    c.board.bonus = true;
    c.complete();
    // No time passes between the completion and this call, so the counters must already be settled
    // or be kept by something the cut-off does not cancel.
    c.w.store.terminate("HARD");
    c.engine.advance(5000);
    EXPECT_EQ(c.number("GS_COUNT"), 15);
    EXPECT_EQ(c.number("REV_ASKED"), row.askedAfter);
    EXPECT_EQ(c.number("REV_COUNT"), row.waitAfter);
    EXPECT_EQ(c.completion.celebration(), nullptr);
    EXPECT_EQ(c.w.view.numChildren(), 0u);
  }
}

TEST(GameCompletion, ReviewRulesAtTheirEdges) {
  struct Row {
    const char* what;
    bool goldStar;
    int difficulty;
    int gsCount, asked, done;
    bool offer;
    int gsCountAfter;
  };
  // The count is raised before it is compared, so 13 becomes 14 and still falls short of 15.
  // Difficulty 50 leaves the count alone, yet an existing 15 is enough for an offer. The asked
  // limit is inclusive: 30 still offers, 31 does not.
  const Row rows[] = {
      {"difficulty 50 does not count but can still offer", true, 50, 15, 0, 0, true, 15},
      {"no gold star never touches the review", false, 90, 20, 0, 0, false, 20},
      {"asked past the limit", true, 90, 20, 31, 0, false, 21},
      {"asked at the limit", true, 90, 20, 30, 0, true, 21},
      {"agreed once", true, 90, 20, 0, 1, false, 21},
      {"too few gold stars", true, 90, 13, 0, 0, false, 14},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    CompletionWorld c;
    c.settings.sWriteT(
        {{"GS_COUNT", row.gsCount}, {"REV_ASKED", row.asked}, {"REV_DONE", row.done}});
    // A target of 0 is met by the board's score of 100, and 100000 is not, so the score itself
    // need not change.
    c.summary.goldstarTarget = row.goldStar ? 0 : 100000;
    c.summary.difficulty = row.difficulty;
    c.complete();
    c.engine.advance(40);
    const auto offers = c.offers();
    EXPECT_EQ(std::count(offers.begin(), offers.end(), "REVIEW"), row.offer ? 1 : 0);
    EXPECT_EQ(c.number("GS_COUNT"), row.gsCountAfter);
    if (!row.goldStar) {
      EXPECT_EQ(c.number("REV_COUNT"), 0);
    }
  }
}

TEST(GameCompletion, VoiceClipByTheSetting) {
  test::TempFolder resources;
  for (const char* f :
       {"S_Both_GS.mp3", "M_Both_GS.mp3", "M_Welcome_COMP.mp3", "F_Welcome_COMP.mp3"}) {
    resources.write(std::string("messages/") + f, "x");
  }
  DebugLog log{[] { return 0.0; }, false};
  Files files{resources.path(), resources.path(), log};
  struct Row {
    std::string message, voice;
    bool gs;
    std::optional<std::string> clip;
  };
  // A clip is returned only if its file exists, so Welcome with a gold star gives none. For Both,
  // the S_ file is chosen even for M, although M_Both_GS.mp3 exists too.
  const Row rows[] = {
      {"Welcome", "M", false, "messages/M_Welcome_COMP.mp3"},
      {"Welcome", "F", false, "messages/F_Welcome_COMP.mp3"},
      {"Welcome", "F", true, std::nullopt},
      {"Welcome", "O", false, std::nullopt},
      {"Welcome", "0", false, std::nullopt},
      {"Both", "M", true, "messages/S_Both_GS.mp3"},
      {"Both", "F", true, "messages/S_Both_GS.mp3"},
      {"", "M", true, std::nullopt},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(voiceClip(files, row.message, row.voice, row.gs), row.clip)
        << row.message << " " << row.voice;
  }
}

TEST(GameCompletion, VoiceMessageJoinsTheListAfterTheHandOverAndPlaysAfter200Ms) {
  for (const std::string voice : {"M", "O"}) {
    SCOPED_TRACE(voice);
    CompletionWorld c;
    c.settings.sWrite("VOICE", voice);
    c.summary.message = "Welcome";
    // Keeps the result at COMP, which selects the M_Welcome_COMP clip counted below.
    c.summary.goldstarTarget = 100000;
    c.complete();
    c.engine.advance(40);
    const auto offers = c.offers();
    EXPECT_EQ(std::count(offers.begin(), offers.end(), "MESSAGE"), voice == "M" ? 1 : 0);
    if (voice != "M") continue;
    // The message is the last entry, since it joins the list after the others were handed over.
    c.completion.actions()->back().actionFunc();
    c.engine.advance(190);
    EXPECT_EQ(c.w.plays("M_Welcome_COMP.mp3"), 0);
    c.engine.advance(20);
    EXPECT_EQ(c.w.plays("M_Welcome_COMP.mp3"), 1);
    // Leaving the game while it plays stops it.
    ASSERT_EQ(c.w.gw.world.host.audio.playing(), 1u);
    c.w.store.terminate("HARD");
    // One frame lets the stop reach the audio host before the count is read.
    c.engine.advance(c.engine.frameMs());
    EXPECT_EQ(c.w.gw.world.host.audio.playing(), 0u);
    // Leaving the game before the clip's delay is over keeps it silent.
    c.completion.actions()->back().actionFunc();
    // Cuts off inside the 200 ms delay; the 400 ms that follow would have let the clip start, so
    // the play count staying at 1 shows the pending start was cancelled.
    c.w.store.terminate("HARD");
    c.engine.advance(400);
    EXPECT_EQ(c.w.plays("M_Welcome_COMP.mp3"), 1);
  }
}

TEST(GameCompletion, PostSharesTheLinkWhenLoggedInElseAlerts) {
  for (const std::string loggedIn : {"Y", "N"}) {
    SCOPED_TRACE(loggedIn);
    CompletionWorld c;
    c.fbdata.sWrite("LOGGED_IN", loggedIn);
    // Makes the result a gold star, which the picture name ending in _gs below depends on.
    c.summary.goldstarTarget = 0;
    c.board.score = 123;
    c.complete();
    c.engine.advance(40);
    auto post = std::find_if(c.completion.actions()->begin(), c.completion.actions()->end(),
                             [](const auto& a) { return a.actionType == "FACEBOOK"; });
    ASSERT_NE(post, c.completion.actions()->end());
    post->actionFunc();
    if (loggedIn == "N") {
      EXPECT_TRUE(c.social.dialogs.empty());
      const std::vector<test::ShownAlert> alerts = test::shownAlerts(c.engine);
      ASSERT_EQ(alerts.size(), 1u);
      EXPECT_EQ(alerts[0].text, "NOT LOGGED INTO FACEBOOK");
      continue;
    }
    ASSERT_EQ(c.social.dialogs.size(), 1u);
    EXPECT_EQ(c.w.gw.globals.FACEBOOK_REQUEST, "FBPOST");
    const auto& dialog = c.social.dialogs[0];
    EXPECT_EQ(dialog.action, "link");
    EXPECT_EQ(dialog.kind, "FBPOST");
    // A copy, because dialog is const and the lookups below use operator[].
    SocialParams link = dialog.params;
    const std::string game = gameDisplay(c.summary.displayName);
    EXPECT_EQ(link["app_id"], std::string(constants::FBAPPID));
    EXPECT_EQ(link["name"], "Completed game " + game + " with a score of 123!");
    // The shown names lose their prefix and underscores: 02J_MEADOW_WALKS becomes MEADOW WALKS,
    // and 10GROUP_DAISY_CHAIN becomes DAISY CHAIN. The link further down keeps the full
    // identifiers.
    EXPECT_EQ(link["caption"], "Journey: MEADOW WALKS, Level: DAISY CHAIN, Game: " + game);
    EXPECT_EQ(link["picture"], std::string(constants::FB_ONLINE_LOCATION) + "share_meadow_gs.png");
    EXPECT_EQ(link["link"], sharedGameLink(kJourney, kLevel, kGame));
    EXPECT_NE(link["link"].find("/000--02J_MEADOW_WALKS--10GROUP_DAISY_CHAIN--01Daisy--000"),
              std::string::npos);
  }
}

TEST(GameCompletion, HardCutOffMidCelebrationLeavesNothingBehind) {
  CompletionWorld c;
  c.board.bonus = true;
  c.summary.goldstarTarget = 0;
  c.complete(800);
  // At 2500 ms the bonus picture is up, its fade-in having begun at 800, and the celebration put
  // back to 2300 has begun, so the cut-off has both to clear.
  c.engine.advance(2500);
  c.w.store.terminate("HARD");
  EXPECT_EQ(c.w.view.numChildren(), 0u);
  EXPECT_EQ(c.w.store.size(), 0u);
  EXPECT_TRUE(c.w.kit.world().emitters().empty());
  // View, store and emitters must be empty as soon as the cut-off returns; sound is given 100 ms
  // to stop.
  c.engine.advance(100);
  EXPECT_EQ(c.w.gw.world.host.audio.playing(), 0u);
}

}  // namespace
}  // namespace vt
