#pragma once
// The bitmap-text factories: every text of the game is drawn through one of these, upper-cased,
// in one of the four tile-font charsets. The origin names the point of the text block that lies
// at x, y; the flow aligns the lines inside the block; a wrap width of 0 or less means none;
// line spacing is the extra gap between lines in glyph units.

#include <memory>
#include <string_view>

#include "engine/bitmap_text.h"
#include "foundation/scaling.h"
#include "graphics/tileFont.h"

namespace vt {

enum class OriginX { LEFT, CENTER, RIGHT };
enum class OriginY { TOP, CENTER, BOTTOM };

struct PopupTextOptions {
  bool med = false;  // the medium font from the start
};

class TextFactories {
 public:
  TextFactories(const TileFonts& fonts, const Scaling& layout) : fonts_(fonts), layout_(layout) {}

  // Small captions, left-aligned lines.
  std::unique_ptr<BitmapText> smallMenuText(std::string_view text, double x, double y,
                                            OriginX originX = OriginX::CENTER,
                                            OriginY originY = OriginY::CENTER,
                                            double wrapWidth = 350) const;
  // Instruction page lines, top-left at x, y, wrapped at LOCAL_WIDTH - 2 x.
  std::unique_ptr<BitmapText> InstructionText(std::string_view text, double x, double y) const;
  // Button labels and item titles, centred on x, y.
  std::unique_ptr<BitmapText> largeMenuText(std::string_view text, double x, double y,
                                            double wrapWidth = 350) const;
  // Level titles: centred lines hanging from y.
  std::unique_ptr<BitmapText> multiMenuText(std::string_view text, double x, double y,
                                            double wrapWidth = 350) const;
  // Instruction headers and entries: left edge at x, centred on y, wrapped at LOCAL_WIDTH - 2 x.
  std::unique_ptr<BitmapText> largeInstructionText(std::string_view text, double x, double y) const;
  std::unique_ptr<BitmapText> mediumInstructionText(std::string_view text, double x,
                                                    double y) const;
  // Counters, the ticker and medium buttons: centred on x, y, wrapped at LOCAL_WIDTH - 2 x (so a
  // text centred on the screen never wraps).
  std::unique_ptr<BitmapText> mediumText(std::string_view text, double x, double y) const;
  // Dialog texts: centred lines hanging from y, wrapped at LOCAL_WIDTH - LOCAL_TILE_W; in the
  // medium font when they run to more than POPUP_LINES lines or `med` is set.
  std::unique_ptr<BitmapText> largePopupText(std::string_view text, double x, double y,
                                             PopupTextOptions options = {}) const;

  const TileFonts& fonts() const { return fonts_; }

 private:
  struct Style {
    const std::shared_ptr<const Charset>& charset;
    OriginX originX;
    OriginY originY;
    TextFlow flow;
    double wrapWidth;
    double lineSpacing;
  };
  static std::unique_ptr<BitmapText> make(std::string_view text, double x, double y,
                                          const Style& style);

  const TileFonts& fonts_;
  const Scaling& layout_;
};

}  // namespace vt
