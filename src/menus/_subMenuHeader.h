#pragma once
// The tile title: a text written in yellow letter tiles, its words packed into lines shorter
// than 10 characters (a longer word stands alone), one row of tiles per line.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display.h"
#include "graphics/widgetContext.h"

namespace vt {

struct SubMenuHeader {
  std::unique_ptr<Group> group;
  std::vector<std::string> words;  // the lines, one per row
  double y = 0;                    // below the last row
  double midFirstLine = 0;         // the middle of the first row
};

// Rows hang from topY (0.65 tile heights when not given), each LOCAL_TILE_H x scale below the
// one before. A line of one character is shown with a blank tile after it, since a tile word
// needs two.
SubMenuHeader subMenuHeader(const WidgetContext& ui, std::string_view text, double scale = 0.8,
                            std::optional<double> topY = std::nullopt);

}  // namespace vt
