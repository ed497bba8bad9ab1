// The instruction pages' pictures come from the sprite sheets: every IMAGE directive names a
// frame that exists, at a size that keeps the picture's shape and fits the text column.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "content_sheets_support.h"

namespace vt::test {
namespace {

TEST(InstructionPictures, EveryImageDirectiveNamesAFrameAtItsOwnShape) {
  std::map<std::string, nlohmann::json> frames;
  for (const char* sheet : {"green_letter_tiles", "grid_squares", "instructions", "on_screen",
                            "vt_man", "vt_man_extra", "yellow_letter_tiles"}) {
    const auto d = readJsonFile(std::string("image_sheets/") + sheet + ".json");
    ASSERT_TRUE(d.is_object()) << sheet;
    for (const auto& [name, index] : d["frameIndex"].items()) {
      frames[name] = d["sheet"]["frames"].at(index.get<size_t>() - 1);
    }
  }
  const std::filesystem::path root = resourcePath("data/INSTRUCTIONS");
  if (!std::filesystem::exists(root)) GTEST_SKIP() << "no instruction pages yet";
  const std::regex directive(R"(IMAGE=([A-Za-z0-9_]+)\s*,\s*(\d+)\s*,\s*(\d+))");
  int seen = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (!std::regex_search(line, m, directive)) continue;
      ++seen;
      const std::string name = m[1];
      SCOPED_TRACE(entry.path().string() + ": " + line);
      ASSERT_TRUE(frames.count(name)) << name;
      const auto& f = frames[name];
      // Picture units are nearly square (37.5 x 37.441 content units); a trimmed frame's picture
      // is its untrimmed artwork.
      const double shown = std::stod(m[2]) * 37.5 / (std::stod(m[3]) * 37.441);
      const double drawn = f.value("sourceWidth", f["width"].get<double>()) /
                           f.value("sourceHeight", f["height"].get<double>());
      EXPECT_NEAR(shown / drawn, 1.0, 0.015) << name << " is shown out of shape";
      // The text column: the content width less two margins on each side.
      EXPECT_LE(std::stod(m[2]) * 37.5, 320 - 4 * 8.333) << name << " is wider than the text";
    }
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace vt::test
