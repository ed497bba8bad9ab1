// The shipped artwork as a player meets it, drawn offscreen by the SDL backend at phone scales and
// saved as PNG for review (in the system's temporary folder, vt_review/art_*.png): the title, an
// instruction page and the instruction browser's top scene, a percentage in the medium font, the
// board squares on the board's back, a framed button's corner and the fairy dust. A few pixels are
// checked so that a broken frame fails.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/particle_kit.h"
#include "graphics/_subMenuItem.h"
#include "menus/instructionBrowser.h"
#include "support/renderedWorld.h"

namespace vt {
namespace {

struct Blank : Scene {};

// The game's world drawn at `scale` device pixels per content unit.
struct ArtWorld : test::RenderedWorld {
  explicit ArtWorld(double scale)
      : RenderedWorld(static_cast<int>(320 * scale), static_cast<int>(426 * scale)), scale(scale) {
    engine.scenes().add("screen", [] { return std::make_unique<Blank>(); });
    engine.scenes().go("screen");
    engine.advance(1);
  }

  Group& view() { return *engine.scenes().view("screen"); }

  Rect& backdrop(Color colour) {
    Rect& back = view().add<Rect>(340, 446);
    back.x = 160;
    back.y = 213;
    back.fill = {colour.r, colour.g, colour.b, 1};
    return back;
  }

  // Draws the frame and saves the part of it from content point (x, y), w x h, enlarged by a
  // whole `zoom` (nearest pixel) so that single pixels can be judged.
  void save(const std::string& name, double x = 0, double y = 0, double w = 320, double h = 426,
            int zoom = 1) {
    engine.render();
    sdl::SurfacePtr shot = host.capture();
    const SDL_Rect part{static_cast<int>(x * scale), static_cast<int>(y * scale),
                        static_cast<int>(w * scale), static_cast<int>(h * scale)};
    sdl::SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, part.w * zoom, part.h * zoom, 32,
                                                       SDL_PIXELFORMAT_ARGB8888));
    SDL_SetSurfaceBlendMode(shot.get(), SDL_BLENDMODE_NONE);
    SDL_Rect target{0, 0, part.w * zoom, part.h * zoom};
    SDL_BlitScaled(shot.get(), &part, out.get(), &target);
    test::saveReview(*out, "vt_review", "art_" + name);
    argb.reset(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }

  // The pixel at a content point of the last saved frame.
  Uint32 at(double x, double y) const { return test::pixelAt(*argb, x, y, scale) & 0xFFFFFF; }

