/*
 * Finds a picture's width and height from its first bytes, without decoding it.
 * `declaredPictureSize` reads 32 bytes and picks the format by its signature; PNG and GIF hold the
 * size within those bytes, while JPEG needs a walk through the file. `checkedPictureSize` adds the
 * size limits, giving nothing both for an unknown format and for a picture that is too large.
 */
#include "engine/picture_header.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace vt {

namespace {

using Bytes = std::array<unsigned char, 32>;

unsigned be16(const unsigned char* p) {
  return static_cast<unsigned>(p[0]) << 8 | p[1];
}
std::uint32_t be32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

std::optional<DeclaredSize> make(std::uint64_t width, std::uint64_t height) {
  // The upper bound keeps the casts to int in range, as a PNG field can hold any 32-bit value.
  if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
  return DeclaredSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<DeclaredSize> png(const Bytes& head, std::size_t got) {
  static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P',  'N',  'G',
                                                           '\r', '\n', 0x1a, '\n'};
  if (got < 24 || !std::equal(kSignature.begin(), kSignature.end(), head.begin())) {
    return std::nullopt;
  }
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
  return make(be32(&head[16]), be32(&head[20]));
}

std::optional<DeclaredSize> gif(const Bytes& head, std::size_t got) {
  if (got < 10 || head[0] != 'G' || head[1] != 'I' || head[2] != 'F') return std::nullopt;
  // GIF stores its numbers low byte first, unlike PNG and JPEG.
  return make(head[6] | head[7] << 8, head[8] | head[9] << 8);
}

// Walks the JPEG segments to the first frame header, which holds the size.
std::optional<DeclaredSize> jpeg(std::ifstream& in) {
  // A file shorter than the 32 bytes asked for has left the stream failed, and the seek would fail
  // too. Reading resumes after the two-byte start marker.
  in.clear();
  in.seekg(2);
  for (int segments = 0; segments < 1000; ++segments) {
    unsigned char marker[4];
    if (!in.read(reinterpret_cast<char*>(marker), 2)) return std::nullopt;
    if (marker[0] != 0xFF) return std::nullopt;
    while (marker[1] == 0xFF) {  // fill bytes
      if (!in.read(reinterpret_cast<char*>(&marker[1]), 1)) return std::nullopt;
    }
    const unsigned char type = marker[1];
    if (type == 0xD9 || type == 0xDA) return std::nullopt;         // end, or data before any frame
    if (type == 0x01 || (type >= 0xD0 && type <= 0xD7)) continue;  // no length
    if (!in.read(reinterpret_cast<char*>(marker), 2)) return std::nullopt;
    const unsigned length = be16(marker);
    // The length counts its own two bytes, so a smaller one would wrap round in the subtraction
    // below. A length of 16 skips 14 bytes.
    if (length < 2) return std::nullopt;
    const bool frame = type >= 0xC0 && type <= 0xCF && type != 0xC4 && type != 0xC8 && type != 0xCC;
    if (frame) {
      unsigned char sof[5];
      if (length < 7 || !in.read(reinterpret_cast<char*>(sof), 5)) return std::nullopt;
      // After one byte of precision comes the height, then the width: 08 01 E0 02 80 is 640 wide
      // and 480 high.
      return make(be16(&sof[3]), be16(&sof[1]));
    }
    in.seekg(length - 2, std::ios::cur);
  }
  return std::nullopt;
}

}  // namespace

std::optional<DeclaredSize> declaredPictureSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Bytes head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  const auto got = static_cast<std::size_t>(in.gcount());
  if (got >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return jpeg(in);
  if (auto size = png(head, got)) return size;
  return gif(head, got);
}

bool saneSize(const DeclaredSize& size) {
  // Both limits matter: 8192 x 2048 just meets the pixel count, while 8192 x 8192 keeps to the
  // sides but has four times too many pixels.
  return size.width > 0 && size.height > 0 && size.width <= kMaxPictureSide &&
         size.height <= kMaxPictureSide &&
         static_cast<long long>(size.width) * size.height <= kMaxPicturePixels;
}

std::optional<DeclaredSize> checkedPictureSize(const std::string& path) {
  const auto size = declaredPictureSize(path);
  if (!size || !saneSize(*size)) return std::nullopt;
  return size;
}

}  // namespace vt
