// The seven sprite sheets: every descriptor at every scale against the packing and scaling rules,
// and every picture against its descriptor.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content_sheets_support.h"

namespace vt::test {
namespace {

using nlohmann::json;

// One row of the expected table: width and height are the 1x sheet size, which the tests multiply
// by a scale's factor. A name at position i of frames must have the index i + 1 in the descriptor,
// so the order matters as much as the names.
struct Sheet {
  std::string name;
  int width, height;
  std::vector<std::string> frames;  // in descriptor order
};

// Gives 26 names in alphabetical order, so "G_" yields "G_A" to "G_Z".
std::vector<std::string> lettersWith(const std::string& prefix) {
  std::vector<std::string> out;
  for (char c = 'A'; c <= 'Z'; ++c) out.push_back(prefix + c);
  return out;
}

// Joins the lists in the order given. The sheet table relies on that, since its frame order is
// compared with the descriptors' indices.
std::vector<std::string> concat(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Gives twelve names, the pose changing slowest: for "left" they run "40_left_fvt1",
// "40_left_fvt2", "40_left_fvt3", "40_left_wr1" and so on. The vt_man row depends on this order.
std::vector<std::string> figurePoses(const std::string& side) {
  std::vector<std::string> out;
  for (const char* pose : {"fvt", "wr", "ws", "vt"}) {
    for (int k = 1; k <= 3; ++k) out.push_back("40_" + side + "_" + pose + std::to_string(k));
  }
  return out;
}

// The expected contents of the sheets, built on the first call and shared afterwards, so pointers
// into the table stay valid. Tests below pick rows by position: 1 is grid_squares, 2 is
// instructions and 5 is vt_man_extra. Insert a new sheet at the end or adjust those positions. The
// space at the end of "Inst_2_1_gs " is part of that frame's name.
const std::vector<Sheet>& sheets() {
  static const std::vector<Sheet> all = {
      {"green_letter_tiles", 328, 252,
       concat({{"GB_FORWARD_ONLY"}, lettersWith("G_"), {"facebook", "hint", "message", "review"}})},
      {"grid_squares",
       402,
       102,
       {"GS_DL", "GS_DW", "GS_EMPTY", "GS_END", "GS_END_DL", "GS_END_DW", "GS_END_TL", "GS_END_TW",
        "GS_START", "GS_START_DL", "GS_START_DW", "GS_START_TL", "GS_START_TW", "GS_TL", "GS_TW",
        "GS_VOID"}},
      {"instructions",
       326,
       512,
       {"Inst_1_0_redToBlue", "Inst_1_1_alreadyYellow", "Inst_1_1_multipleRedBlue", "Inst_1_3_bet",
        "Inst_1_4_DLDWTLTW", "Inst_1_5_black", "Inst_1_6_greenMe", "Inst_1_6_team", "Inst_1_7_mt",
        "Inst_2_1_gs ", "Inst_2_1_gst", "Inst_2_1_stats", "Inst_2_3_levelGames",
        "Inst_2_3_singleGames", "Inst_2_4_lockedLevels", "Inst_2_5_journeyIcons", "Inst_3_1_hint",
        "Inst_3_1_sol", "logo"}},
      {"on_screen", 508, 178, {"B_BACK",       "B_HOME",         "GB_BACK",     "GB_RETURN",
                               "GB_BACK_ONLY", "GB_RETURN_ONLY", "GB_MIX_ONLY", "STOP",
                               "Y_COMP",       "Y_GS",           "Y_LEFT1",     "Y_LEFT2",
                               "Y_LOCK",       "Y_MT",           "Y_blank",     "easy",
                               "medium",       "hard",           "harder",      "expert",
                               "master",       "exit_icon",      "left1",       "left2",
                               "left3",        "tutorial"}},
      {"vt_man", 338, 510,
       concat({figurePoses("left"),
               figurePoses("right"),
               {"40_vtl1", "40_vtl2", "40_vtl3", "40_vtr1", "40_vtr2", "40_vtr3", "40_vtr3b"}})},
      {"vt_man_extra",
       198,
       440,
       {"40_left_wp1", "40_left_wp2", "40_left_wp3", "40_right_wp1", "40_right_wp2",
        "40_right_wp3"}},
      {"yellow_letter_tiles", 302, 252,
       concat({lettersWith("Y_"), {"Y_black", "Y_eye", "Y_question"}})},
  };
  return all;
}

// The suffix goes between the sheet's name and the file extension; the factor is relative to the
// 1x sheet.
struct Scale {
  std::string suffix;
  double factor;
};

// The order is relied on: kScales[0] is taken as 1x, kScales[4] as 4x, and the fixed-place rows
// list their values in the same sequence.
const std::vector<Scale> kScales = {
    {"", 1}, {"@1_5x", 1.5}, {"@2_0x", 2}, {"@3_0x", 3}, {"@4_0x", 4}};

// The frames that must carry source fields, at every scale; a frame not named here must have none.
const std::vector<std::string> kTrimmed = {
    "GB_BACK_ONLY", "GB_RETURN_ONLY", "GB_MIX_ONLY",  "logo",         "40_left_vt1",
    "40_left_vt2",  "40_left_vt3",    "40_right_vt1", "40_right_vt2", "40_right_vt3"};

json descriptor(const Sheet& s, const Scale& scale) {
  return readJsonFile("image_sheets/" + s.name + scale.suffix + ".json");
}

// Frame name -> the frame's record, through the descriptor's index.
std::map<std::string, json> framesByName(const json& d) {
  // Indices in the descriptor count from 1, hence the subtraction below. An index past the end
  // makes at() throw, and so does 0, which wraps round to a huge size_t.
  std::map<std::string, json> out;
  for (const auto& [name, index] : d["frameIndex"].items()) {
    out[name] = d["sheet"]["frames"].at(index.get<size_t>() - 1);
  }
  return out;
}

// Looks at one source field to stand for all four; the trim-field test is what establishes that
// they come together.
bool isTrimmed(const json& frame) {
  return frame.contains("sourceWidth");
}

TEST(SpriteSheets, EveryDescriptorLoadsWithItsContentSizeAndFrameCount) {
  for (const Sheet& s : sheets()) {
    for (const Scale& scale : kScales) {
      SCOPED_TRACE(s.name + scale.suffix);
      const json d = descriptor(s, scale);
      ASSERT_TRUE(d.is_object());
      // The 1x sizes in the table are all even, so the conversion to int cuts nothing off even at
      // 1.5x: 402 gives 603.
      EXPECT_EQ(d["sheet"]["sheetContentWidth"], int(s.width * scale.factor));
      EXPECT_EQ(d["sheet"]["sheetContentHeight"], int(s.height * scale.factor));
      // The frame array and the name index are counted separately, so a frame without a name shows
      // up as a mismatch.
      EXPECT_EQ(d["sheet"]["frames"].size(), s.frames.size());
      EXPECT_EQ(d["frameIndex"].size(), s.frames.size());
    }
  }
}

// Compares the PNG with its descriptor and not with the table; the descriptor test above ties the
// same numbers to the table.
TEST(SpriteSheets, PicturesHaveTheSizeTheirDescriptorsSay) {
  for (const Sheet& s : sheets()) {
    for (const Scale& scale : kScales) {
      SCOPED_TRACE(s.name + scale.suffix);
      const auto size = pngSize("image_sheets/" + s.name + scale.suffix + ".png");
      ASSERT_TRUE(size.has_value());
      const json d = descriptor(s, scale);
      EXPECT_EQ(size->width, d["sheet"]["sheetContentWidth"]);
      EXPECT_EQ(size->height, d["sheet"]["sheetContentHeight"]);
    }
  }
}

TEST(SpriteSheets, FrameNamesAndOrderAreTheListedOnes) {
  for (const Sheet& s : sheets()) {
    for (const Scale& scale : kScales) {
      SCOPED_TRACE(s.name + scale.suffix);
      const json d = descriptor(s, scale);
      // The JSON object iterates by name, not by index, so the descriptor's order is rebuilt by
      // putting each name in the slot its index gives.
      std::vector<std::string> inOrder(s.frames.size());
      std::set<size_t> indices;
      for (const auto& [name, index] : d["frameIndex"].items()) {
        const size_t i = index.get<size_t>();
        // These two checks have to stop the test, because the index is about to be used to write
        // into inOrder; 0 would wrap round when 1 is subtracted.
        ASSERT_GE(i, 1u);
        ASSERT_LE(i, s.frames.size());
        indices.insert(i);
        inOrder[i - 1] = name;
      }
      // A repeated index collapses in the set and leaves it smaller than the frame list.
      EXPECT_EQ(indices.size(), s.frames.size()) << "each index occurs once";
      EXPECT_EQ(inOrder, s.frames);
    }
  }
}

// Other tests merge the sheets into one map by name. A name found on two sheets would lose one of
// its frames there without notice, so uniqueness is checked here by comparing a set's size with a
// plain count.
TEST(SpriteSheets, NamesAreUniqueAcrossAllSheets) {
  std::set<std::string> names;
  size_t count = 0;
  for (const Sheet& s : sheets()) {
    const json d = descriptor(s, kScales[0]);
    for (const auto& [name, index] : d["frameIndex"].items()) {
      names.insert(name);
      ++count;
    }
  }
  // The sheets hold 31 + 16 + 19 + 26 + 31 + 6 + 29 frames in table order. Adding or removing a
  // frame means changing this total as well as the table.
  EXPECT_EQ(count, 158u);
  EXPECT_EQ(names.size(), count);
}

TEST(SpriteSheets, NamesAreExactAndCaseSensitive) {
  std::map<std::string, json> all;
  for (const Sheet& s : sheets()) all.merge(framesByName(descriptor(s, kScales[0])));
  EXPECT_TRUE(all.count("Inst_2_1_gs "));
  EXPECT_FALSE(all.count("Inst_2_1_gs"));
  for (const char* absent : {"y_a", "Y_a", "g_A", "gs_void", "Y_blank.png", "Y_BLANK"}) {
    EXPECT_FALSE(all.count(absent)) << absent;
  }
  // Two names may point at the same area of a sheet; the whole records are compared, not just the
  // positions.
  EXPECT_EQ(all.at("Inst_2_1_gs "), all.at("Inst_2_1_gst")) << "one shared rectangle";
}

TEST(SpriteSheets, OneXFramesLieInsideTheBorderTwoPixelsApartOnEvenValues) {
  for (const Sheet& s : sheets()) {
    SCOPED_TRACE(s.name);
    const json d = descriptor(s, kScales[0]);
    const auto& frames = d["sheet"]["frames"];
    for (const json& f : frames) {
      // Even 1x values stay whole at 1.5x: 48 becomes 72, while 49 would become 73.5. sourceWidth
      // and sourceHeight are left out because they are rounded from the 4x artwork and may be odd,
      // as the logo's 123 is.
      for (const char* key : {"x", "y", "width", "height", "sourceX", "sourceY"}) {
        if (f.contains(key)) {
          EXPECT_EQ(f[key].get<int>() % 2, 0) << key << " " << f.dump();
        }
      }
      EXPECT_GE(f["x"].get<int>(), 2);
      EXPECT_GE(f["y"].get<int>(), 2);
      // The far border is 2 pixels too: on the 402 wide sheet a frame may reach 400 at most.
      EXPECT_LE(f["x"].get<int>() + f["width"].get<int>(), s.width - 2) << f.dump();
      EXPECT_LE(f["y"].get<int>() + f["height"].get<int>(), s.height - 2) << f.dump();
    }
    for (size_t i = 0; i < frames.size(); ++i) {
      for (size_t j = i + 1; j < frames.size(); ++j) {
        const json& a = frames[i];
        const json& b = frames[j];
        auto rect = [](const json& f) {
          return std::vector<int>{f["x"], f["y"], f["width"], f["height"]};
        };
        // Names that share an area have equal rectangles and would otherwise count as overlapping.
        // A partial overlap still goes on to the check below.
        if (rect(a) == rect(b)) continue;  // a shared rectangle
        // A gap of 2 along one axis is enough. A tile at x = 2 with width 48 ends at 50, so a
        // neighbour in the same row must start at 52 or later.
        const bool apart = a["x"].get<int>() + a["width"].get<int>() + 2 <= b["x"].get<int>() ||
                           b["x"].get<int>() + b["width"].get<int>() + 2 <= a["x"].get<int>() ||
                           a["y"].get<int>() + a["height"].get<int>() + 2 <= b["y"].get<int>() ||
                           b["y"].get<int>() + b["height"].get<int>() + 2 <= a["y"].get<int>();
        EXPECT_TRUE(apart) << a.dump() << " and " << b.dump();
      }
    }
  }
}

// Checks 1x sizes for the names collected in the map; frames not put there, such as GB_BACK or
// easy, are not measured.
TEST(SpriteSheets, FramesHaveTheirListedSizes) {
  std::map<std::string, std::pair<int, int>> sizes = {
      {"GB_FORWARD_ONLY", {24, 26}}, {"exit_icon", {38, 36}},    {"GB_MIX_ONLY", {28, 24}},
      {"logo", {164, 124}},          {"40_left_fvt1", {60, 96}}, {"40_left_fvt2", {54, 96}},
      {"40_left_fvt3", {48, 96}},    {"40_left_wr1", {60, 108}}, {"40_left_wr2", {66, 114}},
      {"40_left_wr3", {72, 120}},    {"40_left_ws1", {60, 96}},  {"40_left_ws2", {48, 96}},
      {"40_left_ws3", {36, 96}},     {"40_left_vt1", {60, 96}},  {"40_left_vt2", {54, 96}},
      {"40_left_vt3", {48, 96}},
  };
  // Loops over a copy because the body adds entries to sizes. The prefix "40_left_" has eight
  // characters, so "40_left_wr1" gives "40_right_wr1" with the same size.
  for (const auto& [name, size] : std::map(sizes)) {
    if (name.rfind("40_left_", 0) == 0) sizes["40_right_" + name.substr(8)] = size;
  }
  for (const char* wp : {"40_left_wp1", "40_left_wp2", "40_left_wp3", "40_right_wp1",
                         "40_right_wp2", "40_right_wp3"}) {
    sizes[wp] = {96, 144};
  }
  // Letter tiles, board squares, marker tiles and the figure at tile size.
  std::vector<std::string> tiles = concat(
      {lettersWith("G_"),
       lettersWith("Y_"),
       {"Y_black", "Y_eye", "Y_question", "Y_COMP", "Y_GS", "Y_LEFT1", "Y_LEFT2", "Y_LOCK", "Y_MT",
        "Y_blank", "40_vtl1", "40_vtl2", "40_vtl3", "40_vtr1", "40_vtr2", "40_vtr3", "40_vtr3b"}});
  tiles = concat({tiles, sheets()[1].frames});
  for (const auto& t : tiles) sizes[t] = {48, 48};

  std::map<std::string, json> all;
  for (const Sheet& s : sheets()) all.merge(framesByName(descriptor(s, kScales[0])));
  for (const auto& [name, size] : sizes) {
    // Must stop the test on an unknown name, since all[name] below would otherwise insert an empty
    // record.
    ASSERT_TRUE(all.count(name)) << name;
    EXPECT_EQ(all[name]["width"], size.first) << name;
    EXPECT_EQ(all[name]["height"], size.second) << name;
  }
}

TEST(SpriteSheets, TrimFieldsOnExactlyTheTrimmedFramesAllFourTogether) {
  const std::set<std::string> trimmed(kTrimmed.begin(), kTrimmed.end());
  for (const Sheet& s : sheets()) {
    for (const Scale& scale : kScales) {
      SCOPED_TRACE(s.name + scale.suffix);
      for (const auto& [name, f] : framesByName(descriptor(s, scale))) {
        // Counting the fields catches a frame with just some of them, which a test for a single
        // field would let through.
        const int fields = int(f.contains("sourceX")) + int(f.contains("sourceY")) +
                           int(f.contains("sourceWidth")) + int(f.contains("sourceHeight"));
        EXPECT_EQ(fields, trimmed.count(name) ? 4 : 0) << name;
      }
    }
  }
}

TEST(SpriteSheets, ScaledValuesAreTheFactorTimesTheOneXValues) {
  for (const Sheet& s : sheets()) {
    const json one = descriptor(s, kScales[0]);
    for (const Scale& scale : kScales) {
      SCOPED_TRACE(s.name + scale.suffix);
      const json d = descriptor(s, scale);
      // Frames are compared by position below, which makes sense only if both descriptors give the
      // same index to the same name.
      ASSERT_EQ(d["frameIndex"], one["frameIndex"]);
      for (size_t i = 0; i < one["sheet"]["frames"].size(); ++i) {
        const json& f1 = one["sheet"]["frames"][i];
        const json& f = d["sheet"]["frames"][i];
        for (const char* key : {"x", "y", "width", "height", "sourceX", "sourceY"}) {
          ASSERT_EQ(f.contains(key), f1.contains(key));
          if (!f1.contains(key)) continue;
          // The comparison as double would also accept 72.0, so the stored type is checked on its
          // own.
          EXPECT_TRUE(f[key].is_number_integer());
          EXPECT_EQ(f[key].get<double>(), f1[key].get<double>() * scale.factor) << key;
        }
      }
    }
  }
}

// Source sizes do not scale exactly from 1x, so they are derived from the 4x value and rounded
// half up. For 40_left_vt1 the 4x width 238 gives 59.5, so 60, at 1x; 89.25, so 89, at 1.5x; and
// 178.5, so 179, at 3x.
TEST(SpriteSheets, SourceSizesFollowFromTheFourXArtwork) {
  for (const Sheet& s : sheets()) {
    const json four = descriptor(s, kScales[4]);
    const json one = descriptor(s, kScales[0]);
    for (const Scale& scale : kScales) {
      SCOPED_TRACE(s.name + scale.suffix);
      const json d = descriptor(s, scale);
      for (size_t i = 0; i < d["sheet"]["frames"].size(); ++i) {
        const json& f = d["sheet"]["frames"][i];
        if (!isTrimmed(f)) continue;
        for (const char* key : {"sourceWidth", "sourceHeight"}) {
          const int size4 = four["sheet"]["frames"][i][key];
          EXPECT_EQ(f[key].get<int>(), int(std::floor(size4 * scale.factor / 4 + 0.5))) << key;
          // Rounding at 1x is off by at most half a unit, which grows to 2 at 4x. 40_left_vt1
          // reaches that limit: 60 * 4 is 240 against 238.
          EXPECT_LE(std::fabs(f[key].get<int>() -
                              one["sheet"]["frames"][i][key].get<int>() * scale.factor),
                    2.0)
              << key;
        }
      }
    }
  }
}

// Pins sample frames to literal numbers, so an error that keeps all scales consistent with one
// another is still noticed.
TEST(SpriteSheets, FramesWithAFixedPlaceAreExactlyThereAtEveryScale) {
  struct Row {
    std::string sheet, frame;
    std::vector<std::vector<int>> perScale;  // x, y, w, h[, sx, sy, sw, sh] for 1x .. 4x
  };
  const std::vector<Row> rows = {
      {"green_letter_tiles",
       "G_A",
       {{2, 2, 48, 48}, {3, 3, 72, 72}, {4, 4, 96, 96}, {6, 6, 144, 144}, {8, 8, 192, 192}}},
      {"on_screen",
       "GB_MIX_ONLY",
       {{2, 152, 28, 24, 0, 0, 27, 22},
        {3, 228, 42, 36, 0, 0, 40, 33},
        {4, 304, 56, 48, 0, 0, 54, 45},
        {6, 456, 84, 72, 0, 0, 80, 67},
        {8, 608, 112, 96, 0, 0, 107, 89}}},
      {"vt_man",
       "40_left_vt1",
       {{268, 2, 60, 96, 0, 0, 60, 96},
        {402, 3, 90, 144, 0, 0, 89, 143},
        {536, 4, 120, 192, 0, 0, 119, 191},
        {804, 6, 180, 288, 0, 0, 179, 287},
        {1072, 8, 240, 384, 0, 0, 238, 382}}},
      {"instructions",
       "logo",
       {{2, 2, 164, 124, 0, 0, 164, 123},
        {3, 3, 246, 186, 0, 0, 246, 184},
        {4, 4, 328, 248, 0, 0, 328, 245},
        {6, 6, 492, 372, 0, 0, 491, 368},
        {8, 8, 656, 496, 0, 0, 655, 490}}},
  };
  // In the same order as the columns of perScale; a row of four numbers uses just the first four
  // keys.
  const char* keys[] = {"x",       "y",       "width",       "height",
                        "sourceX", "sourceY", "sourceWidth", "sourceHeight"};
  for (const Row& row : rows) {
    const Sheet* sheet = nullptr;
    for (const Sheet& s : sheets()) {
      if (s.name == row.sheet) sheet = &s;
    }
    ASSERT_NE(sheet, nullptr);
    for (size_t k = 0; k < kScales.size(); ++k) {
      SCOPED_TRACE(row.frame + kScales[k].suffix);
      const json f = framesByName(descriptor(*sheet, kScales[k])).at(row.frame);
      const auto& want = row.perScale[k];
      std::vector<int> got;
      // An absent field reads as -1, which no row expects, so it appears as a mismatch in the
      // printed list.
      for (size_t i = 0; i < want.size(); ++i) got.push_back(f.value(keys[i], -1));
      EXPECT_EQ(got, want);
      // got covers the expected keys alone, so the record's field count is what reveals an
      // additional one.
      EXPECT_EQ(f.size(), want.size()) << "no other fields";
    }
  }
}

TEST(SpriteSheets, EveryFrameNameTheGameDrawsExists) {
  // Cell pictures of board squares and tiles, and the frames the screens and celebrations name.
  std::vector<std::string> used =
      concat({lettersWith("G_"),
              lettersWith("Y_"),
              sheets()[1].frames,
              {"Y_black",   "Y_blank",      "Y_eye",          "Y_question",  "Y_COMP",
               "Y_GS",      "Y_LEFT1",      "Y_LEFT2",        "Y_LOCK",      "Y_MT",
               "STOP",      "tutorial",     "easy",           "medium",      "hard",
               "harder",    "expert",       "master",         "exit_icon",   "left1",
               "left2",     "left3",        "B_BACK",         "B_HOME",      "GB_BACK",
               "GB_RETURN", "GB_BACK_ONLY", "GB_RETURN_ONLY", "GB_MIX_ONLY", "GB_FORWARD_ONLY",
               "facebook",  "hint",         "message",        "review",      "logo",
               "40_vtl1",   "40_vtl2",      "40_vtl3",        "40_vtr1",     "40_vtr2",
               "40_vtr3",   "40_vtr3b"},
              figurePoses("left"),
              figurePoses("right"),
              sheets()[5].frames,
              sheets()[2].frames});
  // The 1x descriptors are enough here, because the scaling test requires the same name index at
  // every scale.
  std::map<std::string, json> all;
  for (const Sheet& s : sheets()) all.merge(framesByName(descriptor(s, kScales[0])));
  for (const auto& name : used) EXPECT_TRUE(all.count(name)) << name;
}

}  // namespace
}  // namespace vt::test
