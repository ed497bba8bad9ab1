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
  explicit PopupVolume(const MenuContext& menu) : DialogScene(kPopupVolume), menu_(menu) {}

 private:
  void build(Group& view, const VolumeParams& p) override {
    const Scaling& l = menu_.layout();
    const double TW = l.LOCAL_TILE_W;
    value_ = storedVolume(menu_.settings());

    const double top = l.LOCAL_HEIGHT / 5;
    const double height = l.LOCAL_HEIGHT * 2 / 5;
    dialogBand(menu_, view, top, height);
    const double centreX = l.LOCAL_WIDTH / 2;
    const double valueY = top + height / 3;

    const MenuContext* menu = &menu_;
    std::function<void()> cancel = [menu, callback = p.cancelFunc] {
      setDevVol(menu->engine().audio(), storedVolume(menu->settings()), constants::MAXVOLUME);
      if (callback) callback();
    };
    answer_ = DialogAnswer::open(menu_.globals());
    answer_->installBackKey(menu_.engine().timers(), cancel);

    auto shown = menu_.ui.text.largeMenuText(std::to_string(value_), centreX, valueY);
    shown->name = "value";
    valueText_ = shown->refAs<BitmapText>();
    view.insert(std::move(shown));
    Group& minus = view.insert(subMenuItem(
        menu_.ui, "-", [this] { change(-1); }, centreX - 1.5 * TW, valueY));
    minus.name = std::string("-");
    Group& plus = view.insert(subMenuItem(
        menu_.ui, "+", [this] { change(+1); }, centreX + 1.5 * TW, valueY));
    plus.name = std::string("+");

    const double y = valueY + height / 3;
    std::shared_ptr<DialogAnswer> answer = answer_;
    auto cancelButton =
        subMenuItem(menu_.ui, "CANCEL", answer->action(cancel), l.LOCAL_WIDTH * 3 / 4, y);
    cancelButton->name = "CANCEL";
    answer->guardTap(menuItemBox(*cancelButton));
    const double cancelWidth = menuItemBox(*cancelButton).width;
    Group& save = view.insert(
        subMenuItem(menu_.ui, "SAVE", answer->action([this, menu, callback = p.saveFunc] {
          const int value = value_;
          menu->settings().sWrite("VOLUME", value);
          setDevVol(menu->engine().audio(), value, constants::MAXVOLUME);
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
    if (next < 0 || next > constants::MAXVOLUME) return;
    value_ = next;
    if (BitmapText* text = valueText_.get()) text->setText(std::to_string(value_));
    setDevVol(menu_.engine().audio(), value_, constants::MAXVOLUME);
  }

  const MenuContext& menu_;
  int value_ = 0;
  Ref<BitmapText> valueText_;
  std::shared_ptr<DialogAnswer> answer_;
};

}  // namespace

void addPopupVolume(SceneManager& scenes, const MenuContext& menu) {
  scenes.add(kPopupVolume, [&menu] { return std::make_unique<PopupVolume>(menu); });
}

}  // namespace vt
