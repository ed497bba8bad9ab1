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

Rect& tapArea(Group& group, double x, double y, double width, double height) {
  Rect& area = group.add<Rect>(width, height);
  area.x = x;
  area.y = y;
  area.alpha = 0;
  area.hitTestable = true;
  return area;
}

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
      loadSavedGame(menu.files, fileName, "dropped, the game is offered afresh");
  if (!saved) return std::nullopt;
  return saved->getComplete();
}

}  // namespace

SubSceneSingleGame::SubSceneSingleGame(const MenuContext& menu, FrontScreen& front)
    : SubSceneBase(menu, &front), front_(front) {}

SubSceneSingleGame::~SubSceneSingleGame() {
  SubSceneSingleGame::destroy();
}

void SubSceneSingleGame::fadein() {
  if (Group* old = content_.get()) {
    removeSparkle();
    old->removeSelf();
  }
  build();
  fadeinbase();
}

void SubSceneSingleGame::fadeout(std::function<void()> next, std::function<void()> after) {
  removeSparkle();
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

void SubSceneSingleGame::removeSparkle() {
  if (menu_.particles == nullptr) return;
  if (menu_.particles->world().find(kPlaySparkle) == nullptr) return;
  menu_.particles->stop(kPlaySparkle);
  menu_.particles->clear(kPlaySparkle);
  menu_.particles->remove(kPlaySparkle);
}

void SubSceneSingleGame::build() {
  const WidgetContext& ui = menu_.ui;
  const Scaling& l = ui.layout;
  const double TW = l.LOCAL_TILE_W;
  const double T = l.LOCAL_TILE_H;
  Globals& globals = menu_.globals();
  const std::string journey = globals.currentJourney;
  const std::string level = globals.currentLevel;
  const std::string gameKey = globals.currentGame;
  const GameSummaryData& game = menu_.catalogue.getJourneyLevelGameData(journey, level, gameKey);
  const std::vector<std::string>& examples =
      menu_.catalogue.getJourneyLevelGameExamples(journey, level, gameKey);
  const std::optional<std::string> nextGame = menu_.catalogue.getNextGame(journey, level, gameKey);
  GameProgress details = menu_.progress.getGameDetails(journey, level, gameKey);
  const bool tutorial = game.ex == "TUT";
  ++build_;

  // A game marked in progress whose file is gone or unreadable is offered as a fresh game.
  std::optional<bool> savedComplete;
  if (details.isCurrentGame) {
    savedComplete = readSavedGame(menu_, details.currentGameFile);
    if (!savedComplete) {
      menu_.progress.inGame(journey, level, gameKey, false);
      details.isCurrentGame = false;
    }
  }

  Group& content = getGroup()->add<Group>();
  content.name = "content";
  content_ = content.refAs<Group>();
  const double centreX = l.LOCAL_WIDTH / 2;
  const double boxW = 8.2 * TW;
  const double boxLeft = centreX - boxW / 2;

  // The panel covers the whole screen, letter-box bands included, so the backdrop shows through
  // it evenly on every device.
  const ContentMapping& screen = menu_.engine().mapping();
  Rect& panel = content.add<Rect>(screen.windowWidth / screen.scale + 2,
                                  screen.windowHeight / screen.scale + 2);
  panel.x = centreX;
  panel.y = l.LOCAL_HEIGHT / 2;
  coverWindow(panel, screen, {.margin = 2});
  panel.alpha = 0.5;
  panel.name = "panel";

  SubMenuHeader header = subMenuHeader(ui, gameDisplay(game.displayName));
  const double infoTop = 0.45 * T;
  const double infoH =
      (tutorial ? 4.3 : 5.4) * T + 0.8 * T * static_cast<double>(header.words.size() - 1);
  Rect& info = roundBox(content, boxW, infoH, 8);
  info.anchorY = 0;
  info.x = centreX;
  info.y = infoTop;
  info.name = "info box";
  header.group->name = "header";
  content.insert(std::move(header.group));

  const double difficultyY = header.y + 0.3 * T;
  if (game.difficulty && *game.difficulty > 0) {
    auto difficulty =
        ui.text.smallMenuText("Difficulty: " + diffEng(*game.difficulty), centreX, difficultyY);
    difficulty->name = "difficulty";
    content.insert(std::move(difficulty));
  }

  // Target rows: icon and number in the left half of the box, each opening its explanation.
  const double rowsY = difficultyY + T;
  const double iconX = boxLeft + 0.9 * TW;
  // The number's left edge a fifth of a tile right of the icon, so the two read as one row.
  const double numberLeft = iconX + 0.7 * TW;
  auto targetRow = [&](const char* icon, int value, double y, std::string text) {
    Image& image = ui.gsi.getImage(icon, TW, T, content);
    image.x = iconX;
    image.y = y;
    image.name = icon;
    if (value > 0) {
      auto number = ui.text.mediumText(std::to_string(value), 0, y);
      number->x = numberLeft + number->width() / 2;
      number->name = std::string(icon) + " number";
      content.insert(std::move(number));
    }
    Rect& area = tapArea(content, iconX + 0.7 * TW, y, 2.4 * TW, T);
    area.name = std::string(icon) + " row";
    const std::string frame = icon;
    area.onTap([this, frame, text](const TapEvent&) {
      menu_.ui.playSound("button");
      openDialog({.text = text, .image = frame, .okFunc = closeOverlay()});
      return true;
    });
  };
  const std::string moves = std::to_string(game.moveTarget);
  targetRow("Y_MT", game.moveTarget, rowsY,
            "To get the 50 point bonus, you must complete the game in " + moves +
                (game.moveTarget == 1 ? " move." : " moves or less."));
  targetRow("Y_GS", game.goldstarTarget, rowsY + 1.2 * T,
            "To complete this level Gold Star, you must get a final score of " +
                std::to_string(game.goldstarTarget) + " or better.");

  if (!tutorial) {
    Group& row = content.add<Group>();
    row.name = "statistics row";
    Rect& square = row.add<Rect>(TW, T, 12);
    square.x = iconX;
    square.y = rowsY + 2.4 * T;
    square.fill = {0.5, 0.5, 0.5, 1};
    Image& figure = ui.gsi.getImage("40_vtr3b", TW, T, row);
    figure.x = iconX;
    figure.y = rowsY + 2.4 * T;
    // The statistics reply fills the row while this build is the one shown.
    Ref<SubSceneBase> me = self();
    const std::uint64_t mine = build_;
    const FrontScreen* front = &front_;
    globals.gaManCallback = turnOnGaMan(
        *this, menu_, GameKeys{journey, level, gameKey}, row.refAs<Group>(), [me, mine, front] {
          auto* screen = static_cast<const SubSceneSingleGame*>(me.get());
          return screen != nullptr && screen->build_ == mine && screen->content_ &&
                 front->getName() == "SINGLEGAME";
        });
  }

  // Solution statistics in the right half.
  const double statsX = boxLeft + 4.5 * TW;
  double statsY = rowsY - 0.2 * T + (tutorial ? 0 : 0.55 * T);
  const double statsTop = statsY - 0.4 * T;
  for (const std::string& line :
       {"Solutions: " + orQuestion(game.solutions), "Best Possible: " + orQuestion(game.hiscore),
        "Your Score: " + std::to_string(details.hiscore)}) {
    auto text = ui.text.smallMenuText(line, statsX, statsY, OriginX::LEFT);
    text->name = line.substr(0, line.find(':'));
    content.insert(std::move(text));
    statsY += 0.8 * T;
  }
  Rect& statsArea = tapArea(content, statsX + 2 * TW, statsTop + 1.2 * T, 4 * TW, 2.4 * T);
  statsArea.name = "stats area";
  statsArea.onTap([this, text = statsText(game)](const TapEvent&) {
    menu_.ui.playSound("button");
    openDialog({.text = text, .header = "STATS", .okFunc = closeOverlay()});
    return true;
  });

  // Back to the games list. The front screen's queue drops it once a game is starting (and a
  // game start once the way back is taken), so neither pulls the screen from under the other.
  const FrontScreen::Callback toGames = front_.func("GAMES");
  setBackKey(globals, backKeyAction(menu_.scheduler, [toGames] { toGames(); }));

  // Bottom row.
  const double mediumH = ui.text.mediumText("BACK", 0, 0)->height() + 10;
  const double bottomY = l.LOCAL_HEIGHT - 0.45 * T - mediumH / 2;
  const MenuItemOptions medium{.SIZE = "MEDIUM"};
  if (!nextGame) {
    Group& back = content.insert(subMenuItem(
        ui, "BACK TO GAMES", [toGames] { toGames(); }, centreX, bottomY, medium));
    back.name = "BACK TO GAMES";
  } else {
    auto back = subMenuItem(
        ui, "BACK", [toGames] { toGames(); }, 0, bottomY, medium);
    const double backW = menuItemBox(*back).width;
    back->child(0).x = boxLeft + backW / 2;
    back->child(1).x = boxLeft + backW / 2;
    back->name = "BACK";
    content.insert(std::move(back));
    const MenuContext* m = &menu_;
    const FrontScreen::Callback again = front_.func("SINGLEGAME");
    Group& next = content.insert(subMenuItem(
        ui, "NEXT",
        [m, again, key = *nextGame] {
          // Refused while the queue is busy, and then nothing changes: the game shown stays
          // the one PLAY starts.
          if (!again()) return;
          runAdGate(*m);
          m->globals().currentGame = key;
        },
        boxLeft + boxW - backW / 2, bottomY, MenuItemOptions{.SIZE = "MEDIUM", .WIDTH = backW}));
    next.name = "NEXT";
  }

  // SOLUTIONS box: the hint first, then one button per example in ascending order of score.
  const double solH = 2 * T;
  const double solTop = bottomY - mediumH / 2 - 0.45 * T - solH;
  Rect& solutions = roundBox(content, boxW, solH, 12);
  solutions.anchorY = 0;
  solutions.x = centreX;
  solutions.y = solTop;
  solutions.name = "solutions box";
  content.insert(ui.text.smallMenuText("SOLUTIONS", centreX, solTop + 0.45 * T));
  struct Choice {
    std::string label;
    std::function<void()> action;
  };
  std::vector<Choice> choices;
  if (game.hint) {
    choices.push_back({"?", [this, hint = *game.hint] {
                         openDialog(
                             {.text = hint, .image = "Y_question", .okFunc = closeOverlay()});
                       }});
  }
  std::vector<ExampleData> exampleData;
  for (const std::string& file : examples) {
    exampleData.push_back(
        menu_.catalogue.getJourneyLevelGameExampleData(journey, level, gameKey, file));
  }
  const PeekBuild peeks{tutorial, details.hiscore, peekTarget(exampleData, details.hiscore)};
  for (const ExampleData& example : exampleData) {
    choices.push_back({std::to_string(example.score),
                       [this, example, peeks] { tapExample(*this, menu_, example, peeks); }});
  }
  const double step = boxW / static_cast<double>(choices.size() + 1);
  for (std::size_t i = 0; i < choices.size(); ++i) {
    Group& button = content.add<Group>();
    button.name = "solution " + choices[i].label;
    const double x = boxLeft + static_cast<double>(i + 1) * step;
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

  // Middle: continue or restart a saved game, or PLAY.
  const double middle = (infoTop + infoH + solTop) / 2;
  if (details.isCurrentGame) {
    const double gap = tutorial ? 0.675 * T : 0.45 * T;
    Group& cont = content.insert(subMenuItem(
        ui, *savedComplete ? "VIEW COMPLETED GAME" : "CONTINUE SAVED GAME",
        [this] { launchGame(LaunchMode::CONTINUE); }, centreX, middle - gap, medium));
    cont.name = "CONTINUE";
    Group& restart = content.insert(subMenuItem(
        ui, "RESTART GAME", [this] { launchGame(LaunchMode::RESTART); }, centreX, middle + gap,
        medium));
    restart.name = "RESTART GAME";
  } else {
    std::function<void()> play;
    if (game.tutorial) {
      Ref<SubSceneBase> me = self();
      play = [this, me, text = *game.tutorial] {
        openDialog({.text = text,
                    .image = "tutorial",
                    .okFunc = closeOverlay([me] {
                      if (auto* screen = static_cast<SubSceneSingleGame*>(me.get())) {
                        screen->launchGame(LaunchMode::RESTART);
                      }
                    })});
      };
    } else {
      play = [this] { launchGame(LaunchMode::RESTART); };
    }
    Group& playButton = content.insert(subMenuItem(ui, "PLAY", play, centreX, middle));
    playButton.name = "PLAY";
    ParticleKit* kit = menu_.particles;
    if (kit != nullptr && kit->world().hasType("Flash")) {
      const Rect& box = menuItemBox(playButton);
      EmitterObject& sparkle =
          kit->createEmitter(kPlaySparkle, centreX + 0.45 * box.width, middle - 0.45 * box.height);
      content.insert(sparkle);
      kit->attach(kPlaySparkle, "Flash", 4, 999999999, 0);
      kit->wake();
      kit->start(kPlaySparkle);
      playButton.toFront();
    }
  }

  menu_.events.gaReqGameData(journey, level, gameKey);
}

void SubSceneSingleGame::launchGame(LaunchMode mode) {
  // One start per build: a second button tapped meanwhile, or after BACK or NEXT, is dropped
  // by the queue (the start fades the front screen out at once).
  if (!front_.takes(this)) return;
  Globals& globals = menu_.globals();
  const std::string journey = globals.currentJourney;
  const std::string level = globals.currentLevel;
  const std::string game = globals.currentGame;
  menu_.events.gaStartGame(journey, level, game);
  if (mode == LaunchMode::RESTART) {
    const std::string file = menu_.progress.getGameDetails(journey, level, game).currentGameFile;
    if (!file.empty() && menu_.files.fileExists(file, Base::documents))
      menu_.files.deleteFile(file);
    menu_.progress.inGame(journey, level, game, false);
  }
  SceneManager* scenes = &menu_.engine().scenes();
  FrontScreenInterface* front = &front_;
  front_.fadeout({}, [scenes, front] {
    scenes->go(kGameScene, {.effect = SceneEffect::None, .params = std::any(front)});
  });
}

}  // namespace vt
