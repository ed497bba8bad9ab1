#pragma once

// Reading the shipped artwork for the content tests: descriptors as JSON, picture sizes from the
// PNG header.

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace vt::test {

inline std::string resourcePath(const std::string& relative) {
  return std::string(VT_SOURCE_RESOURCES) + "/" + relative;
}

inline nlohmann::json readJsonFile(const std::string& relative) {
  std::ifstream in(resourcePath(relative));
  if (!in) return nullptr;
  return nlohmann::json::parse(in, nullptr, false);
}

struct PictureSize {
  int width = 0;
  int height = 0;
  bool operator==(const PictureSize&) const = default;
};

// Width and height from a PNG file's signature and IHDR chunk; nothing when it is not a PNG.
inline std::optional<PictureSize> pngSize(const std::string& relative) {
  std::ifstream in(resourcePath(relative), std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i) {
    if (head[i] != signature[i]) return std::nullopt;
  }
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
  auto be32 = [&](int at) {
    return int(std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 |
               std::uint32_t(head[at + 2]) << 8 | std::uint32_t(head[at + 3]));
  };
  return PictureSize{be32(16), be32(20)};
}

}  // namespace vt::test
