// The instruction pages under data/INSTRUCTIONS: every folder the browser walks has its index,
// the entries resolve to folders and pages on disk, titles fit the header, and every page parses
// by the directive rules, uses only characters of the tile font and shows only pictures of the
// instructions sheet, each of which some page explains.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/fatal.h"
#include "foundation/dbug.h"
#include "foundation/files.h"
#include "foundation/scaling.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

const fs::path kResources = VT_SOURCE_RESOURCES;
const std::string kInstructions = "data/INSTRUCTIONS";

// The pictures of the instructions sheet that a page can name. The sheet also has a frame whose
// name ends in a blank; directives cannot spell it and reach its picture as Inst_2_1_gst.
const std::set<std::string> kInstructionFrames = {
    "Inst_1_0_redToBlue",   "Inst_1_1_alreadyYellow", "Inst_1_1_multipleRedBlue",
    "Inst_1_3_bet",         "Inst_1_4_DLDWTLTW",      "Inst_1_5_black",
    "Inst_1_6_greenMe",     "Inst_1_6_team",          "Inst_1_7_mt",
    "Inst_2_1_gst",         "Inst_2_1_stats",         "Inst_2_3_levelGames",
    "Inst_2_3_singleGames", "Inst_2_4_lockedLevels",  "Inst_2_5_journeyIcons",
    "Inst_3_1_hint",        "Inst_3_1_sol",           "logo",
};

// The tile font's characters (the blank is drawn as a gap); text is shown upper-cased.
const std::string kTileFontCharacters =
    "#$%()+-0123456789@[]abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ?:;,.'\" ";

// The game's own resource reader and layout table.
struct Content {
  DebugLog log{[] { return 0.0; }, false};
  Files files{kResources, kResources, log};
  Scaling layout;
};

// Lines split at CR, LF or both; empty lines dropped.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::string line;
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      if (!line.empty()) out.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) out.push_back(line);
  return out;
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// ---- page directives ----------------------------------------------------------------------

enum class LineKind { Image, SystemOpen, Gap, Text };

struct PageLine {
  LineKind kind = LineKind::Text;
  std::string text;   // the text line, the frame name or the address
  std::string label;  // SYSTEMOPEN only
  int blocksWide = 0;
  int blocksHigh = 0;
};

// One page line by the browser's rules: the directive words are looked for anywhere in the line,
// with exact case, in this order; a directive without its full form is a content error, which
// comes back as nothing.
std::optional<PageLine> parseLine(const std::string& line) {
  static const std::regex image(R"(IMAGE=([A-Za-z0-9_]+) *, *([0-9]+) *, *([0-9]+) *)");
  static const std::regex open(R"(SYSTEMOPEN=([^,]*),([^,]*).*)");
  std::smatch m;
  if (line.find("IMAGE") != std::string::npos) {
    if (!std::regex_match(line, m, image)) return std::nullopt;
    return PageLine{LineKind::Image, m[1], "", std::stoi(m[2]), std::stoi(m[3])};
  }
  if (line.find("SYSTEMOPEN") != std::string::npos) {
    if (!std::regex_match(line, m, open)) return std::nullopt;
    return PageLine{LineKind::SystemOpen, m[1], m[2], 0, 0};
  }
  if (line.find("BLANKGAPLINE") != std::string::npos) {
    if (line != "BLANKGAPLINE") return std::nullopt;
    return PageLine{LineKind::Gap, "", "", 0, 0};
  }
  return PageLine{LineKind::Text, line, "", 0, 0};
}

// ---- the tree as the browser walks it -----------------------------------------------------

struct Page {
  std::string path;   // in the resource folder
  std::string title;  // the title of the folder that shows it
};

struct Walk {
  std::vector<Page> pages;
  std::vector<std::string> titles;  // every header and menu-entry title
  std::set<fs::path> visited;       // folders and files the walk reached, on disk
  std::vector<std::string> faults;
};

// Walks a folder the way the browser does: its index in order, a page ending the walk.
void walkFolder(const Content& content, const std::string& folder, Walk& walk) {
  walk.visited.insert(kResources / folder);
  std::vector<DirEntry> entries;
  try {
    entries = content.files.readDirWithType(folder);
  } catch (const FatalError& error) {
    walk.faults.push_back(folder + ": " + error.what());
    return;
  }
  walk.visited.insert(kResources / folder / "index.txt");
  if (entries.empty()) walk.faults.push_back(folder + " lists nothing");
  bool sawFolder = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const DirEntry& entry = entries[i];
    const std::string path = folder + "/" + entry.fileName;
    if (entry.fileName.size() <= 3) {
      walk.faults.push_back(path + ": a name of 3 characters or fewer is skipped");
      continue;
    }
    const std::string title = entry.fileName.substr(2);
    if (!std::isdigit(static_cast<unsigned char>(entry.fileName[0])) ||
        !std::isdigit(static_cast<unsigned char>(entry.fileName[1]))) {
      walk.faults.push_back(path + " does not begin with two order digits");
    }
    if (endsWith(title, ".txt")) {
      // A page ends the walk of its folder: later entries would never be shown, and menu entries
      // before it would be drawn under the page.
      if (entry.fileType != "FILE" || !fs::is_regular_file(kResources / path)) {
        walk.faults.push_back(path + " is listed as a page but is no file");
      } else if (sawFolder || i + 1 != entries.size()) {
        walk.faults.push_back(path + " shares its folder with other entries");
      } else {
        walk.visited.insert(kResources / path);
        walk.pages.push_back({path, title});
      }
      return;
    }
    if (endsWith(title, ".png")) {
      walk.faults.push_back(path + ": pictures come from the sprite sheets");
      continue;
    }
    if (entry.fileType != "DIR" || !fs::is_directory(kResources / path)) {
      walk.faults.push_back(path + " is listed as a folder but is none");
      continue;
    }
    sawFolder = true;
    walk.titles.push_back(title);
    walkFolder(content, path, walk);
  }
}

