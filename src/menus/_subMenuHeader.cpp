/*
 * Turns a text into rows of letter tiles and reports where they lie, so the caller can place what
 * follows.
 */
#include "menus/_subMenuHeader.h"

#include "foundation/textUtils.h"
#include "graphics/_subHeaderWord.h"

namespace vt {

SubMenuHeader subMenuHeader(const WidgetContext& ui, std::string_view text, double scale,
                            std::optional<double> topY) {
  const double T = ui.services.layout.LOCAL_TILE_H;
  SubMenuHeader header;
  header.group = std::make_unique<Group>();
  header.words = toWordsSmart(text, 10);
  const double top = topY.value_or(0.65 * T);
  double y = top;
  for (const std::string& line : header.words) {
    std::vector<std::string> letters = toChar(line);
    if (letters.size() == 1) letters.emplace_back(" ");
    header.group->insert(subHeaderWord(ui, y, letters, scale));
    y += T * scale;
  }
  // With T 40, scale 0.8 and no topY, two lines start at 26 and 58, giving y 90 and midFirstLine
  // 42.
  header.y = y;
  header.midFirstLine = top + 0.5 * T * scale;
  return header;
}

}  // namespace vt
