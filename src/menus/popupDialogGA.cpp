/*
 * Lays out the statistics dialog from the texts it is handed and wires its two ways out. The text
 * blocks are made and measured first, because the band's height depends on them; the icon, texts
 * and button are then placed from the band's top. OK and the back key go through one shared answer
 * object, opened afresh for each build.
 */
#include "menus/popupDialogGA.h"

#include <memory>
#include <vector>

#include "engine/bitmap_text.h"
#include "graphics/_subMenuItem.h"
#include "graphics/dialogAnswer.h"
#include "graphics/dialogScene.h"
#include "graphics/popupDialog.h"

namespace vt {
namespace {

class PopupDialogGA : public DialogScene<PopupGAParams> {
 public:
  explicit PopupDialogGA(const WidgetContext& ui) : DialogScene(kPopupDialogGA), ui_(ui) {}

 private:
  void build(Group& view, const PopupGAParams& p) override {
    const Scaling& l = ui_.services.layout;
    const double T = l.LOCAL_TILE_H;
    const double centreX = l.LOCAL_WIDTH / 2;

    std::vector<std::unique_ptr<BitmapText>> blocks;
    double blocksHeight = 0;
    // The addresses stay valid through the loop: three belong to the parameters and the fourth to
    // a static string. The order must match the names given below.
    for (const std::string* text : {&p.headText, &p.compText, &kAndOfThese, &p.gsText}) {
      blocks.push_back(ui_.text.largePopupText(*text, centreX, 0, {.med = true}));
      blocksHeight += blocks.back()->height();
    }
    const double gap = 0.4 * T;
    // The fixed parts add up to 6 T, as the three gaps make 1.2 T. With T at 40 and texts of 100
    // together, the band is 340 high.
    const double H = 1.2 * T + blocksHeight + 3 * gap + 1.2 * T + 2.4 * T;
    Rect& band = dialogLook(ui_, view, H).panel;
    band.name = "band";
    const double top = band.y;

    const double iconY = top + 1.2 * T;
    Image& icon = ui_.gsi.getImage("40_vtr3", 1.3 * l.LOCAL_TILE_W, 1.3 * T, view);
    icon.x = centreX;
    icon.y = iconY;
    icon.name = "icon";

    double y = iconY + T;
    const char* names[] = {"headText", "compText", "andOfThese", "gsText"};
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      blocks[i]->y = y;
      blocks[i]->name = names[i];
      y += blocks[i]->height() + gap;
      // The view takes ownership here, so the height has to be read before the move.
      view.insert(std::move(blocks[i]));
    }

    answer_ = DialogAnswer::open(ui_.services.globals);
    // Without noFunc the back key acts as OK; with neither function there is no OK button either.
    answer_->installBackKey(ui_.services.engine.timers(), p.noFunc ? p.noFunc : p.okFunc);
    if (p.okFunc) {
      Group& ok = view.insert(
          subMenuItem(ui_, "OK", answer_->action(p.okFunc), centreX, top + H - 1.2 * T));
      ok.name = "OK";
      answer_->guardTap(menuItemBox(ok));
    }
  }

  static inline const std::string kAndOfThese = "And of these;";
  const WidgetContext& ui_;
  std::shared_ptr<DialogAnswer> answer_;
};

}  // namespace

void addPopupDialogGA(SceneManager& scenes, const WidgetContext& ui) {
  // The widget context is held by reference and must outlive the registration.
  scenes.add(kPopupDialogGA, [&ui] { return std::make_unique<PopupDialogGA>(ui); });
}

void showPopupDialogGA(SceneManager& scenes, PopupGAParams params) {
  scenes.showOverlay(
      kPopupDialogGA,
      {.modal = true, .effect = SceneEffect::None, .time = 0, .params = std::move(params)});
}

}  // namespace vt
