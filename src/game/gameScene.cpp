#include "game/gameScene.h"

#include <algorithm>
#include <cmath>

#include "engine/shapes.h"
#include "foundation/constants.h"
#include "foundation/numbers.h"
#include "foundation/savedGameName.h"
#include "game/gameScoreBoard.h"
#include "graphics/mkBack.h"
#include "graphics/popupDialog.h"

namespace vt {

namespace {
constexpr double STEP = constants::EVENT_TINY_TIME_LAPSE;         // one tile of a word
constexpr double REST = constants::EVENT_TINY_TIME_LAPSE / 10.0;  // coming to rest at a cut-off
constexpr double HALF = constants::EVENT_TINY_TIME_LAPSE / 2.0;   // half a jump or spin
constexpr double WORD_GAP = constants::EVENT_DISPLAY_TIME_LAPSE;  // pause between words
constexpr double BUBBLE_GROW = 2 * STEP;
constexpr double BUBBLE_HOLD = 5 * STEP;
constexpr double BUBBLE_FADE = 3 * STEP;
constexpr double BUBBLE_SOUND = STEP;
}  // namespace

// What lives as long as the scene manager: the dependencies and the animation store.
struct GameScene::Shared {
  GameSceneDeps deps;
  AnimationStore store;
};

// One score bubble: its group in the view and its per-frame motion.
struct GameScene::Bubble {
  Ref<Group> group;
  Ref<Circle> circle;
  Ref<BitmapText> text;
  FrameListenerId motion{};
  bool started = false;
  bool ended = false;
};

void addGameScene(SceneManager& scenes, GameSceneDeps deps) {
  if (!scenes.has(kPopupDialog)) addPopupDialog(scenes, deps.ui);
  Engine& engine = deps.ui.services.engine;
  auto shared = std::make_shared<GameScene::Shared>(
      GameScene::Shared{std::move(deps), AnimationStore{engine}});
  scenes.add(kGameScene, [shared] { return std::make_unique<GameScene>(shared); });
}

std::vector<WordRecord> wordAnimationOrder(std::vector<WordRecord> words,
                                           std::optional<std::pair<int, int>> attach) {
  std::vector<WordRecord> order;
  auto take = [&](auto matches) {
    const auto it = std::find_if(words.begin(), words.end(), matches);
    if (it == words.end()) return;
    order.push_back(*it);
    words.erase(it);
  };
  if (attach) {
    take([&](const WordRecord& w) {
      return std::any_of(w.tiles.begin(), w.tiles.end(), [&](const WordSquare& s) {
        return s.r == attach->first && s.c == attach->second;
      });
    });
  }
  take([](const WordRecord& w) { return w.main; });
  order.insert(order.end(), words.begin(), words.end());
  return order;
}

GameScene::GameScene(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

GameScene::~GameScene() {
  // The store outlives the scene: nothing of this scene may be left in it.
  shared_->store.terminate("HARD");
  for (const auto& bubble : bubbles_) {
    if (bubble->motion.value != 0)
      shared_->deps.ui.services.engine.timers().removeFrameListener(bubble->motion);
  }
}

AnimationStore& GameScene::store() const {
  return shared_->store;
}

void GameScene::create(SceneEvent& event) {
  const WidgetContext& ui = shared_->deps.ui;
  Engine& engine = ui.services.engine;
  engine.random().seed(static_cast<std::uint32_t>(engine.wallClock().nowSeconds()));
  view_ = &event.view;
  mkBack(engine.mapping(), ui.services.layout, event.view, constants::COLORS.MENU_BACK);
  // The blue cover reaches over the letter-box bands as well, so that a screen of any shape
  // shows BACK_BLUE all over, not the backdrop's paler colour above and below the board.
  Rect& cover = event.view.add<Rect>(0, 0);
  coverWindow(cover, engine.mapping());
  cover.x = ui.services.layout.LOCAL_WIDTH / 2;
  cover.y = ui.services.layout.LOCAL_HEIGHT / 2;
  cover.fill = rgba(constants::COLORS.BACK_BLUE);
  previousScene_ = engine.scenes().previous();
  display_ = std::make_unique<GameDisplay>(
      ui, event.view, [this] { play(); }, [this] { exit(); }, [this] { recall(); });
}

void GameScene::show(SceneEvent& event) {
  if (event.phase == ScenePhase::Will) {
    loadGame();
    return;
  }
  if (newGame_) {
    display_->flashSpecials();
    newGame_ = false;
  }
}

// A saved game in progress when the progress store says there is one and its file can be
// read; otherwise a fresh board from the catalogue. A saved file that cannot be read is no dead
// end: it is recovered (kept aside and reported), the game starts afresh and the in-progress
// flag is cleared.
void GameScene::loadGame() {
  const GameSceneDeps& deps = shared_->deps;
  const Globals& globals = deps.ui.services.globals;
  journey_ = globals.currentJourney;
  level_ = globals.currentLevel;
  game_ = globals.currentGame;
  const GameProgress& progress =
      deps.ui.services.progress().getGameDetails(journey_, level_, game_);
  summary_ = &deps.ui.services.catalogue().getJourneyLevelGameData(journey_, level_, game_);
  std::string fileName = progress.currentGameFile;
  if (fileName.empty()) fileName = mkCurrentFilename(journey_, level_, game_);

  // A visit that ended without the exit (another scene gone to directly) left the facade
  // bound: end it here, or the next bind would stop the game.
  if (display_->bound()) {
    shared_->store.terminate("HARD");
    display_->unbind();
    display_->clearView();
  }
  record_ = std::make_unique<DataGame>();
  newGame_ = true;
  if (progress.isCurrentGame && deps.ui.services.files.fileExists(fileName, Base::documents)) {
    if (std::optional<DataGame> saved =
            loadSavedGame(deps.ui.services.files, fileName, "dropped, the game starts afresh")) {
      *record_ = std::move(*saved);
      newGame_ = false;
    } else {
      deps.ui.services.progress().inGame(journey_, level_, game_, false);
    }
  }
  if (newGame_) {
    record_->loadFromResFile(deps.ui.services.files, summary_->gameFilePath);
    record_->setMoves(0);
    record_->setScore(0);
  }
  display_->bind(*record_, fileName);
}

void GameScene::hide(SceneEvent& event) {
  // Emptied once the screen has gone, not while it fades out; the next visit binds afresh.
  if (event.phase == ScenePhase::Did && !display_->bound()) display_->clearView();
}

void GameScene::exit() {
  // Once per visit: the back key and a button both within the key's delay leave once.
  if (!display_->bound()) return;
  shared_->store.terminate("HARD");
  for (const auto& bubble : std::vector(bubbles_)) endBubble(bubble);
  SceneManager& scenes = shared_->deps.ui.services.engine.scenes();
  if (previousScene_ && scenes.has(*previousScene_)) {
    scenes.go(*previousScene_, {.effect = SceneEffect::Fade, .time = constants::SCENE_FADE_TIME});
  }
  display_->unbind();
}

void GameScene::recall() {
  display_->returnPlacedTiles();
}

void GameScene::showStop(const std::string& text) {
  SceneManager& scenes = shared_->deps.ui.services.engine.scenes();
  showPopupDialog(scenes, {.text = text, .image = std::string("STOP"), .okFunc = [&scenes] {
                             hidePopupDialog(scenes);
                           }});
}

void GameScene::play() {
  const GameSceneDeps& deps = shared_->deps;
  AnimationStore& store = shared_->store;
  store.terminate("SOFT");
  if (!display_->bound()) return;

  const std::vector<PlacedTile> placed = display_->getPlacedTiles();
  if (placed.empty()) {
    deps.ui.playSound("err");
    return;
  }
  PlayLogic rules(record_->getGrid(), placed, deps.isWord);
  const RuleResult position = rules.positionLegal(record_->getMoves());
  if (!position.legal) {
    deps.ui.playSound("err");
    showStop(position.text);
    return;
  }
  std::optional<std::pair<int, int>> attach;
  for (const RuleEvent& event : position.events) {
    if (event.kind == RuleEvent::Kind::ATTACHED) attach = std::pair{event.row, event.col};
  }
  const RuleResult words = rules.wordLegal();
  if (!words.legal) {
    deps.ui.playSound("err");
    showStop(words.text);
    return;
  }
  deps.ui.playSound("button");

  // The rules commit the move to the record; the screen shows it, and the band still shows the
  // old score, which the word animations count up to the move's.
  const PlayRecord& scored = rules.wordScoring();
  const CommittedMove move = rules.commit(*record_, summary_->moveTarget);
  display_->showMove();

  double delay = 0;
  int shown = move.scoreBefore;
  for (const WordRecord& word : wordAnimationOrder(scored.words, attach)) {
    shown = cappedSum(shown, word.score, MOST_SCORE);
    delay = animateWord(word, delay, shown, move.wordsScore);
  }

  if (move.complete && deps.onComplete) deps.onComplete(completedMove(move, delay));
  display_->writeToFile(deps.ui.services.files);
  deps.ui.services.progress().recordMove(journey_, level_, game_,
                                         move.complete ? std::optional(move.score) : std::nullopt);
}

CompletedMove GameScene::completedMove(const CommittedMove& move, double delay) {
  GameDisplay* display = display_.get();
  // The facade lives as long as the scene's view; calls after it has gone do nothing.
  const Ref<Group> screen = display->getGroup().refAs<Group>();
  return CompletedMove{
      .move = move,
      .boardHash = record_->getGrid().getHash(),
      .store = shared_->store,
      .view = *view_,
      .summary = *summary_,
      .journey = journey_,
      .level = level_,
      .game = game_,
      .delay = delay,
      .setComplete =
          [display, screen] {
            if (screen) display->setComplete();
          },
      .showScore =
          [display, screen](int score) {
            if (screen) display->setScoreDisplayOnly(score);
          },
      .flashMsg =
          [display, screen](const std::string& text) {
            if (screen) display->flashMsg(text);
          },
  };
}

// One word's tile animations from `delay`, then its points on the ticker with the shown score
// counted up to `shownAfter`; a cut-off before then shows `shownAtRest`, the score with every
// word of the move.
double GameScene::animateWord(const WordRecord& word, double delay, int shownAfter,
                              int shownAtRest) {
  const WidgetContext& ui = shared_->deps.ui;
  AnimationStore& store = shared_->store;
  for (const WordSquare& square : word.tiles) {
    const DisplayTile tile = display_->getDisplayTile(square.r, square.c);
    tileAnimation(tile, delay, tile.ttype != constants::TT_GREEN);
    delay += STEP;
  }

  const int points = word.score;
  const std::string tag = store.tag("TSU");
  GameDisplay* display = display_.get();
  const TimerId countUp =
      ui.services.engine.timers().after(delay, [&store, display, tag, points, shownAfter] {
        store.complete(tag);
        display->flashMsg(std::string("+").append(std::to_string(points)));
        display->setScoreDisplayOnly(shownAfter);
      });
  store.add(tag, {.timer = countUp, .softAlways = [display, shownAtRest] {
                    display->flashMsg("CLEAR");
                    display->setScoreDisplayOnly(shownAtRest);
                  }});

  if (!word.tiles.empty()) {
    const WordSquare& last = word.tiles.back();
    const DisplayTile tile = display_->getDisplayTile(last.r, last.c);
    scoreBubble(points, tile.absCenterX, tile.absCenterY, delay);
  }
  return delay + WORD_GAP;
}

namespace {
// Brings a cell to the front of the board view and its picture to the front of the cell.
void raise(const DisplayTile& tile) {
  if (auto* cell = tile.cell.get()) cell->toFront();
  if (auto* picture = tile.picture.get()) picture->toFront();
}
}  // namespace

// A green jump (grow to 1.5 and back) or a yellow spin (grow while turning half a turn, then
// shrink while turning on to upright), starting at `delay`. Before it starts it is only a
// waiting entry, so a cut-off keeps it from ever starting; once on, a cut-off brings the
// picture to rest within 35 ms.
void GameScene::tileAnimation(const DisplayTile& tile, double delay, bool spin) {
  Engine& engine = shared_->deps.ui.services.engine;
  AnimationStore& store = shared_->store;
  struct State {
    AnimationStore::Handle up, down;
    bool forwards = true;
  };
  auto state = std::make_shared<State>();
  const Ref<DisplayObject> picture = tile.picture;
  auto rest = [&engine, picture, state, spin] {
    DisplayObject* p = picture.get();
    if (p == nullptr) return;
    TweenTo to{.xScale = 1, .yScale = 1};
    if (spin) to.rotation = state->forwards ? 360 : 0;
    engine.transitions().to(*p, to, {.time = REST});
  };
  const std::string waitTag = store.tag(spin ? "STQ" : "BTQ");
  const std::string upTag = store.tag(spin ? "STUP" : "BTUP");
  const std::string downTag = store.tag(spin ? "STDN" : "BTDN");
  const TimerId start = engine.timers().after(delay, [this, &engine, &store, tile, state, spin,
                                                      waitTag, upTag, downTag] {
    store.complete(waitTag);
    DisplayObject* p = tile.picture.get();
    if (p == nullptr) {
      state->up.complete();
      state->down.complete();
      return;
    }
    state->up.on();
    playTracked(spin ? "yellowrotate" : "greenjump");
    raise(tile);
    TweenTo up{.xScale = 1.5, .yScale = 1.5};
    TweenTo down{.xScale = 1, .yScale = 1};
    if (spin) {
      state->forwards = p->rotation != 360;
      up.rotation = 180;
      down.rotation = state->forwards ? 360 : 0;
    }
    engine.transitions().to(*p, up,
                            {.time = HALF,
                             .tag = upTag,
                             .onComplete = [&engine, picture = tile.picture, state, down, downTag] {
                               state->up.complete();
                               DisplayObject* q = picture.get();
                               if (q == nullptr) {
                                 state->down.complete();
                                 return;
                               }
                               state->down.on();
                               engine.transitions().to(
                                   *q, down, {.time = HALF, .tag = downTag, .onComplete = [state] {
                                                state->down.complete();
                                              }});
                             }});
  });
  store.add(waitTag, {.timer = start});
  state->up = store.add(upTag, {.softWhenOn = rest, .hard = rest});
  state->down = store.add(downTag, {.softWhenOn = rest, .hard = rest});
}

// The score bubble of a word: a green disc with the points that grows from the word's last
// square at `delay` and spirals outward for 3500 ms. A bubble that has not started when the
// store is cut off is removed with its motion; one that shows fades out within 35 ms at a
// SOFT cut-off and goes at once at a HARD one.
void GameScene::scoreBubble(int score, double x, double y, double delay) {
  const WidgetContext& ui = shared_->deps.ui;
  Engine& engine = ui.services.engine;
  AnimationStore& store = shared_->store;

  auto text = ui.text.smallMenuText(std::to_string(score), 0, 0);
  const double radius =
      std::max(text->width() / 2 + 8, score * ui.services.layout.LOCAL_TILE_W / 100);
  auto bubble = std::make_shared<Bubble>();
  Group& group = view_->add<Group>();
  group.name = "bubble";
  group.x = x;
  group.y = y;
  group.alpha = 0;
  Circle& circle = group.add<Circle>(radius);
  circle.fill = rgba(constants::COLORS.RACK_GREEN);
  circle.stroke = rgba(constants::COLORS.TILE_FILL);
  circle.strokeWidth = 1;
  text->alpha = 0;
  BitmapText& shown = group.insert(std::move(text));
  bubble->group = group.refAs<Group>();
  bubble->circle = circle.refAs<Circle>();
  bubble->text = shown.refAs<BitmapText>();
  bubbles_.push_back(bubble);

  const double k = score <= 30 ? 5 : score <= 60 ? 4 : score <= 90 ? 3 : 2;
  const bool clockwise = engine.random().between(1, 2) == 1;
  const double madeAt = engine.nowMs();
  const std::string tag = store.tag("SBUP");
  auto handle = std::make_shared<AnimationStore::Handle>();

  const TimerId start = engine.timers().after(delay, [this, &engine, &store, bubble, handle, k,
                                                      clockwise, madeAt, x, y] {
    Circle* c = bubble->circle.get();
    Group* g = bubble->group.get();
    if (c == nullptr || g == nullptr || bubble->ended) return;
    bubble->started = true;
    handle->on();
    c->xScale = c->yScale = 0.1;
    c->alpha = 0;
    g->alpha = 1;
    auto rho = std::make_shared<double>(1);
    bubble->motion = engine.timers().onFrame([bubble, rho, k, clockwise, madeAt, x, y](double t) {
      Group* moving = bubble->group.get();
      if (moving == nullptr) return;
      const double angle = clockwise ? 0.003 * t : 2 * madeAt - 0.003 * t;
      moving->x = x + *rho * std::cos(angle);
      moving->y = y + *rho * std::sin(angle);
      *rho += k / 6;
    });
    engine.transitions().to(
        *c, {.xScale = 1, .yScale = 1, .alpha = 1},
        {.time = BUBBLE_GROW, .onComplete = [this, &engine, bubble, handle] {
           if (auto* t = bubble->text.get()) t->alpha = 1;
           Group* fading = bubble->group.get();
           if (fading == nullptr) return;
           engine.transitions().to(
               *fading, {.alpha = 0},
               {.time = BUBBLE_FADE, .delay = BUBBLE_HOLD, .onComplete = [this, bubble, handle] {
                  handle->complete();
                  endBubble(bubble);
                }});
         }});
    const std::string soundTag = store.tag("SBS");
    const TimerId sound = engine.timers().after(BUBBLE_SOUND, [this, &store, soundTag] {
      store.complete(soundTag);
      playTracked("bubble");
    });
    store.add(soundTag, {.timer = sound});
  });

  auto fadeOut = [this, &engine, bubble] {
    Group* g = bubble->group.get();
    if (g == nullptr || bubble->ended) return;
    if (auto* c = bubble->circle.get()) engine.transitions().cancel(*c);
    engine.transitions().cancel(*g);
    engine.transitions().to(*g, {.alpha = 0},
                            {.time = REST, .onComplete = [this, bubble] { endBubble(bubble); }});
  };
  *handle = store.add(tag, {.timer = start,
                            .softAlways =
                                [this, bubble] {
                                  if (!bubble->started) endBubble(bubble);
                                },
                            .softWhenOn = fadeOut,
                            .hard = [this, bubble] { endBubble(bubble); }});
}

// Removes a bubble and stops its motion; a bubble already ended is left alone.
void GameScene::endBubble(const std::shared_ptr<Bubble>& bubble) {
  if (bubble->ended) return;
  bubble->ended = true;
  if (bubble->motion.value != 0) {
    shared_->deps.ui.services.engine.timers().removeFrameListener(bubble->motion);
    bubble->motion = {};
  }
  if (auto* g = bubble->group.get()) g->removeSelf();
  std::erase(bubbles_, bubble);
}

std::size_t GameScene::liveBubbles() const {
  return bubbles_.size();
}

std::size_t GameScene::bubbleMotions() const {
  return static_cast<std::size_t>(std::count_if(
      bubbles_.begin(), bubbles_.end(), [](const auto& b) { return b->motion.value != 0; }));
}

// A sound of the move flow: while it plays it is an entry of the store, so that leaving the
// game stops it.
void GameScene::playTracked(const std::string& sound) {
  const WidgetContext& ui = shared_->deps.ui;
  const auto found = ui.services.globals.Sounds.find(sound);
  if (found == ui.services.globals.Sounds.end()) return;
  AnimationStore& store = shared_->store;
  AudioBackend& audio = ui.services.engine.audio();
  const std::string tag = store.tag("SND");
  std::weak_ptr<Shared> shared = shared_;
  const auto channel = audio.play(found->second, {.onComplete = [shared, tag](bool) {
                                    if (auto s = shared.lock()) s->store.complete(tag);
                                  }});
  if (!channel) return;
  store.add(tag, {.hard = [&audio, ch = *channel] { audio.stop(ch); }});
}

}  // namespace vt
