// The declared size of a picture file, read from its header before any decoding.

#include "engine/picture_header.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/tempFolder.h"

namespace vt {
namespace {

std::string be32(std::uint32_t v) {
  std::string s;
  // Most significant byte first, the order PNG uses for its numbers; 64 becomes 00 00 00 40.
  for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
  return s;
}

std::string png(std::uint32_t width, std::uint32_t height) {
  // The lengths are given explicitly because the text contains zero bytes, at which a plain
  // literal would be cut short.
  std::string bytes = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + be32(width) +
                      be32(height) + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
  // The header part takes 33 bytes and the rest is zero filling, so the size can come from nowhere
  // but the header.
  bytes.resize(74, '\0');
  return bytes;
}

std::string jpeg(unsigned width, unsigned height) {
  std::string bytes("\xFF\xD8", 2);
  // A segment ahead of the frame header, which the reader has to step over to find the size.
  bytes += std::string("\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 18);  // APP0
  bytes += std::string("\xFF\xC0\x00\x11\x08", 5);
  // JPEG stores the height before the width, each as two bytes with the high one first.
  bytes += static_cast<char>(height >> 8);
  bytes += static_cast<char>(height & 0xff);
  bytes += static_cast<char>(width >> 8);
  bytes += static_cast<char>(width & 0xff);
  bytes += std::string(10, '\0');
  return bytes;
}

TEST(PictureHeader, TheDeclaredSizeDecidesBeforeDecoding) {
  test::TempFolder folder;
  // A size can be declared and still be refused: 8193 x 10 fails on one side, while 8192 x 8192
  // has sides that fit but too many pixels. The cut-off PNG ends after its width, so no size is
  // declared at all.
  const struct {
    const char* what;
    std::string bytes;
    std::optional<DeclaredSize> declared;
    bool sane;
  } cases[] = {
      {"small PNG", png(64, 32), DeclaredSize{64, 32}, true},
      {"74-byte PNG declaring 60000 x 60000", png(60000, 60000), DeclaredSize{60000, 60000}, false},
      {"PNG a side too long", png(8193, 10), DeclaredSize{8193, 10}, false},
      {"PNG too many pixels", png(8192, 8192), DeclaredSize{8192, 8192}, false},
      {"PNG of zero width", png(0, 10), std::nullopt, false},
      {"JPEG", jpeg(640, 480), DeclaredSize{640, 480}, true},
      {"JPEG declaring 65000 x 65000", jpeg(65000, 65000), DeclaredSize{65000, 65000}, false},
      {"GIF", std::string("GIF89a\x10\x00\x20\x00", 10) + std::string(8, '\0'),
       DeclaredSize{16, 32}, true},
      {"text", "<html>not a picture</html>", std::nullopt, false},
      {"empty", "", std::nullopt, false},
      {"cut-off PNG", png(10, 10).substr(0, 20), std::nullopt, false},
  };
  for (const auto& c : cases) {
    const auto path = folder.path() / "p";
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the reads below. Opening it again empties the file left by the previous case.
    std::ofstream(path, std::ios::binary) << c.bytes;
    EXPECT_EQ(declaredPictureSize(path.string()), c.declared) << c.what;
    EXPECT_EQ(checkedPictureSize(path.string()).has_value(), c.sane) << c.what;
  }
  // A file that cannot be opened gives no size and does not throw.
  EXPECT_FALSE(declaredPictureSize((folder.path() / "missing").string()));
}

}  // namespace
}  // namespace vt
