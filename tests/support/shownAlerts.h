#pragma once
// The alerts the window shows, read from the engine's alert layer as a player would see them,
// and a finger on their buttons.

#include <optional>
#include <string>
#include <vector>

#include "engine/bitmap_text.h"
#include "engine/engine.h"
#include "support/finger_input.h"

namespace vt::test {

struct ShownAlert {
  std::string title;
  std::string text;
  std::vector<std::string> buttons;
};

// Bottom first; the last one is answered first.
inline std::vector<ShownAlert> shownAlerts(Engine& engine) {
  std::vector<ShownAlert> shown;
  Group& layer = engine.alertLayer();
  for (std::size_t i = 0; i < layer.numChildren(); ++i) {
    auto* alert = dynamic_cast<Group*>(&layer.child(i));
    if (alert == nullptr || alert->name != "alert") continue;
    ShownAlert& record = shown.emplace_back();
    for (std::size_t j = 0; j < alert->numChildren(); ++j) {
      DisplayObject& part = alert->child(j);
      if (auto* text = dynamic_cast<BitmapText*>(&part)) {
        if (part.name == "alert title") record.title = text->text();
        if (part.name == "alert text") record.text = text->text();
      } else if (dynamic_cast<Group*>(&part) != nullptr) {
        record.buttons.push_back(part.name);
      }
    }
  }
  return shown;
}

// Taps the middle of the top alert's button with this label; false when there is none.
inline bool tapAlertButton(Engine& engine, const std::string& label) {
  Group& layer = engine.alertLayer();
  if (layer.numChildren() == 0) return false;
  auto* alert = dynamic_cast<Group*>(&layer.child(layer.numChildren() - 1));
  if (alert == nullptr) return false;
  for (std::size_t j = 0; j < alert->numChildren(); ++j) {
    DisplayObject& part = alert->child(j);
    if (part.name != label || dynamic_cast<Group*>(&part) == nullptr) continue;
    const std::optional<Box> box = part.contentBounds();
    if (!box) return false;
    const double x = box->x + box->width / 2;
    const double y = box->y + box->height / 2;
    tap(engine.input(), {x, y});
    return true;
  }
  return false;
}

}  // namespace vt::test
