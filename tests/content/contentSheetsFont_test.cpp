// The tile font's glyph descriptor and picture, and the pictures under images/.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content_sheets_support.h"
#include "engine/image_sheet.h"
#include "engine/sdl/png_file.h"
#include "engine/text_layout.h"
#include "graphics/tileFont.h"

namespace vt::test {
namespace {

using nlohmann::json;

const std::string kCharacters =
    "#$%()+-0123456789@[]abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ?:;,.'\"";

// The frame of each character, through the descriptor's index (frame i is character i).
std::map<char, json> glyphs(const json& d) {
  std::map<char, json> out;
  for (size_t i = 0; i < kCharacters.size(); ++i) {
    const size_t index = d["frameIndex"].at(std::to_string(1000 + i)).get<size_t>();
    out[kCharacters[i]] = d["sheet"]["frames"].at(index - 1);
  }
  return out;
}

struct Box {
  int x, y, w, h;
  bool operator==(const Box&) const = default;
};

Box rectOf(const json& f) {
  return {f["x"], f["y"], f["width"], f["height"]};
}

TEST(TileFont, DescriptorHas79GlyphsInCharacterOrderOnA506By243Picture) {
  const json d = readJsonFile("fonts/yellow_tiles.json");
  ASSERT_TRUE(d.is_object());
  EXPECT_EQ(d["sheet"]["sheetContentWidth"], 506);
  EXPECT_EQ(d["sheet"]["sheetContentHeight"], 243);
  ASSERT_EQ(d["sheet"]["frames"].size(), 79u);
  ASSERT_EQ(d["frameIndex"].size(), 79u);
  for (int i = 0; i < 79; ++i) EXPECT_EQ(d["frameIndex"][std::to_string(1000 + i)], i + 1);
  EXPECT_EQ(pngSize("fonts/yellow_tiles.png"), (PictureSize{506, 243}));
}

TEST(TileFont, ThePictureShipsInTheFourVariantSizesUnderTheOneDescriptor) {
  // The 1x size times the factor, a half pixel rounded up; the game reads the 1x descriptor only.
  const std::vector<std::pair<std::string, PictureSize>> variants = {{"@1_5x", {759, 365}},
                                                                     {"@2_0x", {1012, 486}},
                                                                     {"@3_0x", {1518, 729}},
                                                                     {"@4_0x", {2024, 972}}};
  for (const auto& [suffix, size] : variants) {
    EXPECT_EQ(pngSize("fonts/yellow_tiles" + suffix + ".png"), size) << suffix;
    EXPECT_TRUE(readJsonFile("fonts/yellow_tiles" + suffix + ".json").is_null()) << suffix;
  }
}

TEST(TileFont, EveryGlyphFillsOrSitsInsideItsCell) {
  const json d = readJsonFile("fonts/yellow_tiles.json");
  for (const auto& [c, f] : glyphs(d)) {
    SCOPED_TRACE(std::string(1, c));
    if (!f.contains("sourceWidth")) {
      EXPECT_EQ(f["width"], 49);
      EXPECT_EQ(f["height"], 49);
      EXPECT_FALSE(f.contains("sourceX"));
      continue;
    }
    EXPECT_EQ(f["sourceWidth"], 49);
    EXPECT_EQ(f["sourceHeight"], 49);
    EXPECT_LE(f["sourceX"].get<int>() + f["width"].get<int>(), 49);
    EXPECT_LE(f["sourceY"].get<int>() + f["height"].get<int>(), 49);
    EXPECT_GE(f["sourceX"].get<int>(), 0);
    EXPECT_GE(f["sourceY"].get<int>(), 0);
  }
}

TEST(TileFont, GlyphsLieInsideTheBorderAndShareOnlyCapitalPictures) {
  const json d = readJsonFile("fonts/yellow_tiles.json");
  const auto all = glyphs(d);
  for (const auto& [c, f] : all) {
    const Box b = rectOf(f);
    EXPECT_GE(b.x, 2) << c;
    EXPECT_GE(b.y, 2) << c;
    EXPECT_LE(b.x + b.w, 504) << c;
    EXPECT_LE(b.y + b.h, 241) << c;
    for (const auto& [c2, f2] : all) {
      if (c2 <= c) continue;
      const Box o = rectOf(f2);
      if (b == o) {
        // A lower-case letter drawn with its capital's picture (texts are upper-cased).
        const bool pair = std::tolower(static_cast<unsigned char>(c)) == c2 ||
                          std::tolower(static_cast<unsigned char>(c2)) == c;
        EXPECT_TRUE(pair) << c << " and " << c2 << " share a picture";
        continue;
      }
      const bool apart =
          b.x + b.w <= o.x || o.x + o.w <= b.x || b.y + b.h <= o.y || o.y + o.h <= b.y;
      EXPECT_TRUE(apart) << c << " overlaps " << c2;
    }
  }
}

TEST(TileFont, GlyphsWithAFixedPlaceAreExactlyThere) {
  struct Row {
    char c;
    std::vector<int> rect;
    std::vector<int> offset;  // empty: fills its cell
  };
  const std::vector<Row> rows = {
      {'#', {2, 2, 49, 49}, {}},         {'$', {104, 104, 35, 49}, {7, 0}},
      {'(', {490, 2, 14, 49}, {21, 0}},  {')', {460, 127, 14, 49}, {14, 0}},
      {'+', {2, 206, 35, 35}, {7, 7}},   {'-', {407, 90, 35, 7}, {7, 21}},
      {'0', {104, 155, 35, 49}, {7, 0}}, {'1', {437, 2, 21, 49}, {14, 0}},
      {'[', {2, 104, 49, 49}, {}},       {'a', {39, 206, 35, 35}, {0, 7}},
  };
  const auto all = glyphs(readJsonFile("fonts/yellow_tiles.json"));
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(1, r.c));
    const json& f = all.at(r.c);
    EXPECT_EQ((std::vector<int>{f["x"], f["y"], f["width"], f["height"]}), r.rect);
    if (r.offset.empty()) {
      EXPECT_FALSE(f.contains("sourceX"));
    } else {
      EXPECT_EQ((std::vector<int>{f["sourceX"], f["sourceY"]}), r.offset);
    }
  }
  for (char c : std::string("23456789@")) {
    EXPECT_EQ((std::vector<int>{all.at(c)["width"], all.at(c)["height"], all.at(c)["sourceX"],
                                all.at(c)["sourceY"]}),
              (std::vector<int>{35, 49, 7, 0}))
        << c;
  }
  for (char c : std::string("%]")) {
    EXPECT_FALSE(all.at(c).contains("sourceX")) << c;
  }
}

