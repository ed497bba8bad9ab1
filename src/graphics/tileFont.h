#pragma once
// The tile font: one glyph picture (fonts/yellow_tiles.png with its descriptor) drawn as four
// charsets that differ only in scale. The metrics are in glyph units, pixels of the plain font
// picture; each charset's scale turns them into content units.

#include <memory>

#include "engine/bitmap_font.h"
#include "engine/pictures.h"
#include "foundation/files.h"

namespace vt {

// The 79 characters; the n-th is drawn with the n-th glyph frame.
inline constexpr std::string_view kTileFontCharacters =
    "#$%()+-0123456789@[]abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ?:;,.'\"";
inline constexpr std::string_view kTileFontDescriptor = "fonts.yellow_tiles";

// Characters, space width, advances, vertical offsets and pair offsets, at the given scale.
CharsetMetrics tileFontMetrics(double scale);

struct TileFonts {
  std::shared_ptr<const Charset> TileFont;              // 0.35: the large texts
  std::shared_ptr<const Charset> TileFontMedium;        // 0.25: medium texts, long dialog texts
  std::shared_ptr<const Charset> TileFontSmall;         // 0.15: small captions
  std::shared_ptr<const Charset> TileFontInstructions;  // 0.2: instruction pages
};

// Makes the four charsets from the shipped glyph descriptor and picture; either missing is fatal.
TileFonts makeTileFonts(const Files& files, Pictures& pictures);

}  // namespace vt
