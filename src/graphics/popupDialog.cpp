#include "graphics/popupDialog.h"

#include <memory>

#include "engine/bitmap_text.h"
#include "base/fatal.h"
#include "foundation/backKey.h"
#include "foundation/constants.h"
#include "graphics/mkBack.h"
#include "foundation/textUtils.h"
#include "graphics/_subHeaderWord.h"
#include "graphics/_subMenuItem.h"

namespace vt {

namespace {

// What the buttons and the back key share; it outlives the view for the back key's timer. The
// first tap on a button or release of the back key answers; later ones are swallowed.
struct Answer {
  Globals& globals;
  std::optional<KeyListener> saved;
  bool answered = false;

  void giveBack() const { setBackKey(globals, saved.value_or(KeyListener{})); }
};

class PopupDialog : public Scene {
 public:
  explicit PopupDialog(const WidgetContext& ui) : ui_(ui) {}

  void show(SceneEvent& event) override {
    if (event.phase != ScenePhase::Did) return;
    const auto* params = std::any_cast<PopupParams>(&event.params);
    if (params == nullptr) fatal("popupDialog needs its parameters.");
    build(event.view, *params);
  }

 private:
  void build(Group& view, const PopupParams& p) {
    const Scaling& l = ui_.layout;
    const double T = l.LOCAL_TILE_H;
    const double centreX = l.LOCAL_WIDTH / 2;

    Rect& backdrop = mkBack(ui_.engine.mapping(), l, view, Color{0, 0, 0});
    backdrop.fill.a = 0.5;

    auto message = ui_.text.largePopupText(p.text, centreX, 0, {.med = p.med});
    const bool pictureRow = p.image.has_value() || p.header.has_value();
    const double H = 1.2 * T + message->height() + (pictureRow ? 1.2 * T : 0) + 2.4 * T;
    const double top = l.LOCAL_HEIGHT / 2 - H / 2;

    Rect& panel = view.add<Rect>(l.LOCAL_WIDTH, H);
    panel.anchorY = 0;
    panel.x = centreX;
    panel.y = top;
    panel.fill = rgba(constants::COLORS.BACK_BLUE);
    panel.name = "panel";

    double r = top + 1.2 * T;
    if (p.image) {
      Image& picture = ui_.gsi.getImage(*p.image, 1.3 * l.LOCAL_TILE_W, 1.3 * T, view);
      picture.x = centreX;
      picture.y = r;
      r += T;
    } else if (p.header) {
      view.insert(subHeaderWord(ui_, r - T / 2, toChar(*p.header)));
      r += T;
    }
    message->y = r;
    message->name = "message";
    view.insert(std::move(message));

    answer_ = std::make_shared<Answer>(Answer{ui_.globals, ui_.globals.storeBackKeyFunc});
    setBackKey(ui_.globals, backKeyListener(p));

    const double buttonsY = top + H - 1.2 * T;
    if (p.okFunc) addButton(view, "OK", p.okFunc, centreX, buttonsY);
    if (p.yesFunc) {
      Group& yes = addButton(view, "YES", p.yesFunc, l.LOCAL_WIDTH / 4, buttonsY);
      addButton(view, "NO", p.noFunc, l.LOCAL_WIDTH * 3 / 4, buttonsY,
                MenuItemOptions{.WIDTH = menuItemBox(yes).width});
    }
  }

  // A framed button that gives the back key back before its callback, and takes a tap only
  // while the dialog has not answered.
  Group& addButton(Group& view, const std::string& label, std::function<void()> callback, double x,
                   double y, std::optional<MenuItemOptions> options = std::nullopt) {
    std::shared_ptr<Answer> answer = answer_;
    Group& button = view.insert(subMenuItem(
        ui_, label,
        [answer, callback] {
          answer->giveBack();
          if (callback) callback();
        },
        x, y, options));
    button.name = label;
    Rect& box = menuItemBox(button);
    box.onTap([answer, handler = box.tapListener()](const TapEvent& event) {
      if (answer->answered) return true;
      answer->answered = true;
      return handler(event);
    });
    return button;
  }

  // The back key answers NO, else OK, BACK_KEY_DELAY ms after its release.
  KeyListener backKeyListener(const PopupParams& p) {
    std::function<void()> callback = p.noFunc ? p.noFunc : p.okFunc;
    std::shared_ptr<Answer> answer = answer_;
    Timers& timers = ui_.engine.timers();
    return [answer, callback, &timers](const KeyInput& key) {
      if (key.keyName != kBackKey || key.phase != "up") return false;
      if (!callback || answer->answered) return true;
      answer->answered = true;
      timers.after(constants::BACK_KEY_DELAY, [answer, callback] {
        answer->giveBack();
        callback();
      });
      return true;
    };
  }

  const WidgetContext& ui_;
  std::shared_ptr<Answer> answer_;
};

}  // namespace

void addPopupDialog(SceneManager& scenes, const WidgetContext& ui) {
  scenes.add(kPopupDialog, [&ui] { return std::make_unique<PopupDialog>(ui); });
}

void showPopupDialog(SceneManager& scenes, PopupParams params) {
  scenes.showOverlay(
      kPopupDialog,
      {.modal = true, .effect = SceneEffect::None, .time = 0, .params = std::move(params)});
}

void hidePopupDialog(SceneManager& scenes) {
  scenes.hideOverlay(SceneEffect::Fade, constants::SCENE_FADE_TIME);
}

}  // namespace vt