  double scale;
  sdl::SurfacePtr argb;
};

Uint32 rgb(Color c) {
  const auto byte = [](double v) { return static_cast<Uint32>(v * 255 + 0.5); };
  return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

TEST(RenderedArt, TitleAndPercentage) {
  for (const double scale : {1.0, 2.0}) {
    ArtWorld w(scale);
    w.backdrop(constants::COLORS.BACK_BLUE);
    Group& view = w.view();
    auto title = w.text.largeMenuText("VONTARO", 160, 60);
    view.insert(std::move(title));
    auto big = std::make_unique<BitmapText>(
        std::make_shared<const Charset>(w.fonts.TileFont->withScale(36.0 / 49)), "VONTARO");
    big->x = 160;
    big->y = 130;
    view.insert(std::move(big));
    for (const auto& [line, y] :
         std::vector<std::pair<const char*, double>>{{"(95%)", 200},
                                                     {"SCORING WORD", 230},
                                                     {"MOQW 1 I 10 (1)", 260},
                                                     {"GAME DETAILS: 3,4.", 290}}) {
      view.insert(w.text.mediumText(line, 160, y));
    }
    const std::string name = "title_" + std::to_string(static_cast<int>(scale)) + "x";
    w.save(name);
    w.save("percent_" + std::to_string(static_cast<int>(scale)) + "x", 110, 185, 100, 30,
           scale == 1 ? 8 : 4);
    EXPECT_EQ(w.at(3, 3), rgb(constants::COLORS.BACK_BLUE));
  }
}

TEST(RenderedArt, BoardSquaresOnTheBoardsBack) {
  ArtWorld w(2);
  w.backdrop(constants::COLORS.BACK_BLUE);
  Rect& board = w.view().add<Rect>(w.layout.LOCAL_GRID_W, w.layout.LOCAL_GRID_H);
  board.anchorX = board.anchorY = 0;
  board.x = w.layout.LOCAL_GRID_X;
  board.y = w.layout.LOCAL_GRID_Y;
  board.cornerRadius = 6;
  const Color dark = constants::COLORS.TILE_DARK;
  board.fill = {dark.r, dark.g, dark.b, 1};
  const std::vector<std::string> squares = {
      "GS_EMPTY",  "GS_DL",       "GS_DW",       "GS_TL",       "GS_TW",       "GS_START",
      "GS_END",    "GS_START_DL", "GS_START_DW", "GS_START_TL", "GS_START_TW", "GS_END_DL",
      "GS_END_DW", "GS_END_TL",   "GS_END_TW",   "GS_VOID"};
  for (std::size_t i = 0; i < squares.size() + 4; ++i) {
    const std::size_t col = i % 7, row = i / 7;
    const std::string name =
        i < squares.size()
            ? squares[i]
            : std::vector<std::string>{"G_A", "Y_A", "Y_GS", "Y_COMP"}[i - squares.size()];
    Image& square = w.gsi.getImage(name, w.layout.LOCAL_TILE_W, w.layout.LOCAL_TILE_H, w.view());
    square.x = w.layout.LOCAL_GRID_X + w.layout.LOCAL_GRID_EDGE_W / 2 + 1 +
               w.layout.LOCAL_TILE_W / 2 + static_cast<double>(col) * w.layout.LOCAL_GRIDSLOT_W;
    square.y = w.layout.LOCAL_GRID_Y + w.layout.LOCAL_GRID_EDGE_H / 2 + 2 +
               w.layout.LOCAL_TILE_H / 2 + static_cast<double>(row) * w.layout.LOCAL_GRIDSLOT_H;
  }
  w.save("board_squares", 20, 25, 280, 130);
  EXPECT_EQ(w.at(3, 3), rgb(constants::COLORS.BACK_BLUE));
}

TEST(RenderedArt, FramedButtonCornerAtThreeTimes) {
  ArtWorld w(3);
  w.backdrop(constants::COLORS.BACK_BLUE);
  w.view().insert(subMenuItem(
      w.ui, "PLAY", [] {}, 160, 200));
  w.view().insert(subMenuItem(
      w.ui, "SETTINGS", [] {}, 160, 260, MenuItemOptions{.SIZE = "MEDIUM"}));
  w.save("button_3x", 90, 170, 140, 110);
  w.save("button_corner_3x", 110, 180, 30, 24, 4);
  EXPECT_EQ(w.at(3, 3), rgb(constants::COLORS.BACK_BLUE));
}

// Opens the instruction page of entry `page` under entry `folder` of the top scene.
void openPage(ArtWorld& w, InstructionBrowser& browser, int folder, int page) {
  w.engine.scenes().add("menu", [] { return std::make_unique<Blank>(); });
  browser.openInstructions("menu");
  w.engine.advance(150);
  const auto tap = [&w](int entry) {
    const double y = 1.5 * w.layout.LOCAL_INSTRUCTION_HEADER +
                     entry * 5 * w.layout.LOCAL_INSTRUCTION_EXIT_SPACE_X;
    w.engine.input().touch(TouchPhase::Began, 30, y);
    w.engine.input().touch(TouchPhase::Ended, 30, y);
    w.engine.advance(300);
  };
  tap(folder);
  tap(page);
}

TEST(RenderedArt, InstructionPagesAtOneAndTwoTimes) {
  struct Page {
    int folder, page;
    std::string scene;
  };
  const std::vector<Page> pages = {
      {0, 0, "INFO_How to play_Start and end"}, {0, 1, "INFO_How to play_Joining on"},
      {0, 2, "INFO_How to play_Scoring"},       {0, 3, "INFO_How to play_Black squares"},
      {0, 4, "INFO_How to play_Green tiles"},   {0, 5, "INFO_How to play_Targets"},
      {1, 0, "INFO_Journeys_Journey list"},     {1, 1, "INFO_Journeys_Levels"},
      {1, 2, "INFO_Journeys_Game details"},     {2, 0, "INFO_Peeks and hints_Solutions"},
      {2, 1, "INFO_Peeks and hints_Hints"}};
  for (const double scale : {1.0, 2.0}) {
    const std::string suffix =
        std::string("_").append(std::to_string(static_cast<int>(scale))).append("x");
    for (const Page& p : pages) {
      ArtWorld w(scale);
      InstructionBrowser browser(w.ui);
      openPage(w, browser, p.folder, p.page);
      ASSERT_EQ(w.engine.scenes().current(), p.scene);
      w.save("page_" + std::to_string(p.folder + 1) + std::to_string(p.page + 1) + suffix);
      EXPECT_EQ(w.at(1, 420), rgb(constants::COLORS.BACK_BLUE));
    }
  }
}

TEST(RenderedInstructions, TopSceneAndAPage) {
  test::RenderedWorld w;
  w.engine.scenes().add("screen", [] { return std::make_unique<Blank>(); });
  w.engine.scenes().add("menu", [] { return std::make_unique<Blank>(); });
  w.engine.scenes().go("screen");
  w.engine.advance(1);
  InstructionBrowser browser(w.ui);
  browser.openInstructions("menu");
  w.engine.advance(150);
  ASSERT_EQ(w.engine.scenes().current(), "INFO");
  // Left of the entries, below the header band: the backdrop.
  EXPECT_EQ(w.renderAndSave("instructions_top", 3, 200), test::opaque(constants::COLORS.BACK_BLUE));

  // The first entry, then its first entry: a page.
  w.engine.input().touch(TouchPhase::Began, 30, 1.5 * w.layout.LOCAL_INSTRUCTION_HEADER);
  w.engine.input().touch(TouchPhase::Ended, 30, 1.5 * w.layout.LOCAL_INSTRUCTION_HEADER);
  w.engine.advance(300);
  w.engine.input().touch(TouchPhase::Began, 30, 1.5 * w.layout.LOCAL_INSTRUCTION_HEADER);
  w.engine.input().touch(TouchPhase::Ended, 30, 1.5 * w.layout.LOCAL_INSTRUCTION_HEADER);
  w.engine.advance(300);
  ASSERT_EQ(w.engine.scenes().current(), "INFO_How to play_Start and end");
  EXPECT_EQ(w.renderAndSave("instructions_page", 1, 420),
            test::opaque(constants::COLORS.BACK_BLUE));
}

}  // namespace
}  // namespace vt