Walk walkInstructions(const Content& content) {
  Walk walk;
  walk.titles.push_back("Instructions");
  walkFolder(content, kInstructions, walk);
  return walk;
}

// Upper bound of a text's width in the large tile font (scale 0.35): the advances of the tile
// font, and a full cell for the letters that advance by their own glyph's width.
double largeTitleWidth(const std::string& title) {
  double width = 0;
  for (char raw : title) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(raw)));
    double advance = 49;
    if (c == ' ') {
      advance = 30;
    } else if (std::string("MOQW%").find(c) != std::string::npos) {
      advance = 56;
    } else if (std::string("ACEFGHJKLNPRSTUVXYZ0234567890+-").find(c) != std::string::npos) {
      advance = 42;
    } else if (c == '1') {
      advance = 35;
    } else if (c == 'I') {
      advance = 28;
    } else if (std::string("():;,.").find(c) != std::string::npos) {
      advance = 21;
    } else if (c == '\'' || c == '"') {
      advance = 14;
    }
    width += advance;
  }
  return width * 0.35;
}

// ---- tests --------------------------------------------------------------------------------

TEST(DirectiveParser, ReadsLinesByTheBrowserRules) {
  struct Case {
    const char* line;
    std::optional<LineKind> kind;  // nothing: a content error
    const char* name;
    int wide;
    int high;
  };
  const Case cases[] = {
      {"IMAGE=Inst_1_7_mt, 4, 3", LineKind::Image, "Inst_1_7_mt", 4, 3},
      {"IMAGE=logo,4,3", LineKind::Image, "logo", 4, 3},
      {"IMAGE=Inst_1_7_mt", std::nullopt, "", 0, 0},
      // The blank before the comma is layout, so this names "Inst_2_1_gs", which no sheet has.
      {"IMAGE=Inst_2_1_gs , 4, 3", LineKind::Image, "Inst_2_1_gs", 4, 3},
      {"A line about an IMAGE is a picture line", std::nullopt, "", 0, 0},
      {"SYSTEMOPEN=https://example.org, Our site.", LineKind::SystemOpen, "https://example.org", 0,
       0},
      {"SYSTEMOPEN=nowhere", std::nullopt, "", 0, 0},
      {"BLANKGAPLINE", LineKind::Gap, "", 0, 0},
      {"BLANKGAPLINE twice", std::nullopt, "", 0, 0},
      {"An image in lower case is only text.", LineKind::Text, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto parsed = parseLine(c.line);
    ASSERT_EQ(parsed.has_value(), c.kind.has_value());
    if (!parsed) continue;
    EXPECT_EQ(parsed->kind, *c.kind);
    if (parsed->kind == LineKind::Image) {
      EXPECT_EQ(parsed->text, c.name);
      EXPECT_EQ(parsed->blocksWide, c.wide);
      EXPECT_EQ(parsed->blocksHigh, c.high);
    }
    if (parsed->kind == LineKind::SystemOpen) {
      EXPECT_EQ(parsed->text, c.name);
    }
  }
}

TEST(InstructionTree, EveryWalkedFolderHasAnIndexWhoseEntriesExist) {
  const Content content;
  const Walk walk = walkInstructions(content);
  for (const auto& fault : walk.faults) ADD_FAILURE() << fault;
  EXPECT_FALSE(walk.pages.empty());
}

TEST(InstructionTree, HoldsNothingThatNoIndexLists) {
  const Content content;
  const Walk walk = walkInstructions(content);
  for (const auto& entry : fs::recursive_directory_iterator(kResources / kInstructions)) {
    EXPECT_TRUE(walk.visited.count(entry.path())) << entry.path() << " is listed nowhere";
  }
}

TEST(InstructionTree, TitlesFitBesideTheExitIconInTheTileFont) {
  // The title starts one margin in; the exit icon ends one margin before the right edge.
  const Content content;
  const Scaling& layout = content.layout;
  const double room =
      layout.LOCAL_WIDTH - 2 * layout.LOCAL_INSTRUCTION_EXIT_SPACE_X - layout.LOCAL_EXIT_W;
  for (const auto& title : walkInstructions(content).titles) {
    SCOPED_TRACE(title);
    EXPECT_LE(largeTitleWidth(title), room);
    for (char c : title) {
      EXPECT_NE(kTileFontCharacters.find(c), std::string::npos) << "no glyph for '" << c << "'";
    }
  }
}

TEST(InstructionPages, ParseAndUseOnlyTileFontCharacters) {
  const Content content;
  for (const Page& page : walkInstructions(content).pages) {
    SCOPED_TRACE(page.path);
    int textLines = 0;
    for (const auto& line : lines(content.files.readTextFile(page.path))) {
      const auto parsed = parseLine(line);
      ASSERT_TRUE(parsed.has_value()) << "Missing params in (" << line << ")";
      if (parsed->kind != LineKind::Text) continue;
      ++textLines;
      for (char c : line) {
        EXPECT_NE(kTileFontCharacters.find(c), std::string::npos)
            << "no glyph for '" << c << "' in: " << line;
      }
    }
    EXPECT_GT(textLines, 0) << "a page without text";
  }
}

TEST(InstructionPages, ShowOnlyInstructionPicturesThatFitTheScreen) {
  const Content content;
  const Scaling& layout = content.layout;
  for (const Page& page : walkInstructions(content).pages) {
    for (const auto& line : lines(content.files.readTextFile(page.path))) {
      const auto parsed = parseLine(line);
      if (!parsed || parsed->kind != LineKind::Image) continue;
      SCOPED_TRACE(page.path + ": " + line);
      EXPECT_TRUE(kInstructionFrames.count(parsed->text)) << "not a picture of the sheet";
      EXPECT_GE(parsed->blocksWide, 1);
      EXPECT_GE(parsed->blocksHigh, 1);
      EXPECT_LE(parsed->blocksWide * layout.LOCAL_INST_BLOCK_W,
                layout.LOCAL_WIDTH - 2 * layout.LOCAL_INSTRUCTION_EXIT_SPACE_X);
      // A picture taller than about two thirds of the screen leaves no room for its text.
      EXPECT_LE(parsed->blocksHigh * layout.LOCAL_INST_BLOCK_H, layout.LOCAL_HEIGHT * 2 / 3);
    }
  }
}

TEST(InstructionPages, ExplainEveryPictureOfTheInstructionsSheet) {
  const Content content;
  std::map<std::string, int> uses;
  for (const Page& page : walkInstructions(content).pages) {
    for (const auto& line : lines(content.files.readTextFile(page.path))) {
      const auto parsed = parseLine(line);
      if (parsed && parsed->kind == LineKind::Image) ++uses[parsed->text];
    }
  }
  for (const auto& frame : kInstructionFrames) {
    EXPECT_GE(uses[frame], 1) << frame << " is shown on no page";
  }
}

// The 1x size of every frame of the instructions sheet, from its descriptor.
std::map<std::string, std::pair<int, int>> instructionSheetFrames() {
  std::ifstream in(kResources / "image_sheets/instructions.json");
  const auto descriptor = nlohmann::json::parse(in);
  const auto& frames = descriptor.at("sheet").at("frames");
  std::map<std::string, std::pair<int, int>> sizes;
  for (const auto& [name, index] : descriptor.at("frameIndex").items()) {
    const auto& frame = frames.at(index.get<std::size_t>() - 1);
    sizes[name] = {frame.at("width").get<int>(), frame.at("height").get<int>()};
  }
  return sizes;
}

TEST(InstructionPages, DrawEachPictureInTheShapeOfItsFrame) {
  if (!fs::exists(kResources / "image_sheets/instructions.json")) {
    GTEST_SKIP() << "no instructions sheet yet";
  }
  const auto frames = instructionSheetFrames();
  for (const auto& name : kInstructionFrames) {
    EXPECT_TRUE(frames.count(name)) << name << " is not in the instructions sheet";
  }
  const Content content;
  const Scaling& layout = content.layout;
  for (const Page& page : walkInstructions(content).pages) {
    for (const auto& line : lines(content.files.readTextFile(page.path))) {
      const auto parsed = parseLine(line);
      if (!parsed || parsed->kind != LineKind::Image || !frames.count(parsed->text)) continue;
      SCOPED_TRACE(page.path + ": " + line);
      const auto [width, height] = frames.at(parsed->text);
      const double frameShape = static_cast<double>(width) / height;
      const double drawnShape = parsed->blocksWide * layout.LOCAL_INST_BLOCK_W /
                                (parsed->blocksHigh * layout.LOCAL_INST_BLOCK_H);
      // Within a fifth either way, so that no picture looks squashed.
      EXPECT_LE(drawnShape / frameShape, 1.2);
      EXPECT_GE(drawnShape / frameShape, 1 / 1.2);
    }
  }
}

}  // namespace
}  // namespace vt
