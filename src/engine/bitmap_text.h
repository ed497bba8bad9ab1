#pragma once
// Text drawn in a bitmap-font charset. The anchors are the text's origin: (0, 0) puts the
// block's top-left corner at x, y, (0.5, 0.5) its centre, (1, 1) its bottom-right corner.
// Characters outside the charset are skipped, so any text (a player's name from the network)
// is safe to show.

#include <memory>
#include <string>

#include "engine/bitmap_font.h"
#include "engine/display.h"
#include "engine/text_layout.h"

namespace vt {

class BitmapText : public DisplayObject {
 public:
  BitmapText(std::shared_ptr<const Charset> charset, std::string text, TextOptions options = {});

  Rgba tint;  // multiplies the glyphs' colours
  BlendMode blend = BlendMode::Normal;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const TextOptions& options() const { return options_; }
  void setOptions(TextOptions options);

  double width() const { return layout_.width; }
  double height() const { return layout_.height; }
  std::size_t lineCount() const { return layout_.lineCount(); }
  const TextLayout& layout() const { return layout_; }

  Box bounds() const override { return anchoredBox(layout_.width, layout_.height); }

 protected:
  void draw(DrawContext& ctx, const Affine& toContent, double alpha) const override;

 private:
  std::shared_ptr<const Charset> charset_;
  std::string text_;
  TextOptions options_;
  TextLayout layout_;
};

}  // namespace vt
