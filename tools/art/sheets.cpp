/*
 * Builds the specs of the sprite sheets: the 1x size of each, its frames, their places and the
 * functions that draw them. Nothing is painted here; renderSheet calls the drawing functions
 * later, once per scale, with a box in 1x units. Small helpers make single frames, then pinGrid or
 * explicit pins place them, and frames without a pin are left to the packer. Drawing functions
 * that need the font hold a reference to it, so the font passed to spriteSheets must outlive the
 * specs it returns.
 */
#include "sheets.h"

#include <string>

#include "figure.h"
#include "icons.h"
#include "instruction_art.h"
#include "palette.h"
#include "tiles.h"

namespace vt::art {

namespace {

using namespace palette;

// The sheet sizes below are literals that must agree with this: six columns need 2 + 6 * 50 = 302
// units, the width of the yellow sheet.
constexpr int kTile = 48;
constexpr int kStep = kTile + 2;  // a tile and the gap after it

// Points of each letter, as the game scores them.
constexpr int kLetterValues[26] = {1, 3, 4, 2, 1, 4, 2, 3, 1, 8, 5, 1, 3,
                                   1, 1, 3, 9, 1, 1, 1, 1, 4, 4, 8, 4, 9};

// Leaves source4, sourceOffset, pin and sameAs empty, so the drawing gets the whole rectangle and
// the packer chooses the place unless the caller sets a pin afterwards.
FrameSpec frame(std::string name, Size size, DrawFn draw) {
  FrameSpec f;
  f.name = std::move(name);
  f.size = size;
  f.draw = std::move(draw);
  return f;
}

FrameSpec tile(std::string name, DrawFn draw) {
  return frame(std::move(name), {kTile, kTile}, std::move(draw));
}

// source4 is in quarter units: {107, 89} makes renderSheet pass a box of 26.75 by 22.25 to the
// drawing. The zero offset keeps that box at the rectangle's top-left corner, so the spare strip
// lies at the right and bottom.
FrameSpec trimmed(FrameSpec f, Size source4) {
  f.source4 = source4;
  f.sourceOffset = Point{0, 0};
  return f;
}

// Pins frames first..last to a grid of kTile cells from the sheet's top-left corner.
void pinGrid(std::vector<FrameSpec>& frames, size_t first, size_t last, int columns) {
  // `last` is included, so callers pass size() - 1 and need at least one frame: the unsigned
  // subtraction would wrap on an empty list.
  for (size_t i = first; i <= last; ++i) {
    const int n = int(i - first);
    // Cells fill row by row: with 6 columns, n = 7 falls in column 1 of row 1, at (52, 52).
    frames[i].pin = Point{2 + kStep * (n % columns), 2 + kStep * (n / columns)};
  }
}

// A tile-coloured marker: the tile with an icon on it.
DrawFn onTile(TileColour colour, std::function<void(const Pen&, double, double)> icon) {
  // Both are captured by value because the returned function runs after this call has ended. The
  // base goes first, since later paint covers it.
  return [colour, icon](const Pen& pen, double w, double h) {
    drawTileBase(pen, w, h, colour);
    icon(pen, w, h);
  };
}

SheetSpec greenLetterTiles(const OutlineFont& font) {
  SheetSpec s{"green_letter_tiles", {328, 252}, {}, sheetFactors()};
  auto& f = s.frames;
  f.push_back(frame("GB_FORWARD_ONLY", {24, 26}, [](const Pen& pen, double w, double h) {
    // The half-transparent copy goes first and slightly to the lower right, so that only its edge
    // shows as a shadow beneath the white arrow.
    arrowRight(pen.with(Affine::translate(0.6, 0.8)), w / 2, h / 2, w, kOutline.withAlpha(0.5));
    arrowRight(pen, w / 2, h / 2, w, kWhite);
  }));
  for (int i = 0; i < 26; ++i) {
    const std::string letter(1, char('A' + i));
    // The loop index picks both the letter and its points: 16 gives Q and 9. letter and i are
    // copied because they end with the loop, while font is only referred to.
    f.push_back(tile("G_" + letter, [letter, i, &font](const Pen& pen, double w, double h) {
      drawLetterTile(pen, w, h, TileColour::Green, letter, kLetterValues[i], font);
    }));
  }
  f.push_back(tile("facebook", [](const Pen& pen, double w, double h) {
    buttonFace(pen, w, h, kBackBlue);
    shareNodes(pen, w / 2, h * 0.46, w * 0.72, kWhite);
  }));
  f.push_back(tile("hint", onTile(TileColour::Green, [](const Pen& pen, double w, double h) {
                     lightBulb(pen, w / 2, h * 0.5, w * 0.7);
                   })));
  f.push_back(tile("message", onTile(TileColour::Green, [](const Pen& pen, double w, double h) {
                     envelope(pen, w / 2, h * 0.46, w * 0.78);
                   })));
  f.push_back(tile("review", onTile(TileColour::Green, [](const Pen& pen, double w, double h) {
                     goldStar(pen, w / 2, h * 0.34, w * 0.42);
                     goldStar(pen, w * 0.27, h * 0.62, w * 0.3);
                     goldStar(pen, w * 0.73, h * 0.62, w * 0.3);
                   })));
  // The arrow takes a seventh column at x = 302; with its width of 24 and a margin of 2 that makes
  // the sheet's 328.
  f[0].pin = Point{2 + kStep * 6, 2};
  // The bounds rely on the order of the push_backs: 0 is the arrow, 1 to 26 the letters, 27 to 30
  // the icon tiles. A tile added at the end must raise the upper bound.
  pinGrid(f, 1, 30, 6);
  return s;
}

SheetSpec yellowLetterTiles(const OutlineFont& font) {
  SheetSpec s{"yellow_letter_tiles", {302, 252}, {}, sheetFactors()};
  auto& f = s.frames;
  for (int i = 0; i < 26; ++i) {
    const std::string letter(1, char('A' + i));
    f.push_back(tile("Y_" + letter, [letter, i, &font](const Pen& pen, double w, double h) {
      drawLetterTile(pen, w, h, TileColour::Yellow, letter, kLetterValues[i], font);
    }));
  }
  f.push_back(tile("Y_black", [](const Pen& pen, double w, double h) {
    drawTileBase(pen, w, h, TileColour::Black);
  }));
  f.push_back(tile("Y_eye", onTile(TileColour::Yellow, [](const Pen& pen, double w, double h) {
                     eye(pen, w / 2, h * 0.46, w * 0.78);
                   })));
  f.push_back(tile("Y_question", [&font](const Pen& pen, double w, double h) {
    drawLetterTile(pen, w, h, TileColour::Yellow, "?", 0, font);
  }));
  pinGrid(f, 0, f.size() - 1, 6);
  return s;
}

SheetSpec gridSquares(const OutlineFont& font) {
  SheetSpec s{"grid_squares", {402, 102}, {}, sheetFactors()};
  struct Square {
    const char* name;
    SquareKind kind;
    Bonus bonus;
  };
  const Square squares[] = {
      {"GS_DL", SquareKind::Plain, Bonus::DL},       {"GS_DW", SquareKind::Plain, Bonus::DW},
      {"GS_EMPTY", SquareKind::Plain, Bonus::None},  {"GS_END", SquareKind::End, Bonus::None},
      {"GS_END_DL", SquareKind::End, Bonus::DL},     {"GS_END_DW", SquareKind::End, Bonus::DW},
      {"GS_END_TL", SquareKind::End, Bonus::TL},     {"GS_END_TW", SquareKind::End, Bonus::TW},
      {"GS_START", SquareKind::Start, Bonus::None},  {"GS_START_DL", SquareKind::Start, Bonus::DL},
      {"GS_START_DW", SquareKind::Start, Bonus::DW}, {"GS_START_TL", SquareKind::Start, Bonus::TL},
      {"GS_START_TW", SquareKind::Start, Bonus::TW}, {"GS_TL", SquareKind::Plain, Bonus::TL},
      {"GS_TW", SquareKind::Plain, Bonus::TW},       {"GS_VOID", SquareKind::Void, Bonus::None},
  };
  // The table order becomes the descriptor order. sq is copied into the drawing function because
  // the table is gone once gridSquares returns.
  for (const Square& sq : squares) {
    s.frames.push_back(tile(sq.name, [sq, &font](const Pen& pen, double w, double h) {
      drawSquare(pen, w, h, sq.kind, sq.bonus, font);
    }));
  }
  pinGrid(s.frames, 0, s.frames.size() - 1, 8);
  return s;
}

SheetSpec onScreen(const OutlineFont& font) {
  SheetSpec s{"on_screen", {508, 178}, {}, sheetFactors()};
  auto& f = s.frames;
  const Color shadow = kDarkBlue.withAlpha(0.6);
  // Wraps an icon so that it is drawn twice, first as a shadow shifted by 3% of the width and 5%
  // of the height, then in white over it. This is why these icons take their colour as an
  // argument.
  auto shaded = [shadow](auto icon) {
    return [icon, shadow](const Pen& pen, double w, double h) {
      icon(pen.with(Affine::translate(w * 0.03, h * 0.05)), w, h, shadow);
      icon(pen, w, h, kWhite);
    };
  };
  f.push_back(tile("B_BACK", [](const Pen& pen, double w, double h) {
    buttonFace(pen, w, h, kMenuHead);
    arrowLeft(pen, w / 2, h * 0.46, w * 0.66, kWhite);
  }));
  f.push_back(tile("B_HOME", [](const Pen& pen, double w, double h) {
    buttonFace(pen, w, h, kMenuHead);
    house(pen, w / 2, h * 0.46, w * 0.66, kWhite);
  }));
  f.push_back(tile("GB_BACK", [](const Pen& pen, double w, double h) {
    buttonFace(pen, w, h, kLightRackGreen.lighter(0.15));
    arrowLeft(pen, w / 2, h * 0.46, w * 0.66, kWhite);
  }));
  f.push_back(tile("GB_RETURN", [](const Pen& pen, double w, double h) {
    buttonFace(pen, w, h, kLightRackGreen.lighter(0.15));
    returnArrow(pen, w / 2, h * 0.46, w * 0.66, kWhite);
  }));
  f.push_back(trimmed(frame("GB_BACK_ONLY", {28, 24},
                            shaded([](const Pen& pen, double w, double h, const Color& c) {
                              exitArrow(pen, w / 2, h / 2, std::min(w, h) * 1.05, c);
                            })),
                      {107, 89}));
  f.push_back(trimmed(frame("GB_RETURN_ONLY", {28, 24},
                            shaded([](const Pen& pen, double w, double h, const Color& c) {
                              recallArrow(pen, w / 2, h / 2, std::min(w, h) * 1.0, c);
                            })),
                      {107, 89}));
  f.push_back(trimmed(
      frame("GB_MIX_ONLY", {28, 24}, shaded([](const Pen& pen, double w, double h, const Color& c) {
              shuffleArrows(pen, w / 2, h / 2, std::min(w, h) * 1.1, c);
            })),
      {107, 89}));
  f.push_back(tile("STOP", [&font](const Pen& pen, double w, double h) {
    stopSign(pen, w / 2, h / 2, w * 0.92, font);
  }));
  f.push_back(tile("Y_COMP", onTile(TileColour::Yellow, [](const Pen& pen, double w, double h) {
                     checkMark(pen.with(Affine::translate(0.5, 0.8)), w / 2, h * 0.46, w * 0.78,
                               kOutline.withAlpha(0.5));
                     checkMark(pen, w / 2, h * 0.46, w * 0.78, kCheckGreen);
                   })));
  f.push_back(tile("Y_GS", onTile(TileColour::Yellow, [](const Pen& pen, double w, double h) {
                     goldStar(pen, w / 2, h * 0.46, w * 0.76);
                   })));
  f.push_back(tile("Y_LEFT1", onTile(TileColour::Yellow, [](const Pen& pen, double w, double h) {
                     arrowLeft(pen, w / 2, h * 0.46, w * 0.7, kYellowInk);
                   })));
  f.push_back(tile("Y_LEFT2", onTile(TileColour::Yellow, [](const Pen& pen, double w, double h) {
                     // Moved left of the middle to make room for the bar, which spans 0.72 to 0.80
                     // of the width. The bar runs from 0.26 to 0.66 of the height, so its middle
                     // is at 0.46 like the arrow's.
                     arrowLeft(pen, w * 0.42, h * 0.46, w * 0.7, kYellowInk);
                     pen.fill(rect(w * 0.72, h * 0.26, w * 0.08, h * 0.4), kYellowInk);
                   })));
  f.push_back(tile("Y_LOCK", onTile(TileColour::Yellow, [](const Pen& pen, double w, double h) {
                     padlock(pen, w / 2, h * 0.44, w * 0.78, kOutline, hex("#8a8a8a"));
                   })));
  f.push_back(tile("Y_MT", onTile(TileColour::Yellow, [](const Pen& pen, double w, double h) {
                     moveTarget(pen, w * 0.47, h * 0.5, w * 0.62);
                   })));
  f.push_back(tile("Y_blank", [](const Pen& pen, double w, double h) {
    drawTileBase(pen, w, h, TileColour::Yellow);
  }));
  // The journeys' pictures: bars as hard as the journey.
  const char* levels[6] = {"easy", "medium", "hard", "harder", "expert", "master"};
  for (int i = 0; i < 6; ++i) {
    f.push_back(tile(levels[i], [i](const Pen& pen, double w, double h) {
      difficultyBars(pen, w / 2, h / 2, w * 0.9, i + 1);
    }));
  }
  f.push_back(frame("exit_icon", {38, 36}, [](const Pen& pen, double w, double h) {
    // r is 36 / 2 - 1 = 17. The spare unit makes room for the shadow, which ends at 18 + 0.6 + 17
    // = 35.6, just inside the 36 units where the frame is clipped.
    const double r = std::min(w, h) / 2 - 1;
    pen.fill(circle(w / 2, h / 2 + 0.6, r), kDarkBlue.withAlpha(0.5));
    pen.fill(circle(w / 2, h / 2, r), kWhite);
    pen.fill(circle(w / 2, h / 2, r - 2.5), kMenuHead);
    cross(pen, w / 2, h / 2, r * 1.1, r * 0.3, kWhite);
  }));
  for (int i = 0; i < 3; ++i) {
    f.push_back(tile("left" + std::to_string(i + 1), [i](const Pen& pen, double w, double h) {
      // The arrow slides left and brightens through the three frames.
      const double x = w * (0.58 - 0.08 * i);
      const Color c = kTileYellow.mix(kWhite, 0.2 * i);
      arrowLeft(pen.with(Affine::translate(1, 1.5)), x, h / 2, w * 0.8, kOutline.withAlpha(0.45));
      // This larger arrow stays visible as a rim round the smaller one painted next.
      arrowLeft(pen, x, h / 2, w * 0.8, kYellowRim);
      arrowLeft(pen, x + w * 0.02, h / 2, w * 0.66, c);
    }));
  }
  f.push_back(tile("tutorial", onTile(TileColour::Yellow, [](const Pen& pen, double w, double h) {
                     openBook(pen, w / 2, h * 0.44, w * 0.8);
                   })));
  // Rows of tile-size pictures, the exit icon in the last place of the second, the action bar
  // icons below.
  std::vector<size_t> tiles;
  for (size_t i = 0; i < f.size(); ++i) {
    // Leaves out the action bar icons (28 wide) and the exit icon (38 wide). A new frame of tile
    // width joins the rows by itself; one of another width needs its own pin or goes to the
    // packer.
    if (f[i].size.width == kTile) tiles.push_back(i);
  }
  for (size_t n = 0; n < tiles.size(); ++n) {
    // left2 is tile number 19 and so moves on to slot 20, at (2, 102). Three rows have room for 29
    // tiles besides the exit icon; a thirtieth would land at y = 152, on top of GB_MIX_ONLY.
    const size_t slot = n < 19 ? n : n + 1;  // the exit icon keeps slot 19
    f[tiles[n]].pin = Point{2 + kStep * int(slot % 10), 2 + kStep * int(slot / 10)};
  }
  for (size_t i = 0; i < f.size(); ++i) {
    if (f[i].name == "exit_icon") f[i].pin = Point{2 + kStep * 9, 2 + kStep};
  }
  // These indices follow the order of the push_backs, so a frame inserted before GB_MIX_ONLY
  // shifts them. y = 152 is the first row below the tiles, 2 + 3 * 50, and 152 + 24 + 2 gives the
  // sheet height of 178.
  f[6].pin = Point{2, 152};   // GB_MIX_ONLY
  f[4].pin = Point{32, 152};  // GB_BACK_ONLY
  f[5].pin = Point{62, 152};  // GB_RETURN_ONLY
  return s;
}

// Each side gives twelve frames, in the order fvt, wr, ws, vt, and seven tile-size frames follow.
// Only 40_left_vt1 is pinned.
SheetSpec vtMan() {
  SheetSpec s{"vt_man", {338, 510}, {}, sheetFactors()};
  auto& f = s.frames;
  for (bool left : {true, false}) {
    const std::string side = left ? "left" : "right";
    const int widths[3] = {60, 54, 48};
    for (int k = 1; k <= 3; ++k) {
      f.push_back(frame("40_" + side + "_fvt" + std::to_string(k), {widths[k - 1], 96},
                        [left, k](const Pen& pen, double w, double h) {
                          figureFrame(pen, w, h - 0.5, left, fallPose(k));
                        }));
    }
    const Size rockets[3] = {{60, 108}, {66, 114}, {72, 120}};
    for (int k = 1; k <= 3; ++k) {
      f.push_back(frame(
          "40_" + side + "_wr" + std::to_string(k), rockets[k - 1],
          [left, k](const Pen& pen, double w, double h) { rocketFrame(pen, w, h, left, k); }));
    }
    const int strolls[3] = {60, 48, 36};
    for (int k = 1; k <= 3; ++k) {
      f.push_back(frame("40_" + side + "_ws" + std::to_string(k), {strolls[k - 1], 96},
                        [left, k](const Pen& pen, double w, double h) {
                          figureFrame(pen, w, h - 0.5, left, strollPose(k));
                        }));
    }
    // In quarter units, each half a unit short of its rectangle: 238 / 4 = 59.5 of 60 and 382 / 4
    // = 95.5 of 96. The drawing takes off another 0.5 and so passes a height of 95.
    const Size walk4[3] = {{238, 382}, {214, 382}, {190, 382}};
    for (int k = 1; k <= 3; ++k) {
      f.push_back(trimmed(frame("40_" + side + "_vt" + std::to_string(k), {widths[k - 1], 96},
                                [left, k](const Pen& pen, double w, double h) {
                                  figureFrame(pen, w, h - 0.5, left, walkPose(k));
                                }),
                          walk4[k - 1]));
    }
  }
  for (int k = 1; k <= 3; ++k) {
    f.push_back(tile("40_vtl" + std::to_string(k), [k](const Pen& pen, double w, double h) {
      figureFrame(pen, w, h - 0.5, true, walkPose(k), 0.49);
    }));
  }
  for (int k = 1; k <= 3; ++k) {
    f.push_back(tile("40_vtr" + std::to_string(k), [k](const Pen& pen, double w, double h) {
      figureFrame(pen, w, h - 0.5, false, walkPose(k), 0.49);
    }));
  }
  f.push_back(tile("40_vtr3b", [](const Pen& pen, double w, double h) {
    figureFrame(pen, w, h - 0.5, false, wavePose(), 0.49);
  }));
  // Found by name, so the pin follows its frame when others are added or reordered.
  for (FrameSpec& fr : f) {
    if (fr.name == "40_left_vt1") fr.pin = Point{268, 2};
  }
  return s;
}

SheetSpec vtManExtra() {
  SheetSpec s{"vt_man_extra", {198, 440}, {}, sheetFactors()};
  for (bool left : {true, false}) {
    for (int k = 1; k <= 3; ++k) {
      FrameSpec f = frame(
          std::string("40_") + (left ? "left" : "right") + "_wp" + std::to_string(k), {96, 144},
          [left, k](const Pen& pen, double w, double h) { parachuteFrame(pen, w, h, left, k); });
      // Taken before the push, so it is the new frame's index: the first right-hand frame has n =
      // 3 and goes to column 1 of row 1, at (100, 148).
      const int n = int(s.frames.size());
      f.pin = Point{2 + 98 * (n % 2), 2 + 146 * (n / 2)};
      s.frames.push_back(std::move(f));
    }
  }
  return s;
}

SheetSpec instructions(const OutlineFont& font) {
  SheetSpec s{"instructions", {326, 512}, {}, sheetFactors()};
  using Fn = void (*)(const Pen&, double, double, const OutlineFont&);
  // A row whose draw is null describes a frame that shares the rectangle of Inst_2_1_gst; its own
  // `at` is then not used.
  struct Picture {
    const char* name;
    Size size;
    Point at;
    Fn draw;
  };
  const Picture pictures[] = {
      {"Inst_1_0_redToBlue", {78, 78}, {2, 128}, instRedToBlue},
      {"Inst_1_1_alreadyYellow", {78, 78}, {82, 128}, instAlreadyYellow},
      {"Inst_1_1_multipleRedBlue", {78, 78}, {162, 128}, instMultipleRedBlue},
      {"Inst_1_3_bet", {152, 114}, {2, 394}, instBet},
      {"Inst_1_4_DLDWTLTW", {140, 40}, {168, 2}, instBonusSquares},
      {"Inst_1_5_black", {78, 78}, {242, 128}, instBlack},
      {"Inst_1_6_greenMe", {78, 78}, {2, 208}, instGreenMe},
      {"Inst_1_6_team", {78, 78}, {82, 208}, instTeam},
      {"Inst_1_7_mt", {140, 40}, {168, 44}, instMoveTarget},
      {"Inst_2_1_gs ", {140, 40}, {168, 86}, nullptr},
      {"Inst_2_1_gst", {140, 40}, {168, 86}, instGoldStar},
      {"Inst_2_1_stats", {78, 104}, {2, 288}, instStats},
      {"Inst_2_3_levelGames", {78, 104}, {82, 288}, instLevelGames},
      {"Inst_2_3_singleGames", {78, 104}, {162, 288}, instSingleGames},
      {"Inst_2_4_lockedLevels", {78, 104}, {242, 288}, instLockedLevels},
      {"Inst_2_5_journeyIcons", {160, 80}, {162, 394}, instJourneyIcons},
      {"Inst_3_1_hint", {78, 78}, {162, 208}, instHint},
      {"Inst_3_1_sol", {78, 78}, {242, 208}, instSolution},
  };
  for (const Picture& p : pictures) {
    FrameSpec f;
    f.name = p.name;
    f.size = p.size;
    if (p.draw) {
      f.pin = p.at;
      // The pointer is copied out so that the drawing function holds no reference into the local
      // table.
      const Fn draw = p.draw;
      f.draw = [draw, &font](const Pen& pen, double w, double h) { draw(pen, w, h, font); };
    } else {
      // With sameAs set and no drawing, renderSheet skips this frame, so the shared picture is
      // painted once.
      f.sameAs = "Inst_2_1_gst";
    }
    s.frames.push_back(std::move(f));
  }
  FrameSpec l =
      trimmed(frame("logo", {164, 124},
                    [&font](const Pen& pen, double w, double h) { logo(pen, w, h, font); }),
              {655, 490});
  l.pin = Point{2, 2};
  s.frames.push_back(std::move(l));
  return s;
}

}  // namespace

// At 1.5 only even lengths stay whole pixels: a tile of 48 becomes 72 and its step of 50 becomes
// 75.
std::vector<double> sheetFactors() {
  return {1, 1.5, 2, 3, 4};
}

// oneDescriptor stays false in all of these, so writeSheet writes a descriptor beside the picture
// at every scale.
std::vector<SheetSpec> spriteSheets(const OutlineFont& bold) {
  return {greenLetterTiles(bold), gridSquares(bold), instructions(bold),
          onScreen(bold),         vtMan(),           vtManExtra(),
          yellowLetterTiles(bold)};
}

}  // namespace vt::art