TEST(TileFont, GlyphWidthsAgreeWithTheRenderersAdvances) {
  // The advances the loading scene gives the renderer, in glyph pixels.
  std::map<char, int> advance;
  for (char c : std::string("MOQW%")) advance[c] = 56;
  for (char c : std::string("ACEFGHJKLNPRSTUVXYZ023456789+-")) advance[c] = 42;
  advance['1'] = 35;
  advance['I'] = 28;
  for (char c : std::string("():;,.")) advance[c] = 21;
  advance['\''] = 14;
  advance['"'] = 14;
  const auto all = glyphs(readJsonFile("fonts/yellow_tiles.json"));
  for (const auto& [c, a] : advance) {
    const json& f = all.at(c);
    const int width = f["width"];
    // The renderer centres a glyph's ink across its advance: one 7-pixel block stays free
    // beside the next glyph.
    EXPECT_LE(width, a - 7) << c;
  }
  // Letters and digits are five blocks wide, wide letters seven (their whole cell), B and D
  // (which advance by their cell) six, and I and 1 three.
  for (char c : std::string("ACEFGHJKLNPRSTUVXYZ023456789")) EXPECT_EQ(all.at(c)["width"], 35) << c;
  for (char c : std::string("MOQW")) EXPECT_EQ(all.at(c)["width"], 49) << c;
  for (char c : std::string("BD")) EXPECT_EQ(all.at(c)["width"], 42) << c;
  for (char c : std::string("I1")) EXPECT_EQ(all.at(c)["width"], 21) << c;
}

// The columns of a glyph's rectangle in the 1x picture that hold ink, as [first, last).
std::pair<int, int> inkColumns(SDL_Surface& picture, const json& f) {
  const int x0 = f["x"], y0 = f["y"], w = f["width"], h = f["height"];
  int first = w, last = 0;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const auto* row = static_cast<const std::uint8_t*>(picture.pixels) + y * picture.pitch;
      const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
      if ((p >> 24) < 128) continue;  // ARGB: less than half covered
      first = std::min(first, x - x0);
      last = std::max(last, x - x0 + 1);
    }
  }
  return {first, last};
}

