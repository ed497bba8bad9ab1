/*
 * Runs the volume dialog around a pending step that is audible before it is stored. The "-" and
 * "+" buttons change the step, its text and the sound together, SAVE writes the step, and
 * cancelling reads the stored one back to restore the sound. The ways out share one answer object,
 * which also stops the step buttons once the dialog is answered.
 */
#include "menus/popupVolume.h"

#include <memory>

#include "engine/bitmap_text.h"
#include "foundation/constants.h"
#include "graphics/_subMenuItem.h"
#include "graphics/dialogAnswer.h"
#include "graphics/dialogScene.h"
#include "menus/dialogFrame.h"
#include "menus/menuVolume.h"

namespace vt {

namespace {

class PopupVolume : public DialogScene<VolumeParams> {
 public:
  explicit PopupVolume(const WidgetContext& ui) : DialogScene(kPopupVolume), ui_(ui) {}

 private:
  void build(Group& view, const VolumeParams& p) override {
    const Scaling& l = ui_.services.layout;
    const double TW = l.LOCAL_TILE_W;
    value_ = storedVolume(ui_.services.settings());

    const double top = l.LOCAL_HEIGHT / 5;
    const double height = l.LOCAL_HEIGHT * 2 / 5;
    dialogBand(ui_.services.engine, ui_.services.layout, view, top, height);
    const double centreX = l.LOCAL_WIDTH / 2;
    // The value sits a third of the way down the band and the buttons two thirds. With a content
    // height of 600 the band runs from 120 to 360, the value lies at 200 and the buttons at 280.
    const double valueY = top + height / 3;

    const WidgetContext* ui = &ui_;
    // Shared by CANCEL and the back key. It reads the stored step anew and holds no pointer to the
    // dialog, and it restores the sound before the callback hides the overlay.
    std::function<void()> cancel = [ui, callback = p.cancelFunc] {
      setDevVol(ui->services.engine.audio(), storedVolume(ui->services.settings()),
                constants::MAXVOLUME);
      if (callback) callback();
    };
    answer_ = DialogAnswer::open(ui_.services.globals);
    answer_->installBackKey(ui_.services.engine.timers(), cancel);

    auto shown = ui_.text.largeMenuText(std::to_string(value_), centreX, valueY);
    shown->name = "value";
    // Kept so that change() can rewrite the text after the view has taken ownership of it.
    valueText_ = shown->refAs<BitmapText>();
    view.insert(std::move(shown));
    Group& minus = view.insert(subMenuItem(
        ui_, "-", [this] { change(-1); }, centreX - 1.5 * TW, valueY));
    minus.name = std::string("-");
    Group& plus = view.insert(subMenuItem(
        ui_, "+", [this] { change(+1); }, centreX + 1.5 * TW, valueY));
    plus.name = std::string("+");

    const double y = valueY + height / 3;
    std::shared_ptr<DialogAnswer> answer = answer_;
    auto cancelButton =
        subMenuItem(ui_, "CANCEL", answer->action(cancel), l.LOCAL_WIDTH * 3 / 4, y);
    cancelButton->name = "CANCEL";
    answer->guardTap(menuItemBox(*cancelButton));
    // Read while the button is still held here; SAVE gets the same width.
    const double cancelWidth = menuItemBox(*cancelButton).width;
    Group& save =
        view.insert(subMenuItem(ui_, "SAVE", answer->action([this, ui, callback = p.saveFunc] {
          // Copied first, so the stored and the audible step are the same number, and both are set
          // before the callback hides the overlay.
          const int value = value_;
          ui->services.settings().sWrite("VOLUME", value);
          setDevVol(ui->services.engine.audio(), value, constants::MAXVOLUME);
          if (callback) callback();
        }),
                                l.LOCAL_WIDTH / 4, y, MenuItemOptions{.WIDTH = cancelWidth}));
    save.name = "SAVE";
    answer->guardTap(menuItemBox(save));
    view.insert(std::move(cancelButton));
  }

  void change(int by) {
    if (answer_ && answer_->answered()) return;
    const int next = value_ + by;
    // A step past either end is ignored, so at 0 the "-" button changes neither text nor sound.
    if (next < 0 || next > constants::MAXVOLUME) return;
    value_ = next;
    // The text may be gone already; the step and the sound change regardless.
    if (BitmapText* text = valueText_.get()) text->setText(std::to_string(value_));
    setDevVol(ui_.services.engine.audio(), value_, constants::MAXVOLUME);
  }

  const WidgetContext& ui_;
  int value_ = 0;
  Ref<BitmapText> valueText_;
  std::shared_ptr<DialogAnswer> answer_;
};

}  // namespace

void addPopupVolume(SceneManager& scenes, const WidgetContext& ui) {
  // A new dialog for each opening, which starts again from the stored step.
  scenes.add(kPopupVolume, [&ui] { return std::make_unique<PopupVolume>(ui); });
}

}  // namespace vt
