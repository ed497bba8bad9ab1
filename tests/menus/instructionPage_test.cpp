// Instruction page lines read by the directive rules.

#include "menus/instructionPage.h"

#include <gtest/gtest.h>

#include "support/expectFatal.h"

namespace vt {
namespace {

using Kind = PageLine::Kind;

// Feeds single lines and one whole page to the parser and compares what comes back. A line that
// contains a directive's name in capitals must have that directive's full form or it is fatal;
// other lines are plain text.
TEST(InstructionPage, DirectivesAndTextLines) {
  struct Row {
    const char* line;
    PageLine expected;
  };
  // Blanks around parameters are dropped, and so is the label's closing mark with what follows it:
  // "Mail us!,ignored" gives "Mail us".
  const Row rows[] = {
      {"IMAGE=Inst_1_7_mt, 4, 3", {Kind::IMAGE, "Inst_1_7_mt", "", 4, 3}},
      {"IMAGE=logo,4,3", {Kind::IMAGE, "logo", "", 4, 3}},
      {"IMAGE=Inst_1_4_DLDWTLTW , 8 ,2 ", {Kind::IMAGE, "Inst_1_4_DLDWTLTW", "", 8, 2}},
      {"SYSTEMOPEN=https://vontaro.example/help , Our site.",
       {Kind::SYSTEMOPEN, "https://vontaro.example/help", "Our site", 0, 0}},
      {"SYSTEMOPEN=https://a.example,Mail us!,ignored",
       {Kind::SYSTEMOPEN, "https://a.example", "Mail us", 0, 0}},
      {"BLANKGAPLINE", {Kind::BLANKGAPLINE, "", "", 0, 0}},
      {"Cover a blue square.", {Kind::TEXT, "Cover a blue square.", "", 0, 0}},
      {"An image in lower case is text.",
       {Kind::TEXT, "An image in lower case is text.", "", 0, 0}},
  };
  for (const Row& row : rows) EXPECT_EQ(parsePageLine(row.line), row.expected) << row.line;
}

TEST(InstructionPage, ADirectiveWithoutItsFullFormStops) {
  // A directive's name inside a sentence counts as a broken directive, not as text. Numbers that
  // are negative, not numeric or as large as 99999 fail as well.
  for (const char* line :
       {"IMAGE=Inst_1_7_mt", "IMAGE=Inst_1_7_mt, 4", "IMAGE=, 4, 3", "IMAGE=Inst-1, 4, 3",
        "IMAGE=logo, four, 3", "IMAGE=logo, 4, 99999", "IMAGE=logo, -4, 3", "See the IMAGE below.",
        "SYSTEMOPEN=https://a.example", "SYSTEMOPEN=, label.", "Press BLANKGAPLINE"}) {
    VT_EXPECT_FATAL(parsePageLine(line), "Missing params in (" + std::string(line) + ")");
  }
}

TEST(InstructionPage, LinesSplitAtCrLfOrBothAndEmptyLinesAreDropped) {
  // "\r\n" is one break and a lone "\r" is another, so four lines remain.
  const auto page = parsePage("One\r\n\r\nTwo\rBLANKGAPLINE\n\nIMAGE=logo, 4, 3\n");
  ASSERT_EQ(page.size(), 4u);
  EXPECT_EQ(page[0].text, "One");
  EXPECT_EQ(page[1].text, "Two");
  EXPECT_EQ(page[2].kind, Kind::BLANKGAPLINE);
  EXPECT_EQ(page[3].kind, Kind::IMAGE);
}

}  // namespace
}  // namespace vt
