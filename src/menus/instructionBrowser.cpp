/*
 * Builds the scenes of the instruction tree on demand and moves between them. goTo registers a
 * scene under its name if SCENE_TABLE lacks it, then goes there with a BrowserParams, which the
 * scene's create reads before it walks its folder. The walk turns entries into buttons that call
 * goTo one level deeper, or shows a text page and stops. The way up relies on what create noted
 * about the scene before it. SCENE_TABLE is the shared state: goTo adds names, destroy takes them
 * out, and back checks it before returning to a scene.
 */
#include "menus/instructionBrowser.h"

#include <algorithm>
#include <any>

#include "base/fatal.h"
#include "engine/bitmap_text.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "foundation/backKey.h"
#include "foundation/constants.h"
#include "graphics/mkBack.h"
#include "menus/instructionPage.h"

namespace vt {

namespace {

bool endsWith(std::string_view text, std::string_view tail) {
  // The size test comes first because the subtraction is unsigned: "ab" against ".txt" would wrap
  // round to a huge offset.
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

class BrowserScene : public Scene {
 public:
  BrowserScene(InstructionBrowser& browser, std::string name)
      : browser_(browser), name_(std::move(name)) {}

  void create(SceneEvent& event) override {
    // The pointer form of any_cast gives null for missing or wrongly typed parameters instead of
    // throwing, so the fatal message can name the scene.
    const auto* params = std::any_cast<BrowserParams>(&event.params);
    if (params == nullptr) fatal("Instruction scene " + name_ + " needs its parameters.");
    params_ = *params;
    SceneManager& scenes = browser_.ui().services.engine.scenes();
    cameFrom_ = scenes.previous();
    // Taken here, before show puts this scene's own listener in its place; back hands it to the
    // scene we return to.
    cameListener_ = browser_.ui().services.globals.storeBackKeyFunc;

    event.view.insert(browser_.menuScreen(params_.title, [this] { back(); }));
    walk(event.view);
  }

  void show(SceneEvent& event) override {
    // Until the Did phase the listener already in place is left alone.
    if (event.phase != ScenePhase::Did) return;
    setBackKey(browser_.ui().services.globals, delayedBackKey());
  }

  // If the name stayed in the table, goTo would skip mkScene and go to a scene that is no longer
  // registered.
  void destroy(SceneEvent&) override { browser_.SCENE_TABLE.erase(name_); }

 private:
  // One level up: the browser scene we came from, else the menu.
  void back() {
    const WidgetContext& ui = browser_.ui();
    // The return passes no parameters, and create stops without them, so only a scene still in the
    // table will do. A scene opened from the menu finds no such name and takes the other branch.
    if (cameFrom_ && browser_.SCENE_TABLE.contains(*cameFrom_)) {
      setBackKey(ui.services.globals, cameListener_.value_or(KeyListener{}));
      ui.services.engine.scenes().go(
          *cameFrom_, {.effect = SceneEffect::Fade, .time = constants::SCENE_FADE_TIME});
    } else {
      ui.services.engine.scenes().go(params_.mainMenu);
    }
  }

  // Places entries from top to bottom in the order readDir gives them, each five margins below the
  // last. The first two characters of an entry's name are a prefix that is not shown.
  void walk(Group& view) {
    const Scaling& l = browser_.ui().services.layout;
    const double margin = l.LOCAL_INSTRUCTION_EXIT_SPACE_X;
    double y = 1.5 * l.LOCAL_INSTRUCTION_HEADER;
    for (const std::string& entry : browser_.files().readDir(params_.dir)) {
      // At least two characters must remain after the prefix: "01A" is skipped, "01AB" gives the
      // title "AB". This also drops "." and "..".
      if (entry.size() <= 3) continue;
      const std::string title = entry.substr(2);
      const std::string path = params_.dir + "/" + entry;
      if (endsWith(title, ".txt")) {
        view.insert(browser_.scrollView(browser_.files().readTextFile(path), path));
        // The first text page ends the walk: later entries are not listed, while buttons already
        // made for earlier ones stay in the view.
        return;
      }
      if (endsWith(title, ".png")) continue;
      // In the scene "INFO", the entry "02Rules" becomes "INFO_Rules". The parent's name in front
      // keeps equal titles in different folders apart; within one folder, titles must differ once
      // the prefix is cut.
      const std::string target = name_ + "_" + title;
      BrowserParams next{path, title, params_.mainMenu};
      view.insert(browser_.menuItem(
          title, [this, target, next] { browser_.goTo(target, next); }, 2 * margin, y));
      y += 5 * margin;
    }
  }

  // On the back key's release, one level up BACK_KEY_DELAY ms later, if the scene still exists.
  KeyListener delayedBackKey() {
    // The timer belongs to the engine and can fire after the scene has gone. The weak pointer lets
    // the callback notice that before it touches the scene.
    std::weak_ptr<int> alive = alive_;
    Timers& timers = browser_.ui().services.engine.timers();
    return [this, alive, &timers](const KeyInput& key) {
      if (key.keyName != kBackKey || key.phase != "up") return false;
      timers.after(constants::BACK_KEY_DELAY, [this, alive] {
        if (!alive.expired()) back();
      });
      return true;
    };
  }

  InstructionBrowser& browser_;
  std::string name_;
  BrowserParams params_;
  std::optional<std::string> cameFrom_;
  std::optional<KeyListener> cameListener_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // expires with the scene
};

}  // namespace

// The factory captures this browser, so the browser must outlive the registration.
void InstructionBrowser::mkScene(const std::string& name) {
  ui_.services.engine.scenes().add(
      name, [this, name] { return std::make_unique<BrowserScene>(*this, name); });
}

void InstructionBrowser::goTo(const std::string& name, BrowserParams params) {
  if (!SCENE_TABLE.contains(name)) {
    mkScene(name);
    SCENE_TABLE.insert(name);
  }
  ui_.services.engine.scenes().go(name, {.effect = SceneEffect::Fade,
                                         .time = constants::SCENE_FADE_TIME,
                                         .params = std::move(params)});
}

void InstructionBrowser::openInstructions(const std::string& mainMenu) {
  goTo(kInstructionsTop, {kInstructionsDir, "Instructions", mainMenu});
}

std::unique_ptr<Group> InstructionBrowser::menuScreen(std::string_view title,
                                                      std::function<void()> exitAction) {
  const Scaling& l = ui_.services.layout;
  const double band = l.LOCAL_INSTRUCTION_HEADER;
  const double margin = l.LOCAL_INSTRUCTION_EXIT_SPACE_X;
  auto header = std::make_unique<Group>();
  mkBack(ui_.services.engine.mapping(), l, *header);

  Rect& strip = header->add<Rect>(ui_.services.engine.mapping().windowWidth, band);
  strip.anchorY = 0;
  strip.x = l.LOCAL_WIDTH / 2;
  coverWindow(strip, ui_.services.engine.mapping(), {.margin = 0, .height = false});
  strip.fill = {0, 0, 0, 0.1};

  Image& exit = ui_.gsi.getImage("exit_icon", l.LOCAL_EXIT_W, l.LOCAL_EXIT_H, *header);
  // Anchored at its right edge, so the icon ends one margin short of the layout's right side.
  exit.anchorX = 1;
  exit.x = l.LOCAL_WIDTH - margin;
  exit.y = band / 2;
  exit.name = "exit";
  // Points at the widget context and not at the browser, so the tap handler needs only that
  // context to live on.
  const WidgetContext* ui = &ui_;
  exit.onTap([ui, exitAction = std::move(exitAction)](const TapEvent&) {
    ui->playSound("button");
    exitAction();
    return true;
  });

  header->insert(ui_.text.largeInstructionText(title, margin, band / 2)).name = "title";
  return header;
}

std::unique_ptr<Group> InstructionBrowser::menuItem(std::string_view label,
                                                    std::function<void()> action, double x,
                                                    double y) {
  auto item = std::make_unique<Group>();
  BitmapText& text = item->insert(ui_.text.mediumInstructionText("# " + std::string(label), x, y));
  // Leaves 5 units of room on each side: a text of 200 by 30 gets a box of 210 by 40 that starts
  // at x - 5. The box, not the text, takes the tap.
  Rect& box = item->add<Rect>(text.width() + 10, text.height() + 10);
  box.anchorX = 0;
  box.x = x - 5;
  box.y = y;
  box.fill = {1, 1, 1, 1};
  box.alpha = 0.1;
  const WidgetContext* ui = &ui_;
  // The action runs 100 ms after the tap, when the button may have been removed with its scene.
  // The reference then yields null and the action is dropped.
  Ref<Rect> highlight = box.refAs<Rect>();
  box.onTap([ui, highlight, action = std::move(action)](const TapEvent&) {
    ui->playSound("button");
    if (Rect* b = highlight.get()) b->alpha = 0.2;
    ui->services.engine.timers().after(100, [highlight, action] {
      Rect* b = highlight.get();
      if (b == nullptr) return;
      // Reset before the action, which may leave the scene and take the box with it.
      b->alpha = 0.1;
      action();
    });
    return true;
  });
  return item;
}

std::unique_ptr<ScrollView> InstructionBrowser::scrollView(std::string_view pageText,
                                                           std::string_view path) {
  const Scaling& l = ui_.services.layout;
  const double band = l.LOCAL_INSTRUCTION_HEADER;
  const double margin = l.LOCAL_INSTRUCTION_EXIT_SPACE_X;
  ui_.services.log.vtprint("page " + std::string(path), Channel::inst);
  // Sized in content units, the screen below the header band: a view sized in device pixels
  // would reach far past the screen on a dense display.
  auto view =
      std::make_unique<ScrollView>(ui_.services.engine.input(), ui_.services.engine.transitions(),
                                   l.LOCAL_WIDTH, l.LOCAL_HEIGHT - band);
  view->x = 0;
  view->y = band;
  view->setContentHeight(l.LOCAL_HEIGHT);
  Group& content = view->content();

  const double start = band / 2;
  // With a band of 100, y starts at 50 and the gap is 30, so a text 40 high moves y on to 120.
  const double gap = 0.3 * band;
  double y = start;
  for (const PageLine& line : parsePage(pageText)) {
    switch (line.kind) {
      case PageLine::Kind::IMAGE: {
        Image& picture = ui_.gsi.getImage(line.text, l.LOCAL_INST_BLOCK_W * line.width,
                                          l.LOCAL_INST_BLOCK_H * line.height, content);
        // The top edge sits at y, so adding the full height and the gap clears the picture.
        picture.anchorY = 0;
        picture.x = l.LOCAL_WIDTH / 2;
        picture.y = y;
        y += picture.height + gap;
        break;
      }
      case PageLine::Kind::SYSTEMOPEN: {
        const WidgetContext* ui = &ui_;
        const DebugLog* log = &ui_.services.log;
        content.insert(menuItem(
            line.label,
            [ui, log, address = line.text] {
              if (!ui->services.engine.system().openUrl(address)) {
                log->vtprint("cannot open " + address, Channel::inst);
              }
            },
            2 * margin, y));
        y += 5 * margin;
        break;
      }
      case PageLine::Kind::BLANKGAPLINE:
        y += gap;
        break;
      case PageLine::Kind::TEXT: {
        BitmapText& text = content.insert(ui_.text.InstructionText(line.text, 2 * margin, y));
        y += text.height() + gap;
        break;
      }
    }
  }
  // At least one screen, and always down to the end of the page's last line and its gap: a
  // page a little shorter than the screen still ends below the view, which starts under the
  // header band.
  view->setContentHeight(std::max(l.LOCAL_HEIGHT, y));
  return view;
}

}  // namespace vt
