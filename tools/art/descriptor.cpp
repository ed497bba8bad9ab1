/*
 * Writes a packed sheet's frame rectangles, content size and name index as JSON for one scale.
 * Packed values go through an exact scaling that refuses fractions, while source sizes are rounded
 * because they start from 4x values. placed must hold an entry for each frame, in the order of
 * sheet.frames.
 */
#include "descriptor.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace vt::art {

namespace {

int scaled(int value, double factor) {
  const double v = value * factor;
  // A fraction is refused, not rounded: at 1.5 a value of 4 gives 6, but 3 gives 4.5 and throws.
  if (v != std::floor(v)) throw std::runtime_error("a 1x value does not scale to a whole number");
  return int(v);
}

}  // namespace

std::string scaleSuffix(double factor) {
  if (factor == 1) return "";
  if (factor == 1.5) return "@1_5x";
  if (factor == 2) return "@2_0x";
  if (factor == 3) return "@3_0x";
  if (factor == 4) return "@4_0x";
  throw std::runtime_error("no suffix for this scale");
}

int sourceSizeAt(int size4, double factor) {
  // A 4x size of 50 is 12.5 at 1x and becomes 13; at 1.5x it is 18.75 and becomes 19.
  return int(std::floor(size4 * factor / 4.0 + 0.5));
}

std::string descriptorJson(const SheetSpec& sheet, const std::vector<Placement>& placed,
                           double factor) {
  std::ostringstream out;
  out << "{\n \"sheet\": {\n  \"frames\": [\n";
  for (size_t i = 0; i < sheet.frames.size(); ++i) {
    const FrameSpec& f = sheet.frames[i];
    const Placement& p = placed[i];
    // ordered_json keeps the fields in the order they are set here.
    nlohmann::ordered_json frame;
    frame["x"] = scaled(p.at.x, factor);
    frame["y"] = scaled(p.at.y, factor);
    frame["width"] = scaled(p.size.width, factor);
    frame["height"] = scaled(p.size.height, factor);
    if (f.source4) {
      const Point offset = f.sourceOffset.value_or(Point{});
      frame["sourceX"] = scaled(offset.x, factor);
      frame["sourceY"] = scaled(offset.y, factor);
      frame["sourceWidth"] = sourceSizeAt(f.source4->width, factor);
      frame["sourceHeight"] = sourceSizeAt(f.source4->height, factor);
    }
    out << "   " << frame.dump() << (i + 1 < sheet.frames.size() ? ",\n" : "\n");
  }
  out << "  ],\n";
  out << "  \"sheetContentWidth\": " << scaled(sheet.content.width, factor) << ",\n";
  out << "  \"sheetContentHeight\": " << scaled(sheet.content.height, factor) << "\n },\n";
  out << " \"frameIndex\": {\n";
  for (size_t i = 0; i < sheet.frames.size(); ++i) {
    // Indices count from 1, which sheetSection relies on. Dumping the name through json escapes
    // any quotes in it.
    out << "  " << nlohmann::json(sheet.frames[i].name).dump() << ": " << (i + 1)
        << (i + 1 < sheet.frames.size() ? ",\n" : "\n");
  }
  out << " }\n}\n";
  return out.str();
}

}  // namespace vt::art
