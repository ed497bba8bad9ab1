/*
 * Lays out one tile per letter from left to right in a new group and returns the group still
 * unattached.
 */
#include "graphics/_subHeaderWord.h"

#include "base/fatal.h"
#include "foundation/cellImage.h"
#include "foundation/constants.h"

namespace vt {

std::unique_ptr<Group> subHeaderWord(const WidgetContext& ui, double topY,
                                     const std::vector<std::string>& letters, double scale) {
  if (letters.size() < 2) fatal("No word!");
  const double w = ui.services.layout.LOCAL_TILE_W * scale;
  const double h = ui.services.layout.LOCAL_TILE_H * scale;
  auto word = std::make_unique<Group>();
  // Half the row's width left of the centre: with a content width of 320, four letters and w = 40,
  // the row starts at 160 - 80 = 80.
  double left = ui.services.layout.LOCAL_WIDTH / 2 - static_cast<double>(letters.size()) * w / 2;
  for (const std::string& letter : letters) {
    const std::string frame =
        stripPNG(whichImage(constants::TT_YELLOW, constants::TS_NONE, letter));
    Image& tile = ui.gsi.getImage(frame, w, h, *word);
    // Images come anchored at their centre; from here x and y mean the tile's top left corner.
    tile.anchorX = 0;
    tile.anchorY = 0;
    tile.x = left;
    tile.y = topY;
    left += w;
  }
  return word;
}

}  // namespace vt
