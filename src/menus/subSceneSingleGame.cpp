/*
 * Builds the pre-game screen for the journey, level and game keys held in the globals, and starts
 * that game or moves to another screen. Each fadein() drops the former content and runs build(),
 * which gathers the data in a Page and hands it to the add methods. They fill one content group,
 * the info box from the top down, the bottom row and solutions box from the bottom up, the launch
 * buttons midway between. The build counter and references to this sub-scene let late callbacks
 * find out whether their screen is still there.
 */
#include "menus/subSceneSingleGame.h"

#include "engine/shapes.h"
#include "foundation/backKey.h"
#include "foundation/constants.h"
#include "foundation/displayForms.h"
#include "graphics/_subMenuItem.h"
#include "graphics/makeClickFunc.h"
#include "menus/_subMenuHeader.h"
#include "menus/adGate.h"
#include "menus/frontScreen.h"
#include "menus/peekRule.h"
#include "menus/preGamePeeks.h"
#include "model/dataGame.h"

namespace vt {

namespace {

std::string orQuestion(const std::optional<int>& value) {
  return value ? std::to_string(*value) : "?";
}

Rect& roundBox(Group& group, double width, double height, double radius) {
  return menuBox(group, width, height, radius);
}

// x and y give the centre. Alpha 0 makes the area invisible, so hitTestable is set for it to take
// taps.
Rect& tapArea(Group& group, double x, double y, double width, double height) {
  Rect& area = group.add<Rect>(width, height);
  area.x = x;
  area.y = y;
  area.alpha = 0;
  area.hitTestable = true;
  return area;
}

// Three wordings: no count at all, exactly one, or another number. With 12 solutions, a hiscore of
// 340 and no loscore the text ends "Highest possible score is 340. Best score for worst solution
// is ?."
std::string statsText(const GameSummaryData& game) {
  if (!game.solutions) {
    return "The supercomputer could not calculate all possible solutions for this game grid.";
  }
  if (*game.solutions == 1) {
    return "There is 1 unique solution with a score of " + orQuestion(game.hiscore) + ".";
  }
  return "There are " + std::to_string(*game.solutions) +
         " unique solutions to this game grid. Highest possible score is " +
         orQuestion(game.hiscore) + ". Best score for worst solution is " +
         orQuestion(game.loscore) + ".";
}

// Whether the saved game in progress can be read, and its complete flag. A missing or broken
// file means no saved game; a broken one is recovered before PLAY can replace it.
std::optional<bool> readSavedGame(const MenuContext& menu, const std::string& fileName) {
  const std::optional<DataGame> saved =
      loadSavedGame(menu.services().files, fileName, "dropped, the game is offered afresh");
  // Nothing and false differ here: nothing means there is no game to continue, false one still
  // being played, true one already finished.
  if (!saved) return std::nullopt;
  return saved->getComplete();
}

}  // namespace

SubSceneSingleGame::SubSceneSingleGame(const MenuContext& menu, FrontScreen& front)
    : SubSceneBase(menu, &front), front_(front) {}

SubSceneSingleGame::~SubSceneSingleGame() {
  // destroy() uses menu_, so the menu context and its particle kit must still exist when this
  // destructor runs.
  SubSceneSingleGame::destroy();
}

void SubSceneSingleGame::fadein() {
  // Content can still be here if no fadeout() has run to its end since the last build. The sparkle
  // goes first, as its emitter sits inside the group about to be removed.
  if (Group* old = content_.get()) {
    removeSparkle();
    old->removeSelf();
  }
  build();
  fadeinbase();
}

void SubSceneSingleGame::fadeout(std::function<void()> next, std::function<void()> after) {
  removeSparkle();
  // The fade ends later, when this sub-scene may be gone, so the callback holds a reference it can
  // test rather than this.
  Ref<SubSceneBase> me = self();
  fadeoutbase(std::move(next), [me, after = std::move(after)] {
    auto* screen = static_cast<SubSceneSingleGame*>(me.get());
    if (screen == nullptr) return;
    Group* content = screen->content_.get();
    if (content == nullptr) return;
    content->removeSelf();
    screen->content_ = {};
    if (after) after();
  });
}

void SubSceneSingleGame::destroy() {
  removeSparkle();
  content_ = {};
  SubSceneBase::destroy();
}

// fadein(), fadeout() and destroy() all call this, so a missing kit or an emitter already removed
// simply ends it.
void SubSceneSingleGame::removeSparkle() {
  if (menu_.particles() == nullptr) return;
  if (menu_.particles()->world().find(kPlaySparkle) == nullptr) return;
  menu_.particles()->stop(kPlaySparkle);
  menu_.particles()->clear(kPlaySparkle);
  menu_.particles()->remove(kPlaySparkle);
}

// What one build shows: the game in focus, its progress, the content group, and the box that
// the rows line up in.
struct SubSceneSingleGame::Page {
  // The references point at locals of build() and at catalogue data, so a Page lives no longer
  // than that call. Tap handlers outlive it and must copy what they need from it, as the methods
  // below do.
  const std::string& journey;
  const std::string& level;
  const std::string& gameKey;
  const GameSummaryData& game;
  const GameProgress& details;
  // Has a value whenever details.isCurrentGame is true, which addLaunchButtons() relies on when it
  // dereferences it.
  std::optional<bool> savedComplete;
  bool tutorial;
  Group& content;
  double TW, T;  // the tile's width and height
  double centreX, boxW, boxLeft;
  // The target rows' icons, near the box's left edge.
  double iconX() const { return boxLeft + 0.9 * TW; }
};

void SubSceneSingleGame::build() {
  const Scaling& l = menu_.ui.services.layout;
  const double TW = l.LOCAL_TILE_W;
  const double T = l.LOCAL_TILE_H;
  Globals& globals = menu_.services().globals;
  const std::string journey = globals.currentJourney;
  const std::string level = globals.currentLevel;
  const std::string gameKey = globals.currentGame;
  const GameSummaryData& game =
      menu_.services().catalogue().getJourneyLevelGameData(journey, level, gameKey);
  const std::vector<std::string>& examples =
      menu_.services().catalogue().getJourneyLevelGameExamples(journey, level, gameKey);
  const std::optional<std::string> nextGame =
      menu_.services().catalogue().getNextGame(journey, level, gameKey);
  GameProgress details = menu_.services().progress().getGameDetails(journey, level, gameKey);
  // Two separate marks: ex chooses the tutorial layout, while the optional text game.tutorial
  // decides in addLaunchButtons() whether PLAY shows a dialog first.
  const bool tutorial = game.ex == "TUT";
  ++build_;

  // A game marked in progress whose file is gone or unreadable is offered as a fresh game.
  std::optional<bool> savedComplete;
  if (details.isCurrentGame) {
    savedComplete = readSavedGame(menu_, details.currentGameFile);
    if (!savedComplete) {
      // The stored flag and the local copy are both lowered: the store for later visits, the copy
      // so that this build shows PLAY instead of CONTINUE.
      menu_.services().progress().inGame(journey, level, gameKey, false);
      details.isCurrentGame = false;
    }
  }

  Group& content = getGroup()->add<Group>();
  content.name = "content";
  content_ = content.refAs<Group>();
  const double centreX = l.LOCAL_WIDTH / 2;
  const double boxW = 8.2 * TW;
  const double boxLeft = centreX - boxW / 2;

  const Page page{journey, level, gameKey, game,    details, savedComplete, tutorial,
                  content, TW,    T,       centreX, boxW,    boxLeft};

  // The panel goes in first to lie behind the rest. The launch buttons come last because they need
  // both edges: with the info box ending at 300 and the solutions box starting at 500, they centre
  // on 400.
  addPanel(page);
  const InfoBox info = addInfoBox(page);
  addTargetRows(page, info.rowsY);
  if (!tutorial) addPlayersStatistics(page, info.rowsY);
  addSolutionStatistics(page, info.rowsY);
  const double bottomRowTop = addBottomRow(page, nextGame);
  const double solutionsTop = addSolutionsBox(page, examples, bottomRowTop);
  addLaunchButtons(page, (info.bottom + solutionsTop) / 2);

  // Asked for last, once addPlayersStatistics() has installed the callback that takes the reply.
  menu_.services().events.gaReqGameData(journey, level, gameKey);
}

void SubSceneSingleGame::addPanel(const Page& page) {
  // The panel covers the whole screen, letter-box bands included, so the backdrop shows through
  // it evenly on every device.
  const ContentMapping& screen = menu_.services().engine.mapping();
  // Dividing by scale turns window pixels into content units: a window 1080 wide at scale 2 gives
  // 540, plus 2 to spare.
  Rect& panel = page.content.add<Rect>(screen.windowWidth / screen.scale + 2,
                                       screen.windowHeight / screen.scale + 2);
  panel.x = page.centreX;
  panel.y = menu_.ui.services.layout.LOCAL_HEIGHT / 2;
  coverWindow(panel, screen, {.margin = 2});
  panel.alpha = 0.5;
  panel.name = "panel";
}

SubSceneSingleGame::InfoBox SubSceneSingleGame::addInfoBox(const Page& page) {
  const WidgetContext& ui = menu_.ui;
  const double T = page.T;
  SubMenuHeader header = subMenuHeader(ui, gameDisplay(page.game.displayName));
  const double infoTop = 0.45 * T;
  // The height grows by 0.8 tiles for each header word after the first: three words on an ordinary
  // game give 5.4 + 1.6 = 7 tiles. A tutorial is 1.1 tiles shorter, having no players' statistics
  // row. The header must hold at least one word, since size() - 1 is unsigned.
  const double infoH =
      (page.tutorial ? 4.3 : 5.4) * T + 0.8 * T * static_cast<double>(header.words.size() - 1);
  Rect& info = roundBox(page.content, page.boxW, infoH, 8);
  info.anchorY = 0;
  info.x = page.centreX;
  info.y = infoTop;
  info.name = "info box";
  header.group->name = "header";
  page.content.insert(std::move(header.group));

  const double difficultyY = header.y + 0.3 * T;
  // A game without a difficulty, or with 0, leaves this line blank, but the rows below keep their
  // place.
  if (page.game.difficulty && *page.game.difficulty > 0) {
    auto difficulty = ui.text.smallMenuText("Difficulty: " + diffEng(*page.game.difficulty),
                                            page.centreX, difficultyY);
    difficulty->name = "difficulty";
    page.content.insert(std::move(difficulty));
  }
  return {.bottom = infoTop + infoH, .rowsY = difficultyY + T};
}

void SubSceneSingleGame::addTargetRows(const Page& page, double rowsY) {
  const GameSummaryData& game = page.game;
  const std::string moves = std::to_string(game.moveTarget);
  addTargetRow(page, "Y_MT", game.moveTarget, rowsY,
               "To get the 50 point bonus, you must complete the game in " + moves +
                   (game.moveTarget == 1 ? " move." : " moves or less."));
  addTargetRow(page, "Y_GS", game.goldstarTarget, rowsY + 1.2 * page.T,
               "To complete this level Gold Star, you must get a final score of " +
                   std::to_string(game.goldstarTarget) + " or better.");
}

void SubSceneSingleGame::addTargetRow(const Page& page, const char* icon, int value, double y,
                                      std::string text) {
  const WidgetContext& ui = menu_.ui;
  const double TW = page.TW;
  const double iconX = page.iconX();
  // The number's left edge a fifth of a tile right of the icon, so the two read as one row.
  const double numberLeft = iconX + 0.7 * TW;
  Image& image = ui.gsi.getImage(icon, TW, page.T, page.content);
  image.x = iconX;
  image.y = y;
  image.name = icon;
  if (value > 0) {
    auto number = ui.text.mediumText(std::to_string(value), 0, y);
    number->x = numberLeft + number->width() / 2;
    number->name = std::string(icon) + " number";
    page.content.insert(std::move(number));
  }
  // Centred 0.7 tiles right of the icon's centre and 2.4 wide, the area runs from 0.5 tiles left
  // of that centre, the icon's own edge, to 1.9 right, so icon and number share one tap.
  Rect& area = tapArea(page.content, iconX + 0.7 * TW, y, 2.4 * TW, page.T);
  area.name = std::string(icon) + " row";
  const std::string frame = icon;
  area.onTap([this, frame, text = std::move(text)](const TapEvent&) {
    menu_.ui.playSound("button");
    openDialog({.text = text, .image = frame, .okFunc = closeOverlay()});
    return true;
  });
}

void SubSceneSingleGame::addPlayersStatistics(const Page& page, double rowsY) {
  const WidgetContext& ui = menu_.ui;
  const double iconX = page.iconX();
  Group& row = page.content.add<Group>();
  row.name = "statistics row";
  Rect& square = row.add<Rect>(page.TW, page.T, 12);
  square.x = iconX;
  square.y = rowsY + 2.4 * page.T;
  square.fill = {0.5, 0.5, 0.5, 1};
  Image& figure = ui.gsi.getImage("40_vtr3b", page.TW, page.T, row);
  figure.x = iconX;
  figure.y = rowsY + 2.4 * page.T;
  // The statistics reply fills the row while this build is the one shown.
  Ref<SubSceneBase> me = self();
  // A reply may come after the screen has changed. The test passes only if the sub-scene still
  // exists, no newer build has begun, its content is still up and the front screen still shows
  // SINGLEGAME. build_ is needed because this same object can be built again for another game.
  const std::uint64_t mine = build_;
  const FrontScreen* front = &front_;
  menu_.services().globals.gaManCallback =
      turnOnGaMan(*this, menu_.ui, GameKeys{page.journey, page.level, page.gameKey},
                  row.refAs<Group>(), [me, mine, front] {
                    auto* screen = static_cast<const SubSceneSingleGame*>(me.get());
                    return screen != nullptr && screen->build_ == mine && screen->content_ &&
                           front->getName() == "SINGLEGAME";
                  });
}

void SubSceneSingleGame::addSolutionStatistics(const Page& page, double rowsY) {
  const WidgetContext& ui = menu_.ui;
  const double T = page.T;
  // Solution statistics in the right half.
  const double statsX = page.boxLeft + 4.5 * page.TW;
  // The three lines are centred beside the icon rows. Taking rowsY as 0, an ordinary game has
  // lines at 0.35, 1.15 and 1.95 tiles beside rows at 0, 1.2 and 2.4; a tutorial has -0.2, 0.6 and
  // 1.4 beside rows at 0 and 1.2.
  double statsY = rowsY - 0.2 * T + (page.tutorial ? 0 : 0.55 * T);
  const double statsTop = statsY - 0.4 * T;
  for (const std::string& line : {"Solutions: " + orQuestion(page.game.solutions),
                                  "Best Possible: " + orQuestion(page.game.hiscore),
                                  "Your Score: " + std::to_string(page.details.hiscore)}) {
    auto text = ui.text.smallMenuText(line, statsX, statsY, OriginX::LEFT);
    text->name = line.substr(0, line.find(':'));
    page.content.insert(std::move(text));
    statsY += 0.8 * T;
  }
  Rect& statsArea =
      tapArea(page.content, statsX + 2 * page.TW, statsTop + 1.2 * T, 4 * page.TW, 2.4 * T);
  statsArea.name = "stats area";
  statsArea.onTap([this, text = statsText(page.game)](const TapEvent&) {
    menu_.ui.playSound("button");
    openDialog({.text = text, .header = "STATS", .okFunc = closeOverlay()});
    return true;
  });
}

double SubSceneSingleGame::addBottomRow(const Page& page,
                                        const std::optional<std::string>& nextGame) {
  const WidgetContext& ui = menu_.ui;
  // Back to the games list. The front screen's queue drops it once a game is starting (and a
  // game start once the way back is taken), so neither pulls the screen from under the other.
  const FrontScreen::Callback toGames = front_.func("GAMES");
  setBackKey(menu_.services().globals,
             backKeyAction(menu_.services().scheduler, [toGames] { toGames(); }));

  const double mediumH = ui.text.mediumText("BACK", 0, 0)->height() + 10;
  const double bottomY = ui.services.layout.LOCAL_HEIGHT - 0.45 * page.T - mediumH / 2;
  const MenuItemOptions medium{.SIZE = "MEDIUM"};
  const double boxLeft = page.boxLeft;
  if (!nextGame) {
    Group& back = page.content.insert(subMenuItem(
        ui, "BACK TO GAMES", [toGames] { toGames(); }, page.centreX, bottomY, medium));
    back.name = "BACK TO GAMES";
  } else {
    // BACK is made at x 0 because its width is known only afterwards; then its parts are shifted
    // so that its box starts at boxLeft. NEXT takes the same width and ends at the right edge.
    auto back = subMenuItem(
        ui, "BACK", [toGames] { toGames(); }, 0, bottomY, medium);
    const double backW = menuItemBox(*back).width;
    back->child(0).x = boxLeft + backW / 2;
    back->child(1).x = boxLeft + backW / 2;
    back->name = "BACK";
    page.content.insert(std::move(back));
    const MenuContext* m = &menu_;
    const FrontScreen::Callback again = front_.func("SINGLEGAME");
    Group& next = page.content.insert(subMenuItem(
        ui, "NEXT",
        [m, again, key = *nextGame] {
          // Refused while the queue is busy, and then nothing changes: the game shown stays
          // the one PLAY starts.
          if (!again()) return;
          // The new key has to be in the globals before the following fadein() builds, since
          // build() and launchGame() both read it from there.
          runAdGate(*m);
          m->services().globals.currentGame = key;
        },
        boxLeft + page.boxW - backW / 2, bottomY,
        MenuItemOptions{.SIZE = "MEDIUM", .WIDTH = backW}));
    next.name = "NEXT";
  }
  return bottomY - mediumH / 2;
}

double SubSceneSingleGame::addSolutionsBox(const Page& page,
                                           const std::vector<std::string>& examples,
                                           double bottomRowTop) {
  const WidgetContext& ui = menu_.ui;
  const double TW = page.TW;
  const double T = page.T;
  // SOLUTIONS box: the hint first, then one button per example in ascending order of score.
  const double solH = 2 * T;
  const double solTop = bottomRowTop - 0.45 * T - solH;
  Rect& solutions = roundBox(page.content, page.boxW, solH, 12);
  solutions.anchorY = 0;
  solutions.x = page.centreX;
  solutions.y = solTop;
  solutions.name = "solutions box";
  page.content.insert(ui.text.smallMenuText("SOLUTIONS", page.centreX, solTop + 0.45 * T));
  const std::vector<SolutionChoice> choices = solutionChoices(page, examples);
  // Dividing by one more than the count leaves equal space at both ends: three choices in 8.2
  // tiles stand at 2.05, 4.1 and 6.15. With no choices the box stays empty.
  const double step = page.boxW / static_cast<double>(choices.size() + 1);
  for (std::size_t i = 0; i < choices.size(); ++i) {
    Group& button = page.content.add<Group>();
    button.name = "solution " + choices[i].label;
    const double x = page.boxLeft + static_cast<double>(i + 1) * step;
    const double y = solTop + 1.3 * T;
    Rect& box = button.add<Rect>(0.8 * TW, 0.65 * T, 4);
    box.x = x;
    box.y = y;
    box.fill = menuHeadColour();
    box.stroke = rgba(constants::COLORS.DARK_BLUE);
    box.strokeWidth = 2;
    button.insert(ui.text.smallMenuText(choices[i].label, x, y));
    box.onTap(makeClickFunc(ui, box, choices[i].action));
  }
  return solTop;
}

std::vector<SubSceneSingleGame::SolutionChoice> SubSceneSingleGame::solutionChoices(
    const Page& page, const std::vector<std::string>& examples) {
  std::vector<SolutionChoice> choices;
  if (page.game.hint) {
    choices.push_back({"?", [this, hint = *page.game.hint] {
                         openDialog(
                             {.text = hint, .image = "Y_question", .okFunc = closeOverlay()});
                       }});
  }
  // All examples are read before any example button is made, because peekTarget() takes the whole
  // list. Their order is the catalogue's; nothing here sorts them.
  std::vector<ExampleData> exampleData;
  for (const std::string& file : examples) {
    exampleData.push_back(menu_.services().catalogue().getJourneyLevelGameExampleData(
        page.journey, page.level, page.gameKey, file));
  }
  const int hiscore = page.details.hiscore;
  const PeekBuild peeks{page.tutorial, hiscore, peekTarget(exampleData, hiscore)};
  for (const ExampleData& example : exampleData) {
    choices.push_back({std::to_string(example.score),
                       [this, example, peeks] { tapExample(*this, menu_.ui, example, peeks); }});
  }
  return choices;
}

void SubSceneSingleGame::addLaunchButtons(const Page& page, double middle) {
  const WidgetContext& ui = menu_.ui;
  const MenuItemOptions medium{.SIZE = "MEDIUM"};
  // Continue or restart a saved game, or PLAY.
  if (page.details.isCurrentGame) {
    // A tutorial's shorter info box leaves more room, so its two buttons stand 1.35 tiles apart
    // instead of 0.9.
    const double gap = page.tutorial ? 0.675 * page.T : 0.45 * page.T;
    Group& cont = page.content.insert(subMenuItem(
        ui, *page.savedComplete ? "VIEW COMPLETED GAME" : "CONTINUE SAVED GAME",
        [this] { launchGame(LaunchMode::CONTINUE); }, page.centreX, middle - gap, medium));
    cont.name = "CONTINUE";
    Group& restart = page.content.insert(subMenuItem(
        ui, "RESTART GAME", [this] { launchGame(LaunchMode::RESTART); }, page.centreX, middle + gap,
        medium));
    restart.name = "RESTART GAME";
    return;
  }
  std::function<void()> play;
  if (page.game.tutorial) {
    Ref<SubSceneBase> me = self();
    // The game starts only from the dialog's OK, by which time the screen may be gone; me is
    // tested for that.
    play = [this, me, text = *page.game.tutorial] {
      openDialog({.text = text,
                  .image = "tutorial",
                  .okFunc = closeOverlay([me] {
                    if (auto* screen = static_cast<SubSceneSingleGame*>(me.get())) {
                      screen->launchGame(LaunchMode::RESTART);
                    }
                  })});
    };
  } else {
    // PLAY uses RESTART too, so a leftover saved file is deleted and the game begins afresh.
    play = [this] { launchGame(LaunchMode::RESTART); };
  }
  Group& playButton = page.content.insert(subMenuItem(ui, "PLAY", play, page.centreX, middle));
  playButton.name = "PLAY";
  addPlaySparkle(page.content, playButton, page.centreX, middle);
}

void SubSceneSingleGame::addPlaySparkle(Group& content, Group& playButton, double centreX,
                                        double middle) {
  ParticleKit* kit = menu_.particles();
  if (kit == nullptr || !kit->world().hasType("Flash")) return;
  const Rect& box = menuItemBox(playButton);
  EmitterObject& sparkle =
      kit->createEmitter(kPlaySparkle, centreX + 0.45 * box.width, middle - 0.45 * box.height);
  content.insert(sparkle);
  kit->attach(kPlaySparkle, "Flash", 4, 999999999, 0);
  kit->wake();
  kit->start(kPlaySparkle);
  // The emitter went into the group after the button, so the button is raised to stay in front of
  // it.
  playButton.toFront();
}

void SubSceneSingleGame::launchGame(LaunchMode mode) {
  // One start per build: a second button tapped meanwhile, or after BACK or NEXT, is dropped
  // by the queue (the start fades the front screen out at once).
  if (!front_.takes(this)) return;
  Globals& globals = menu_.services().globals;
  const std::string journey = globals.currentJourney;
  const std::string level = globals.currentLevel;
  const std::string game = globals.currentGame;
  menu_.services().events.gaStartGame(journey, level, game);
  // CONTINUE leaves the saved file and the in-progress flag as they are. RESTART drops both; the
  // file name may be empty or name a file that does not exist, so each case is checked before
  // deleting.
  if (mode == LaunchMode::RESTART) {
    const std::string file =
        menu_.services().progress().getGameDetails(journey, level, game).currentGameFile;
    if (!file.empty() && menu_.services().files.fileExists(file, Base::documents))
      menu_.services().files.deleteFile(file);
    menu_.services().progress().inGame(journey, level, game, false);
  }
  SceneManager* scenes = &menu_.services().engine.scenes();
  // std::any gives back only the exact type put in, so the pointer is turned into
  // FrontScreenInterface* first; the receiver must ask for that type.
  FrontScreenInterface* front = &front_;
  front_.fadeout({}, [scenes, front] {
    scenes->go(kGameScene, {.effect = SceneEffect::None, .params = std::any(front)});
  });
}

}  // namespace vt
