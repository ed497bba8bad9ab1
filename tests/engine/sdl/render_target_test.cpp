/*
 * Draws a red box on black with no display, captures the frame and sends it through a PNG file,
 * checking the same two pixels before and after. The steps depend on each other: draw, present,
 * capture, save, load. The second test takes the failing paths, where a missing file or folder
 * gives an empty or false result.
 */
#include "engine/sdl/render_target.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/sdl/png_file.h"
#include "engine/sdl/video_session.h"

namespace vt::sdl {
namespace {

Uint32 pixelAt(SDL_Surface& surface, int x, int y) {
  // The pitch counts bytes, padding included, so the row is found on a byte pointer and cast to
  // 32-bit pixels only afterwards.
  const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
  return reinterpret_cast<const Uint32*>(row)[x];
}

TEST(RenderTarget, OffscreenFrameIsDrawnWithoutADisplayAndSurvivesAPngRoundTrip) {
  const VideoSession session;
  EXPECT_FALSE(session.hasDisplay());  // the suite runs with SDL_VIDEODRIVER=dummy
  RenderTarget target = RenderTarget::offscreen(64, 48);
  EXPECT_TRUE(target.isOffscreen());
  EXPECT_EQ(target.pixelWidth(), 64);
  EXPECT_EQ(target.pixelHeight(), 48);

  SDL_Renderer* renderer = target.renderer();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255);
  const SDL_Rect box{10, 10, 20, 20};
  SDL_RenderFillRect(renderer, &box);
  target.present();

  SurfacePtr shot = target.capture();
  ASSERT_TRUE(shot);
  // The box spans 10 to 29 both ways, so x 15 is red and x 40 is background.
  EXPECT_EQ(pixelAt(*shot, 15, 15), 0xFFFF0000u);
  EXPECT_EQ(pixelAt(*shot, 40, 15), 0xFF000000u);

  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("vt_render_target_" + std::to_string(getpid()) + ".png");
  ASSERT_TRUE(savePng(*shot, file.string()));
  SurfacePtr loaded = loadPicture(file.string());
  std::filesystem::remove(file);
  ASSERT_TRUE(loaded);
  // pixelAt reads raw 32-bit values, so the loaded picture is brought to ARGB first.
  SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  EXPECT_EQ(pixelAt(*argb, 15, 15), 0xFFFF0000u);
  EXPECT_EQ(pixelAt(*argb, 40, 15), 0xFF000000u);
}

TEST(PngFile, MissingOrUnwritablePathsGiveNothing) {
  const VideoSession session;
  EXPECT_FALSE(loadPicture("/nonexistent/picture.png"));
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
  EXPECT_FALSE(savePng(*surface, "/nonexistent/folder/shot.png"));
}

}  // namespace
}  // namespace vt::sdl
