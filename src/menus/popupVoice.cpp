/*
 * Runs the voice dialog around a pending choice that starts from the stored setting. Tapping a row
 * changes the choice and moves the "+" mark, while the settings stay untouched until SAVE writes
 * it. SAVE, CANCEL and the back key share one answer object, and once that is answered further row
 * taps are ignored.
 */
#include "menus/popupVoice.h"

#include <array>
#include <memory>

#include "graphics/_subMenuItem.h"
#include "graphics/dialogAnswer.h"
#include "graphics/dialogScene.h"
#include "menus/dialogFrame.h"

namespace vt {

namespace {

class PopupVoice : public DialogScene<VoiceParams> {
 public:
  explicit PopupVoice(const WidgetContext& ui) : DialogScene(kPopupVoice), ui_(ui) {}

 private:
  void build(Group& view, const VoiceParams& p) override {
    const Scaling& l = ui_.services.layout;
    const double T = l.LOCAL_TILE_H;
    const std::string stored = ui_.services.settings().sRead("VOICE").toText();
    // Anything but "M" or "F" counts as messages off, so one row is marked from the start.
    choice_ = stored == "M" || stored == "F" ? stored : "O";

    const double top = l.LOCAL_HEIGHT / 5;
    const double height = l.LOCAL_HEIGHT * 3 / 5;
    dialogBand(ui_.services.engine, ui_.services.layout, view, top, height);
    // Rows take steps 1 to 3 and the buttons step 4, moved a quarter tile apart from each other.
    // With a content height of 500 the band starts at 100, a step is 60, and the rows lie near
    // 160, 220 and 280, the buttons near 340.
    const double step = height / 5;

    std::function<void()> close = p.closeFunc;
    answer_ = DialogAnswer::open(ui_.services.globals);
    answer_->installBackKey(ui_.services.engine.timers(), close);

    const std::array<std::pair<const char*, const char*>, 3> rows{
        {{"Female", "F"}, {"Male", "M"}, {"Messages Off", "O"}}};
    // Measured on a throwaway text, so that the three buttons share one width whatever their
    // label.
    const double width = ui_.text.largeMenuText("Messages Off", 0, 0)->width() + 20;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const double y = top + static_cast<double>(i + 1) * step - T / 4;
      const std::string value = rows[i].second;
      Group& button = view.insert(subMenuItem(
          ui_, rows[i].first, [this, value] { choose(value); }, l.LOCAL_WIDTH / 2, y,
          MenuItemOptions{.WIDTH = width}));
      button.name = rows[i].first;
      auto mark = ui_.text.largeMenuText("+", l.LOCAL_TILE_W, y);
      mark->name = "mark " + value;
      // Taken before the mark moves into the view, which then owns it; this reference does not
      // keep it alive.
      marks_[i] = mark->refAs<DisplayObject>();
      values_[i] = value;
      view.insert(std::move(mark));
    }
    showMark();

    const double y = top + 4 * step + T / 4;
    std::shared_ptr<DialogAnswer> answer = answer_;
    const WidgetContext* ui = &ui_;
    // Made before SAVE because SAVE borrows its width, but inserted after it.
    auto cancelButton = subMenuItem(ui_, "CANCEL", answer->action(close), l.LOCAL_WIDTH * 3 / 4, y);
    answer->guardTap(menuItemBox(*cancelButton));
    const double cancelWidth = menuItemBox(*cancelButton).width;
    Group& save =
        view.insert(subMenuItem(ui_, "SAVE", answer->action([this, close, ui] {
          // Written before the callback, which hides the overlay this choice belongs to.
          ui->services.settings().sWrite("VOICE", choice_);
          if (close) close();
        }),
                                l.LOCAL_WIDTH / 4, y, MenuItemOptions{.WIDTH = cancelWidth}));
    save.name = "SAVE";
    answer->guardTap(menuItemBox(save));
    cancelButton->name = "CANCEL";
    view.insert(std::move(cancelButton));
  }

  void choose(const std::string& value) {
    // Keeps a late tap from changing the choice after the dialog has been answered.
    if (answer_ && answer_->answered()) return;
    choice_ = value;
    showMark();
  }
  void showMark() {
    for (std::size_t i = 0; i < marks_.size(); ++i) {
      // The reference can be empty once the mark is gone, so it is tested each time.
      if (DisplayObject* mark = marks_[i].get()) mark->visible = values_[i] == choice_;
    }
  }

  const WidgetContext& ui_;
  std::string choice_ = "O";
  std::array<Ref<DisplayObject>, 3> marks_{};
  std::array<std::string, 3> values_{};
  std::shared_ptr<DialogAnswer> answer_;
};

}  // namespace

void addPopupVoice(SceneManager& scenes, const WidgetContext& ui) {
  // Each opening builds a new dialog, so an unsaved choice is not carried over.
  scenes.add(kPopupVoice, [&ui] { return std::make_unique<PopupVoice>(ui); });
}

}  // namespace vt
