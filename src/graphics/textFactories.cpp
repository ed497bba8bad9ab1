/*
 * Makes the game's text blocks. Each factory only chooses a charset, an origin, a flow, a wrap
 * width and a line spacing, and make turns that style into a placed BitmapText. largePopupText is
 * the exception: it looks at the result and may make the text a second time in a smaller font.
 */
#include "graphics/textFactories.h"

#include "foundation/constants.h"
#include "foundation/textUtils.h"

namespace vt {

namespace {
// The origin as a fraction of the block's width, the form the anchors take.
double share(OriginX origin) {
  return origin == OriginX::LEFT ? 0 : origin == OriginX::CENTER ? 0.5 : 1;
}
double share(OriginY origin) {
  return origin == OriginY::TOP ? 0 : origin == OriginY::CENTER ? 0.5 : 1;
}
}  // namespace

std::unique_ptr<BitmapText> TextFactories::make(std::string_view text, double x, double y,
                                                const Style& style) {
  // The text is upper-cased before the block is built, so lines are counted and wrapped on the
  // letters that are drawn.
  auto made =
      std::make_unique<BitmapText>(style.charset, toUpperAscii(text),
                                   TextOptions{style.flow, style.wrapWidth, style.lineSpacing});
  // The anchor decides which point lands on x: a block 200 wide with CENTER at x 160 spans 60 to
  // 260.
  made->anchorX = share(style.originX);
  made->anchorY = share(style.originY);
  made->x = x;
  made->y = y;
  return made;
}

std::unique_ptr<BitmapText> TextFactories::smallMenuText(std::string_view text, double x, double y,
                                                         OriginX originX, OriginY originY,
                                                         double wrapWidth) const {
  // The style is filled by position, so the values must stay in the order of Style's fields; the
  // last is the line spacing.
  return make(text, x, y, {fonts_.TileFontSmall, originX, originY, TextFlow::Left, wrapWidth, 20});
}

std::unique_ptr<BitmapText> TextFactories::InstructionText(std::string_view text, double x,
                                                           double y) const {
  // Leaves a right margin equal to the left one: x 20 in a LOCAL_WIDTH of 320 wraps at 280.
  return make(text, x, y,
              {fonts_.TileFontInstructions, OriginX::LEFT, OriginY::TOP, TextFlow::Left,
               layout_.LOCAL_WIDTH - 2 * x, 28});
}

std::unique_ptr<BitmapText> TextFactories::largeMenuText(std::string_view text, double x, double y,
                                                         double wrapWidth) const {
  return make(text, x, y,
              {fonts_.TileFont, OriginX::CENTER, OriginY::CENTER, TextFlow::Center, wrapWidth, 20});
}

std::unique_ptr<BitmapText> TextFactories::multiMenuText(std::string_view text, double x, double y,
                                                         double wrapWidth) const {
  // Differs from largeMenuText only in the vertical origin, so added lines grow downwards instead
  // of both ways from y.
  return make(text, x, y,
              {fonts_.TileFont, OriginX::CENTER, OriginY::TOP, TextFlow::Center, wrapWidth, 20});
}

std::unique_ptr<BitmapText> TextFactories::largeInstructionText(std::string_view text, double x,
                                                                double y) const {
  return make(text, x, y,
              {fonts_.TileFont, OriginX::LEFT, OriginY::CENTER, TextFlow::Left,
               layout_.LOCAL_WIDTH - 2 * x, 0});
}

std::unique_ptr<BitmapText> TextFactories::mediumInstructionText(std::string_view text, double x,
                                                                 double y) const {
  return make(text, x, y,
              {fonts_.TileFontMedium, OriginX::LEFT, OriginY::CENTER, TextFlow::Left,
               layout_.LOCAL_WIDTH - 2 * x, 20});
}

std::unique_ptr<BitmapText> TextFactories::mediumText(std::string_view text, double x,
                                                      double y) const {
  // The widest block that stays inside the content area around an x in its left half: x 80 in a
  // LOCAL_WIDTH of 320 wraps at 160, spanning 0 to 160.
  return make(text, x, y,
              {fonts_.TileFontMedium, OriginX::CENTER, OriginY::CENTER, TextFlow::Left,
               layout_.LOCAL_WIDTH - 2 * x, 20});
}

std::unique_ptr<BitmapText> TextFactories::largePopupText(std::string_view text, double x, double y,
                                                          PopupTextOptions options) const {
  const double wrap = layout_.LOCAL_WIDTH - layout_.LOCAL_TILE_W;
  auto made = make(text, x, y,
                   {fonts_.TileFont, OriginX::CENTER, OriginY::TOP, TextFlow::Center, wrap, 20});
  // The line count is known only once the large text has been laid out, so that one is made first,
  // even when med is set. The medium text is not counted again and may still exceed POPUP_LINES.
  if (made->lineCount() > static_cast<std::size_t>(constants::POPUP_LINES) || options.med) {
    made = make(text, x, y,
                {fonts_.TileFontMedium, OriginX::CENTER, OriginY::TOP, TextFlow::Center, wrap, 20});
  }
  return made;
}

}  // namespace vt
