#pragma once
// The size a picture file declares in its header, read before anything is decoded, so that a
// small file claiming an enormous picture (shipped by mistake or downloaded) is refused before a
// decoder allocates for it. PNG, JPEG and GIF headers are understood; anything else is not a
// picture the game loads.

#include <optional>
#include <string>

namespace vt {

inline constexpr int kMaxPictureSide = 8192;
inline constexpr long long kMaxPicturePixels = 4096LL * 4096LL;

struct DeclaredSize {
  int width = 0;
  int height = 0;
  bool operator==(const DeclaredSize&) const = default;
};

// The declared size, or nothing when the file is missing, unreadable or not a known format.
std::optional<DeclaredSize> declaredPictureSize(const std::string& path);

// Within the sides and the pixel count that the game ever needs.
bool saneSize(const DeclaredSize& size);

// The declared size when it is sane; nothing when the file must not be decoded.
std::optional<DeclaredSize> checkedPictureSize(const std::string& path);

}  // namespace vt
