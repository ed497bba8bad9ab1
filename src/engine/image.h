#pragma once
// A picture, or one frame of an image sheet, drawn at a given size in content units. A trimmed
// frame keeps its untrimmed size: its rectangle is drawn at its offset inside that box.

#include "engine/display.h"
#include "engine/image_sheet.h"

namespace vt {

class Image : public DisplayObject {
 public:
  Image(PictureRegion region, double width, double height)
      : width(width), height(height), region_(region) {}

  double width;
  double height;
  Rgba tint;  // multiplies the picture's colours
  BlendMode blend = BlendMode::Normal;

  const PictureRegion& region() const { return region_; }
  Box bounds() const override { return anchoredBox(width, height); }

 protected:
  void draw(DrawContext& ctx, const Affine& toContent, double alpha) const override;

 private:
  PictureRegion region_;
};

// The item that draws `region` stretched over `box`, for images, sprites and their kin.
DrawItem regionItem(const PictureRegion& region, const Box& box, const Affine& toContent, Rgba tint,
                    double alpha, BlendMode blend);

}  // namespace vt
