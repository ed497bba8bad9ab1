/*
 * Sets the tile font's metrics and builds its four charsets. The glyph sheet is opened once, and
 * each charset pairs that shared picture with its own copy of the metrics, which differ only in
 * scale.
 */
#include "graphics/tileFont.h"

#include "base/fatal.h"
#include "graphics/sheetDescriptors.h"

namespace vt {

CharsetMetrics tileFontMetrics(double scale) {
  CharsetMetrics m;
  m.characters = std::string(kTileFontCharacters);
  m.spaceWidth = 30;
  m.scale = scale;
  const auto advance = [&m](std::string_view chars, double width) {
    for (const char c : chars) m.advances[c] = width;
  };
  // Advances are unscaled: a 42 wide letter takes 14.7 content units at the scale 0.35.
  advance("MOQW%", 56);
  advance("ACEFGHJKLNPRSTUVXYZ023456789+-", 42);
  advance("1", 35);
  advance("I", 28);
  advance("():;,.", 21);
  advance("'\"", 14);
  m.verticalOffsets[';'] = 3.5;
  // Positive offsets lower a glyph and negative ones raise it, so commas sit low and quotes high.
  m.verticalOffsets[','] = 21;
  m.verticalOffsets['.'] = 21;
  m.verticalOffsets['\''] = -21;
  m.verticalOffsets['"'] = -21;
  addPairOffsets(m, 'L', "OVQY", -3.5);
  addPairOffsets(m, 'C', "OQ", -3.5);
  addPairOffsets(m, 'Q', "T", -3.5);
  addPairOffsets(m, 'O', "TDB", -3.5);
  addPairOffsets(m, 'F', "JAOQ", -3.5);
  addPairOffsets(m, 'T', "JAOQ", -3.5);
  addPairOffsets(m, 'A', "T", 3.5);
  return m;
}

TileFonts makeTileFonts(const Files& files, Pictures& pictures) {
  LoadedSheet glyphs = openSheet(files, pictures, kTileFontDescriptor);
  // A missing file and one that exists but cannot be used end in different messages.
  if (!glyphs.image) {
    const std::string picture = descriptorPicture(kTileFontDescriptor);
    const auto path = files.pathFor(picture, Base::resource);
    if (!path || !pictureFileExists(path->string())) {
      fatal("Tile font picture not found: " + picture);
    }
    fatal("Tile font picture cannot be used: " + pictureProblem(files, picture));
  }
  const auto charset = [&glyphs](double scale) {
    return std::make_shared<const Charset>(glyphs.image, tileFontMetrics(scale));
  };
  // Filled by position in the order of TileFonts: large, medium, small, instructions.
  return {charset(0.35), charset(0.25), charset(0.15), charset(0.2)};
}

}  // namespace vt
