/*
 * Paints a chart into an in-memory RGB buffer and saves it as a PNG in one call at the end. Later
 * shapes cover earlier ones, so the order is grid, separators, axes, then dots. Two local
 * functions turn a game's index and its difficulty into pixel positions.
 */
#include "difficultyPlot.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/fatal.h"

#include <stb/stb_image_write.h>

namespace vt::catalogue {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 300;
constexpr int kMargin = 12;
using Colour = std::array<std::uint8_t, 3>;
constexpr Colour kJourneyColours[] = {{120, 120, 120}, {60, 160, 60},  {40, 110, 200},
                                      {200, 90, 40},   {150, 60, 170}, {0, 150, 150},
                                      {200, 40, 90},   {120, 100, 20}};

struct Canvas {
  std::vector<std::uint8_t> rgb = std::vector<std::uint8_t>(kWidth * kHeight * 3, 255);
  void dot(int x, int y, Colour c) {
    // Points off the canvas are dropped, which keeps the write inside the buffer.
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    std::copy(c.begin(), c.end(), rgb.begin() + (y * kWidth + x) * 3);
  }
  // Both corners are included, so equal x0 and x1 give a line one pixel wide.
  void rect(int x0, int y0, int x1, int y1, Colour c) {
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) dot(x, y, c);
    }
  }
};

}  // namespace

void writeDifficultyPlot(const std::vector<PlottedGame>& games, const std::filesystem::path& png) {
  if (games.empty()) return;
  Canvas canvas;
  int top = 0;
  for (const PlottedGame& g : games) top = std::max(top, g.difficulty);
  // Rounds up to a multiple of 20 strictly above the highest value: 45 and 40 both give 60, and
  // all zeros give 20, so yOf never divides by zero.
  top = (top / 20 + 1) * 20;
  const int plotWidth = kWidth - 2 * kMargin;
  const int plotHeight = kHeight - 2 * kMargin;
  const auto xOf = [&](std::size_t i) {
    // Centres each game in an equal slice of the width: 3 games land at x = 128, 360 and 592.
    return kMargin + static_cast<int>((i * 2 + 1) * plotWidth / (games.size() * 2));
  };
  const auto yOf = [&](int d) { return kHeight - kMargin - d * plotHeight / top; };
  for (int d = 0; d <= top; d += 20) {
    canvas.rect(kMargin, yOf(d), kWidth - kMargin, yOf(d), {225, 225, 225});
  }
  for (std::size_t i = 1; i < games.size(); ++i) {
    const int x = (xOf(i - 1) + xOf(i)) / 2;
    // The journey is tested first, since the level number changes at a journey's border too.
    if (games[i].journey != games[i - 1].journey) {
      canvas.rect(x - 1, kMargin, x + 1, kHeight - kMargin, {90, 90, 90});
    } else if (games[i].level != games[i - 1].level) {
      canvas.rect(x, kMargin, x, kHeight - kMargin, {190, 190, 190});
    }
  }
  canvas.rect(kMargin, kHeight - kMargin, kWidth - kMargin, kHeight - kMargin, {0, 0, 0});
  canvas.rect(kMargin, kMargin, kMargin, kHeight - kMargin, {0, 0, 0});
  constexpr auto kColours = std::size(kJourneyColours);
  for (std::size_t i = 0; i < games.size(); ++i) {
    const int x = xOf(i);
    const int y = yOf(games[i].difficulty);
    // The ninth journey, index 8, takes the first colour again.
    canvas.rect(x - 2, y - 2, x + 2, y + 2,
                kJourneyColours[static_cast<std::size_t>(games[i].journey) % kColours]);
  }
  if (stbi_write_png(png.c_str(), kWidth, kHeight, 3, canvas.rgb.data(), kWidth * 3) == 0) {
    fatal("Cannot write " + png.string());
  }
}

}  // namespace vt::catalogue
