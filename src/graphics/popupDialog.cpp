/*
 * Builds a modal dialog whose panel height follows its content. showPopupDialog passes the
 * parameters through the scene manager to build, which makes the message first, sizes the panel
 * from it and then places the picture or word, the message and the buttons downwards. One
 * DialogAnswer ties the buttons and the back key together, so it is opened before any of them is
 * set up.
 */
#include "graphics/popupDialog.h"

#include <memory>

#include "engine/bitmap_text.h"
#include "foundation/constants.h"
#include "foundation/textUtils.h"
#include "graphics/_subHeaderWord.h"
#include "graphics/_subMenuItem.h"
#include "graphics/dialogAnswer.h"
#include "graphics/dialogScene.h"
#include "graphics/mkBack.h"

namespace vt {

namespace {

class PopupDialog : public DialogScene<PopupParams> {
 public:
  explicit PopupDialog(const WidgetContext& ui) : DialogScene(kPopupDialog), ui_(ui) {}

 private:
  void build(Group& view, const PopupParams& p) override {
    const Scaling& l = ui_.services.layout;
    const double T = l.LOCAL_TILE_H;
    const double centreX = l.LOCAL_WIDTH / 2;

    // Made with a provisional y of 0, since the panel's height, and so the final y, depends on how
    // tall the wrapped text is.
    auto message = ui_.text.largePopupText(p.text, centreX, 0, {.med = p.med});
    const bool pictureRow = p.image.has_value() || p.header.has_value();
    // Top margin, message, optional picture row and button strip: with T 60 and a message 100 high
    // that is 72 + 100 + 144 = 316, or 388 with the row.
    const double H = 1.2 * T + message->height() + (pictureRow ? 1.2 * T : 0) + 2.4 * T;
    const double top = dialogLook(ui_, view, H).panel.y;

    double r = top + 1.2 * T;
    // With both set, the image wins and the header is not drawn.
    if (p.image) {
      Image& picture = ui_.gsi.getImage(*p.image, 1.3 * l.LOCAL_TILE_W, 1.3 * T, view);
      picture.x = centreX;
      picture.y = r;
      r += T;
    } else if (p.header) {
      view.insert(subHeaderWord(ui_, r - T / 2, toChar(*p.header)));
      r += T;
    }
    // The text is anchored at its top, so r is its upper edge.
    message->y = r;
    message->name = "message";
    view.insert(std::move(message));

    // The back key answers NO, else OK.
    answer_ = DialogAnswer::open(ui_.services.globals);
    answer_->installBackKey(ui_.services.engine.timers(), p.noFunc ? p.noFunc : p.okFunc);

    // The middle of the 2.4 T strip reserved at the bottom of the panel.
    const double buttonsY = top + H - 1.2 * T;
    if (p.okFunc) addButton(view, "OK", p.okFunc, centreX, buttonsY);
    if (p.yesFunc) {
      Group& yes = addButton(view, "YES", p.yesFunc, l.LOCAL_WIDTH / 4, buttonsY);
      // NO takes its width from the finished YES box, so YES has to be made first.
      addButton(view, "NO", p.noFunc, l.LOCAL_WIDTH * 3 / 4, buttonsY,
                MenuItemOptions{.WIDTH = menuItemBox(yes).width});
    }
  }

  // A framed button that gives the back key back before its callback, and takes a tap only
  // while the dialog has not answered.
  Group& addButton(Group& view, const std::string& label, std::function<void()> callback, double x,
                   double y, std::optional<MenuItemOptions> options = std::nullopt) {
    Group& button = view.insert(subMenuItem(ui_, label, answer_->action(callback), x, y, options));
    button.name = label;
    answer_->guardTap(menuItemBox(button));
    return button;
  }

  const WidgetContext& ui_;
  std::shared_ptr<DialogAnswer> answer_;
};

}  // namespace

DialogLook dialogLook(const WidgetContext& ui, Group& view, double height) {
  const Scaling& l = ui.services.layout;
  // Added before the panel so that it lies beneath it.
  Rect& veil = mkBack(ui.services.engine.mapping(), l, view, Color{0, 0, 0});
  veil.fill.a = 0.5;
  Rect& panel = view.add<Rect>(l.LOCAL_WIDTH, height);
  // Makes y the top edge, which build reads back as the start of its layout: a height of 388 in a
  // LOCAL_HEIGHT of 480 gives 240 - 194 = 46.
  panel.anchorY = 0;
  panel.x = l.LOCAL_WIDTH / 2;
  panel.y = l.LOCAL_HEIGHT / 2 - height / 2;
  panel.fill = rgba(constants::COLORS.BACK_BLUE);
  panel.name = "panel";
  return {veil, panel};
}

void addPopupDialog(SceneManager& scenes, const WidgetContext& ui) {
  // The factory keeps a reference to ui, so the context must outlive the registration.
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
