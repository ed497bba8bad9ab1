#include "render_sheet.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "descriptor.h"
#include "packer.h"
#include "png_io.h"

namespace vt::art {

namespace {

// A 1x length at a scale, in whole pixels: exact for the even sizes of the sprite sheets, the
// nearest pixel (halves upward) for the odd ones of the tile font at 1.5x.
int pixels(int length, double factor) {
  return int(std::lround(length * factor));
}

}  // namespace

Canvas renderSheet(const SheetSpec& sheet, const std::vector<Placement>& placed, double factor) {
  Canvas out(pixels(sheet.content.width, factor), pixels(sheet.content.height, factor));
  for (size_t i = 0; i < sheet.frames.size(); ++i) {
    const FrameSpec& f = sheet.frames[i];
    if (!f.sameAs.empty() || !f.draw) continue;
    const Placement& p = placed[i];
    Canvas cell(pixels(p.size.width, factor), pixels(p.size.height, factor));
    double w = p.size.width, h = p.size.height;
    double ox = 0, oy = 0;
    if (f.source4) {  // the artwork keeps its own (untrimmed) size inside the rectangle
      w = f.source4->width / 4.0;
      h = f.source4->height / 4.0;
      ox = f.sourceOffset ? f.sourceOffset->x : 0;
      oy = f.sourceOffset ? f.sourceOffset->y : 0;
    }
    const Pen pen(cell, Affine::scaling(factor, factor).after(Affine::translate(-ox, -oy)));
    f.draw(pen, w, h);
    out.draw(cell, pixels(p.at.x, factor), pixels(p.at.y, factor));
  }
  return out;
}

void writeSheet(const SheetSpec& sheet, const std::string& folder) {
  const std::vector<Placement> placed = packSheet(sheet);
  for (double factor : sheet.factors) {
    const std::string base = folder + "/" + sheet.name + scaleSuffix(factor);
    writePng(base + ".png", renderSheet(sheet, placed, factor));
    if (sheet.oneDescriptor && factor != 1) continue;
    std::ofstream json(base + ".json", std::ios::binary);
    json << descriptorJson(sheet, placed, factor);
    if (!json) throw std::runtime_error("cannot write " + base + ".json");
  }
}

}  // namespace vt::art
