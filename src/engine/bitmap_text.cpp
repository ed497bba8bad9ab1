/*
 * Keeps a laid-out text and turns its glyphs into draw items. The constructor and both setters lay
 * the text out again, so draw() and the size getters read a current layout.
 */
#include "engine/bitmap_text.h"

#include "base/fatal.h"
#include "engine/image.h"

namespace vt {

BitmapText::BitmapText(std::shared_ptr<const Charset> charset, std::string text,
                       TextOptions options)
    : charset_(std::move(charset)), text_(std::move(text)), options_(options) {
  if (!charset_) fatal("A bitmap text needs a charset.");
  layout_ = layoutText(*charset_, text_, options_);
}

void BitmapText::setText(std::string text) {
  text_ = std::move(text);
  layout_ = layoutText(*charset_, text_, options_);
}

void BitmapText::setOptions(TextOptions options) {
  options_ = options;
  layout_ = layoutText(*charset_, text_, options_);
}

void BitmapText::draw(DrawContext& ctx, const Affine& toContent, double alpha) const {
  // Glyph boxes are relative to the block's corner: with a block at x = -20, a glyph at 5 is drawn
  // at -15.
  const Box block = bounds();
  for (const TextLine& line : layout_.lines) {
    for (const PlacedGlyph& g : line.glyphs) {
      const Box box{block.x + g.box.x, block.y + g.box.y, g.box.width, g.box.height};
      DrawItem item = regionItem(charset_->region(*g.glyph), box, toContent, tint, alpha, blend);
      item.clip = ctx.clip;
      ctx.list.add(item);
    }
  }
}

}  // namespace vt
