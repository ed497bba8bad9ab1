// The tile font's picture: a missing one and one that cannot be decoded stop with messages that
// tell the two apart.

#include "graphics/tileFont.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/headless/headless.h"
#include "support/expectFatal.h"
#include "support/tempFolder.h"

namespace vt {
namespace {

TEST(TileFontPicture, AMissingPictureAndOneThatCannotBeDecodedAreToldApart) {
  test::TempFolder resources;
  test::TempFolder documents;
  std::filesystem::create_directories(resources.path() / "fonts");
  std::filesystem::copy_file(std::string(VT_SOURCE_RESOURCES) + "/fonts/yellow_tiles.json",
                             resources.path() / "fonts" / "yellow_tiles.json");
  const DebugLog log{[] { return 0.0; }, false};
  const Files files{resources.path(), documents.path(), log};
  HeadlessPictures backend;
  {
    Pictures pictures{backend, 1};
    VT_EXPECT_FATAL(makeTileFonts(files, pictures),
                    "Tile font picture not found: fonts/yellow_tiles.png");
  }
  resources.write("fonts/yellow_tiles.png", "not a picture");
  Pictures pictures{backend, 1};
  VT_EXPECT_FATAL(makeTileFonts(files, pictures),
                  "Tile font picture cannot be decoded: fonts/yellow_tiles.png");
}

}  // namespace
}  // namespace vt
