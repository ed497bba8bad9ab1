#pragma once
// Letter-box fit of the content area into a window: one scale factor for both axes, the content
// centred, bars left over on two sides. Content drawn outside the area shows in the bars.

namespace vt::sdl {

struct PixelPoint {
  double x = 0;
  double y = 0;
};

class Letterbox {
 public:
  Letterbox(double contentWidth, double contentHeight, int pixelWidth, int pixelHeight);

  // Device pixels per content unit.
  double scale() const { return scale_; }
  // Pixel position of the content area's top-left corner (the width or height of one bar).
  double offsetX() const { return offsetX_; }
  double offsetY() const { return offsetY_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }

  PixelPoint toPixels(double contentX, double contentY) const;
  PixelPoint toContent(double pixelX, double pixelY) const;

 private:
  double scale_;
  double offsetX_;
  double offsetY_;
  int pixelWidth_;
  int pixelHeight_;
};

}  // namespace vt::sdl
