// The tile font's glyph descriptor and picture, and the pictures under images/.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "content_sheets_support.h"

namespace vt::test {
namespace {

using nlohmann::json;

// A character's position in this string is its identity: character i has key 1000 + i in the
// descriptor's frame index. The 79 characters take keys 1000 to 1078, so an insertion or a swap
// would pair characters with the wrong frames.
const std::string kCharacters =
    "#$%()+-0123456789@[]abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ?:;,.'\"";

// The frame of each character, through the descriptor's index (frame i is character i).
std::map<char, json> glyphs(const json& d) {
  std::map<char, json> out;
  for (size_t i = 0; i < kCharacters.size(); ++i) {
    // The index counts frames from 1, hence the - 1 below: "a" is character 20, key 1020, index
    // 21, frames[20]. at() throws for a missing key or a frame out of range, which fails the test
    // instead of giving a wrong glyph.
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
  // A missing file gives null and broken JSON a discarded value; neither is an object, so the test
  // stops before indexing into them.
  ASSERT_TRUE(d.is_object());
  EXPECT_EQ(d["sheet"]["sheetContentWidth"], 506);
  EXPECT_EQ(d["sheet"]["sheetContentHeight"], 243);
  ASSERT_EQ(d["sheet"]["frames"].size(), 79u);
  ASSERT_EQ(d["frameIndex"].size(), 79u);
  // With 79 keys and 79 frames, key 1000 + i holding i + 1 means each frame belongs to exactly one
  // character.
  for (int i = 0; i < 79; ++i) EXPECT_EQ(d["frameIndex"][std::to_string(1000 + i)], i + 1);
  EXPECT_EQ(pngSize("fonts/yellow_tiles.png"), (PictureSize{506, 243}));
}

TEST(TileFont, EveryGlyphFillsOrSitsInsideItsCell) {
  const json d = readJsonFile("fonts/yellow_tiles.json");
  for (const auto& [c, f] : glyphs(d)) {
    SCOPED_TRACE(std::string(1, c));
    // Without sourceWidth the frame is untrimmed and covers the whole 49 x 49 cell. A trimmed
    // frame adds the cell size and the ink's place in it: "$" starts at 7, is 35 wide and ends at
    // 42 of 49.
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
    // The border is 2 pixels wide on the 506 x 243 picture, so the far edges may reach 504 and
    // 241.
    EXPECT_LE(b.x + b.w, 504) << c;
    EXPECT_LE(b.y + b.h, 241) << c;
    for (const auto& [c2, f2] : all) {
      // The map is sorted by character, so this compares each pair once and leaves out a glyph
      // against itself.
      if (c2 <= c) continue;
      const Box o = rectOf(f2);
      if (b == o) {
        // A lower-case letter drawn with its capital's picture (texts are upper-cased).
        const bool pair = std::tolower(static_cast<unsigned char>(c)) == c2 ||
                          std::tolower(static_cast<unsigned char>(c2)) == c;
        EXPECT_TRUE(pair) << c << " and " << c2 << " share a picture";
        continue;
      }
      // One separating axis is enough, and touching edges count as apart. For "+" at x 2 and "a"
      // at x 39, both 35 wide, 2 + 35 <= 39 settles it.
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
  // These glyphs share the size and offset of "0"; their place in the picture is left open here.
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
    // One 7-pixel block always stays free before the next glyph, whether the renderer places a
    // glyph at the pen or at the pen plus its offset in the cell (the brackets' fixed offsets
    // aside).
    EXPECT_LE(width, a - 7) << c;
    // The brackets would fail this sum: "(" starts at 21 and is 14 wide, 35 against an advance of
    // 21. "1" just fits with 14 + 21 = 35. Untrimmed frames have no sourceX and count from 0.
    if (c != '(' && c != ')') {
      EXPECT_LE(f.value("sourceX", 0) + width, a) << c;
    }
  }
  // Letters and digits are five blocks wide, wide letters six, and I and 1 three.
  for (char c : std::string("ACEFGHJKLNPRSTUVXYZ023456789")) EXPECT_EQ(all.at(c)["width"], 35) << c;
  for (char c : std::string("MOQW")) EXPECT_EQ(all.at(c)["width"], 42) << c;
  for (char c : std::string("I1")) EXPECT_EQ(all.at(c)["width"], 21) << c;
}

TEST(TileFont, MarksMovedByTheRendererLandOnTheLine) {
  // The renderer moves "," and "." down by 21 and the quotes up by 21 glyph pixels.
  const auto all = glyphs(readJsonFile("fonts/yellow_tiles.json"));
  for (char c : std::string(",.")) {
    const json& f = all.at(c);
    // The ink has to end at 28 in its cell, so that moving it down by 21 puts its lower edge on
    // the cell's bottom.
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
      // pngSize gives nothing for a missing or non-PNG file; stopping here keeps the next check
      // from reading an empty optional.
      ASSERT_TRUE(size.has_value());
      // The base sizes are all even, so even the factor 1.5 gives whole pixels and the cast drops
      // nothing: 16 x 128 becomes 24 x 192.
      EXPECT_EQ(*size, (PictureSize{int(p.width * factor), int(p.height * factor)}));
    }
  }
  const auto bar = pngSize("images/loading.png");
  ASSERT_TRUE(bar.has_value());
  EXPECT_EQ(bar->width, 7 * bar->height) << "the bar is seven tiles wide and one high";
}

}  // namespace
}  // namespace vt::test