TEST(TileFont, EveryPairOfFixedAdvancesLeavesTheSameGapBetweenInk) {
  // The text as the renderer lays it out, in pixels of the 1x picture, and each glyph's ink
  // measured in that picture.
  const json d = readJsonFile("fonts/yellow_tiles.json");
  const SheetDescriptor descriptor = SheetDescriptor::parse(d.dump(), "yellow_tiles.json");
  const CharsetMetrics metrics = tileFontMetrics(1);
  const Charset charset(
      std::make_shared<const ImageSheet>(descriptor.getSheet(), Picture{1, 506, 243}), metrics);
  sdl::SurfacePtr loaded = sdl::loadPicture(resourcePath("fonts/yellow_tiles.png"));
  ASSERT_TRUE(loaded);
  sdl::SurfacePtr picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  const auto frames = glyphs(d);
  std::map<char, std::pair<int, int>> ink;
  for (const auto& [c, f] : frames) ink[c] = inkColumns(*picture, f);

  // Where the ink of each of two characters lies when they are laid out side by side.
  const auto gap = [&](char first, char next) {
    const TextLayout layout = layoutText(charset, std::string{first, next}, {});
    const auto& placed = layout.lines.at(0).glyphs;
    const auto inkOf = [&](std::size_t i, char c) {
      const double left = placed.at(i).box.x + frames.at(c).value("sourceX", 0);
      return std::pair{left + ink.at(c).first, left + ink.at(c).second};
    };
    return inkOf(1, next).first - inkOf(0, first).second;
  };

  // One block (7 pixels) everywhere the fixed metrics allow it. Named exceptions: a pair the
  // metrics close up or open by 3.5 keeps that change; "1" is 21 wide in an advance of 35, so
  // it has half a block more on each side.
  constexpr double kGap = 7;
  for (const auto& [first, a] : metrics.advances) {
    for (const auto& [next, b] : metrics.advances) {
      SCOPED_TRACE((std::string{'"', first, next, '"'}));
      double expected = kGap + charset.pairOffset(first, next);
      if (first == '1') expected += 3.5;
      if (next == '1') expected += 3.5;
      EXPECT_NEAR(gap(first, next), expected, 2);
    }
  }
  // The brackets, a percentage and the title read as one word each (closed up where the metrics
  // say so).
  for (const std::string text : {"(95%)", "VONTARO", "WORD", "SCORING"}) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
      EXPECT_NEAR(gap(text[i], text[i + 1]), kGap + charset.pairOffset(text[i], text[i + 1]), 2)
          << text << " at " << i;
    }
  }
}

TEST(TileFont, MarksMovedByTheRendererLandOnTheLine) {
  // The renderer moves "," and "." down by 21 and the quotes up by 21 glyph pixels.
  const auto all = glyphs(readJsonFile("fonts/yellow_tiles.json"));
  for (char c : std::string(",.")) {
    const json& f = all.at(c);
    EXPECT_EQ(f["sourceY"].get<int>() + f["height"].get<int>() + 21, 49) << c;
  }
  for (char c : std::string("'\"")) {
    EXPECT_EQ(all.at(c)["sourceY"].get<int>() - 21, 0) << c;
  }
}

struct Picture {
  std::string name;
  int width, height;
};

TEST(ImagesFolder, EveryPictureAndItsFourVariantsHaveTheirSizes) {
  std::vector<Picture> pictures = {
      {"loading", 336, 48},
      {"flare", 128, 128},
      {"colored_stars", 128, 128},
      {"smoke3", 256, 256},
      {"fireworks_rocket", 16, 128},
      {"fireworks_stars", 128, 128},
      {"fireworks_explosion", 64, 64},
      {"fireworks_explosion2", 16, 64},
      {"sparks1", 128, 128},
  };
  for (char c = 'A'; c <= 'Z'; ++c) pictures.push_back({std::string("G_") + c, 48, 48});
  const std::vector<std::pair<std::string, double>> variants = {
      {"", 1}, {"@1_5x", 1.5}, {"@2_0x", 2}, {"@3_0x", 3}, {"@4_0x", 4}};
  for (const Picture& p : pictures) {
    for (const auto& [suffix, factor] : variants) {
      SCOPED_TRACE(p.name + suffix);
      const auto size = pngSize("images/" + p.name + suffix + ".png");
      ASSERT_TRUE(size.has_value());
      EXPECT_EQ(*size, (PictureSize{int(p.width * factor), int(p.height * factor)}));
    }
  }
  const auto bar = pngSize("images/loading.png");
  ASSERT_TRUE(bar.has_value());
  EXPECT_EQ(bar->width, 7 * bar->height) << "the bar is seven tiles wide and one high";
}

}  // namespace
}  // namespace vt::test
