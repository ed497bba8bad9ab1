// The tile word: a centred row of yellow tiles, one per letter.

#include "graphics/_subHeaderWord.h"

#include <gtest/gtest.h>

#include "engine/image.h"
#include "foundation/textUtils.h"
#include "graphicsWorld.h"
#include "support/expectFatal.h"

namespace vt {
namespace {

// The cast to a reference throws when the child is not an Image, so a word built of anything else
// fails here.
const Image& tile(const Group& word, std::size_t i) {
  return dynamic_cast<const Image&>(word.child(i));
}

TEST(TileWord, TilesRunLeftToRightCentredOnTheContentWidth) {
  test::GraphicsWorld w;
  const double tileW = w.layout.LOCAL_TILE_W;
  const auto two = subHeaderWord(w.ui, 12, toChar("OK"));
  ASSERT_EQ(two->numChildren(), 2u);
  // Two tiles of 34 span 68, so the row starts half of that left of the centre at 160, at 126; the
  // second tile then starts on the centre itself.
  EXPECT_DOUBLE_EQ(tile(*two, 0).x, 160 - 34);
  EXPECT_DOUBLE_EQ(tile(*two, 1).x, 160);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(tile(*two, i).anchorX, 0);
    EXPECT_DOUBLE_EQ(tile(*two, i).anchorY, 0);
    EXPECT_DOUBLE_EQ(tile(*two, i).y, 12);
    EXPECT_DOUBLE_EQ(tile(*two, i).width, tileW);
    EXPECT_DOUBLE_EQ(tile(*two, i).height, w.layout.LOCAL_TILE_H);
  }
  const auto half = subHeaderWord(w.ui, 0, toChar("ABC"), 0.5);
  EXPECT_DOUBLE_EQ(tile(*half, 0).x, 160 - 1.5 * tileW / 2);
  EXPECT_DOUBLE_EQ(tile(*half, 2).width, tileW / 2);
  // Ten tiles overrun the content width; the word is neither wrapped nor clipped.
  const auto ten = subHeaderWord(w.ui, 0, toChar("ABCDEFGHIJ"));
  EXPECT_EQ(ten->numChildren(), 10u);
  // Ten tiles of 34 span 340 and start at 160 - 170 = -10; nine span 306 and start at 7, so nine
  // is the longest word that fits.
  EXPECT_LT(tile(*ten, 0).x, 0);
  EXPECT_GE(tile(*subHeaderWord(w.ui, 0, toChar("ABCDEFGHI")), 0).x, 0);
}

TEST(TileWord, BlankHashAndLowerCaseLettersShowTheirTiles) {
  test::GraphicsWorld w;
  const auto word = subHeaderWord(w.ui, 0, toChar("a #"));
  const auto yellow = w.gsi.getImage("Y_A", 1, 1);
  // Only the source rectangles are compared, so the 1 x 1 size asked for here does not matter.
  EXPECT_EQ(tile(*word, 0).region().source, yellow->region().source);
  EXPECT_EQ(tile(*word, 1).region().source, w.gsi.getImage("Y_blank", 1, 1)->region().source);
  EXPECT_EQ(tile(*word, 2).region().source, w.gsi.getImage("Y_black", 1, 1)->region().source);
}

TEST(TileWord, ShortWordsAndCharactersWithoutATileStop) {
  test::GraphicsWorld w;
  VT_EXPECT_FATAL(subHeaderWord(w.ui, 0, {}), "No word!");
  // One letter is refused like none; two characters pass that check, and "A1" stops only when the
  // tile for its second character is looked up.
  VT_EXPECT_FATAL(subHeaderWord(w.ui, 0, toChar("A")), "No word!");
  VT_EXPECT_FATAL(subHeaderWord(w.ui, 0, toChar("A1")), "Image not found: Y_1");
}

}  // namespace
}  // namespace vt
