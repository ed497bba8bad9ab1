#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pen.h"

namespace vt::art {

struct Size {
  int width = 0;
  int height = 0;
};

struct Point {
  int x = 0;
  int y = 0;
};

// Draws one frame's artwork in 1x units over a box `width` x `height` with its top-left corner at
// the pen's origin.
using DrawFn = std::function<void(const Pen&, double width, double height)>;

// One named frame of a packed picture.
struct FrameSpec {
  std::string name;
  Size size;                          // the 1x rectangle
  std::optional<Size> source4;        // trimmed frames: the untrimmed artwork at 4x
  std::optional<Point> sourceOffset;  // trimmed frames: where the rectangle lies in the artwork
  std::optional<Point> pin;           // a fixed 1x position, else the packer places it
  std::string sameAs;                 // shares the rectangle (and picture) of this frame
  DrawFn draw;
};

// A packed picture: its 1x size, the gap kept around and between frames, and its frames in
// descriptor order.
struct SheetSpec {
  std::string name;
  Size content;
  std::vector<FrameSpec> frames;
  std::vector<double> factors;  // the scales it ships at, 1 first
  bool oneDescriptor = false;   // the scaled pictures are described by the 1x descriptor alone
};

// A frame as placed in the 1x picture.
struct Placement {
  Point at;
  Size size;
};

}  // namespace vt::art
