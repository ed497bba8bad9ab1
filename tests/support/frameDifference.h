#pragma once
// How far apart two drawn frames are.

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace vt::test {

// The largest difference of any colour channel between two frames of one size.
inline int largestDifference(SDL_Surface& a, SDL_Surface& b) {
  int most = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* rowA = reinterpret_cast<const Uint8*>(a.pixels) + y * a.pitch;
    const auto* rowB = reinterpret_cast<const Uint8*>(b.pixels) + y * b.pitch;
    for (int i = 0; i < a.w * 4; ++i) most = std::max(most, std::abs(rowA[i] - rowB[i]));
  }
  return most;
}

}  // namespace vt::test
