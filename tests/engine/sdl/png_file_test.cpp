// Pictures read from files: a header declaring an enormous picture is refused before decoding.

#include "engine/sdl/png_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/tempFolder.h"

namespace vt::sdl {
namespace {

TEST(PngFile, APictureDeclaringAHugeSizeIsRefusedBeforeDecodingAndARealOneLoads) {
  test::TempFolder folder;
  std::string bytes = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) +
                      std::string("\x00\x00\xEA\x60\x00\x00\xEA\x60\x08\x06\0\0\0", 13);
  bytes.resize(74, '\0');
  const auto huge = folder.path() / "huge.png";
  std::ofstream(huge, std::ios::binary) << bytes;
  EXPECT_FALSE(loadPicture(huge.string()));

  const SurfacePtr real = loadPicture(std::string(VT_SOURCE_RESOURCES) + "/images/loading.png");
  ASSERT_TRUE(real);
  EXPECT_GT(real->w, 0);
}

}  // namespace
}  // namespace vt::sdl
