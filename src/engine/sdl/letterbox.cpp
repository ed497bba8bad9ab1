/*
 * Fits the content by the smaller of the two axis ratios, then converts points with that scale and
 * offset; toContent() undoes toPixels().
 */
#include "engine/sdl/letterbox.h"

#include <algorithm>
#include <string>

#include "engine/fatal.h"

namespace vt::sdl {

Letterbox::Letterbox(double contentWidth, double contentHeight, int pixelWidth, int pixelHeight)
    : pixelWidth_(pixelWidth), pixelHeight_(pixelHeight) {
  if (contentWidth <= 0 || contentHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) {
    fatal("Letterbox needs positive sizes, got content " + std::to_string(contentWidth) + " x " +
          std::to_string(contentHeight) + " in " + std::to_string(pixelWidth) + " x " +
          std::to_string(pixelHeight) + " pixels");
  }
  // Content of 320 x 480 in 800 x 960 pixels gives min(2.5, 2) = 2, so offsetX_ is (800 - 640) / 2
  // = 80 and offsetY_ is 0.
  scale_ = std::min(pixelWidth / contentWidth, pixelHeight / contentHeight);
  offsetX_ = (pixelWidth - contentWidth * scale_) / 2.0;
  offsetY_ = (pixelHeight - contentHeight * scale_) / 2.0;
}

PixelPoint Letterbox::toPixels(double contentX, double contentY) const {
  return {offsetX_ + contentX * scale_, offsetY_ + contentY * scale_};
}

PixelPoint Letterbox::toContent(double pixelX, double pixelY) const {
  return {(pixelX - offsetX_) / scale_, (pixelY - offsetY_) / scale_};
}

}  // namespace vt::sdl
