// The tile font's picture: a missing one, one that is no picture and one refused for the size it
// declares stop with messages that tell them apart.

#include "graphics/tileFont.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/headless/headless.h"
#include "support/expectFatal.h"
#include "support/pictureBytes.h"
#include "support/tempFolder.h"

namespace vt {
namespace {

TEST(TileFontPicture, AMissingPictureOneThatIsNoPictureAndOneTooLargeAreToldApart) {
  const struct {
    const char* name;
    std::optional<std::string> bytes;  // nothing: no picture file
    std::string message;
  } cases[] = {
      {"missing", std::nullopt, "Tile font picture not found: fonts/yellow_tiles.png"},
      {"no picture", "not a picture",
       "Tile font picture cannot be used: fonts/yellow_tiles.png: its header is not that of a "
       "PNG, JPEG or GIF picture"},
      {"too large", test::pngHead(9000, 9000),
       "Tile font picture cannot be used: fonts/yellow_tiles.png: it declares 9000 x 9000 pixels, "
       "more than a picture may have (8192 a side, 16777216 in all)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder resources;
    test::TempFolder documents;
    std::filesystem::create_directories(resources.path() / "fonts");
    std::filesystem::copy_file(std::string(VT_SOURCE_RESOURCES) + "/fonts/yellow_tiles.json",
                               resources.path() / "fonts" / "yellow_tiles.json");
    if (c.bytes) resources.write("fonts/yellow_tiles.png", *c.bytes);
    const DebugLog log{[] { return 0.0; }, false};
    const Files files{resources.path(), documents.path(), log};
    HeadlessPictures backend;
    Pictures pictures{backend, 1};
    VT_EXPECT_FATAL(makeTileFonts(files, pictures), c.message);
  }
}

}  // namespace
}  // namespace vt
