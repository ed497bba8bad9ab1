/*
 * Builds small trees of groups and shapes and checks their order, ownership, coordinates and
 * drawing. A parent owns what add creates and returns a plain reference to it, so a test that
 * outlives an object watches it through a Ref. Positions, scales and alpha combine from parent to
 * child, and drawTree carries them down into a flat DrawList.
 */
#include "engine/display.h"

#include <gtest/gtest.h>

#include "base/fatal.h"
#include "engine/shapes.h"

namespace vt {
namespace {

void expectPoint(Point actual, Point expected) {
  // The tolerance absorbs the rounding that sine and cosine leave in a rotated position.
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(DisplayTree, ChildrenDrawInOrderAndToFrontAndToBackReorderThem) {
  Group root;
  Rect& a = root.add<Rect>(1, 1);
  Rect& b = root.add<Rect>(1, 1);
  Rect& c = root.add<Rect>(1, 1);
  EXPECT_EQ(root.indexOf(c), 2u);
  // From a, b, c this gives b, c, a; c.toBack() then gives c, b, a.
  a.toFront();
  EXPECT_EQ(&root.child(2), &a);
  c.toBack();
  EXPECT_EQ(&root.child(0), &c);
  EXPECT_EQ(&root.child(1), &b);
}

TEST(DisplayTree, RemovingAnObjectDestroysItAndItsChildrenAndEmptiesTheirRefs) {
  Group root;
  Group& group = root.add<Group>();
  Rect& inner = group.add<Rect>(1, 1);
  const Ref<DisplayObject> groupRef = group.ref();
  const Ref<Rect> innerRef = inner.refAs<Rect>();
  EXPECT_TRUE(innerRef);
  group.removeSelf();
  EXPECT_EQ(root.numChildren(), 0u);
  EXPECT_FALSE(groupRef);
  EXPECT_EQ(innerRef.get(), nullptr);
}

TEST(DisplayTree, InsertingAnExistingObjectMovesItBetweenGroups) {
  Group root;
  Group& from = root.add<Group>();
  Group& to = root.add<Group>();
  Rect& r = from.add<Rect>(1, 1);
  to.insert(r);
  EXPECT_EQ(from.numChildren(), 0u);
  EXPECT_EQ(r.parent(), &to);
  // r's parent is the group to, itself a child of root, so this insert would close a loop in the
  // tree.
  EXPECT_THROW(r.parent()->insert(root), FatalError);  // a group into its own child
}

TEST(DisplayTree, LocalAndContentCoordinatesConvertThroughPositionScaleAndRotation) {
  Group root;
  Group& group = root.add<Group>();
  group.x = 100;
  group.y = 50;
  group.xScale = 2;
  group.yScale = 2;
  Rect& r = group.add<Rect>(10, 10);
  r.x = 5;
  r.rotation = 90;
  expectPoint(r.localToContent({0, 0}), {110, 50});
  // Rotation takes (1, 0) to (0, 1), the position adds 5 to give (5, 1), the group's scale makes
  // it (10, 2), and its position gives (110, 52).
  expectPoint(r.localToContent({1, 0}), {110, 52});  // x turns to screen-down
  expectPoint(r.contentToLocal({110, 52}), {1, 0});
}

TEST(DisplayTree, AnchorsPlaceTheBoxAroundThePosition) {
  Rect r(20, 10);
  r.x = 100;
  r.y = 100;
  // The default anchors centre the box: 100 - 20 / 2 = 90 and 100 - 10 / 2 = 95. With anchors 0
  // and 1 the position becomes the bottom left corner, so the top is 100 - 10 = 90.
  EXPECT_EQ(r.contentBounds(), (Box{90, 95, 20, 10}));
  r.anchorX = 0;
  r.anchorY = 1;
  EXPECT_EQ(r.contentBounds(), (Box{100, 90, 20, 10}));
}

TEST(DisplayTree, DrawListHoldsVisibleObjectsBackToFrontWithEffectiveAlpha) {
  Group root;
  Group& group = root.add<Group>();
  group.alpha = 0.5;
  Rect& back = group.add<Rect>(10, 10);
  back.fill = {1, 0, 0, 0.8};
  Rect& hidden = group.add<Rect>(10, 10);
  hidden.visible = false;
  Rect& transparent = group.add<Rect>(10, 10);
  transparent.alpha = 0;
  Circle& front = root.add<Circle>(3);
  front.stroke = {0, 0, 1, 1};
  front.strokeWidth = 2;

  DrawList list;
  DrawContext ctx{list, std::nullopt};
  root.drawTree(ctx, Affine{}, 1);
  // Four shapes were added, but the invisible one and the one with alpha 0 leave no item. The
  // first item's fill alpha is 0.8 times the group's 0.5.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.items()[0].kind, DrawKind::Rect);
  EXPECT_NEAR(list.items()[0].fill.a, 0.4, 1e-12);
  EXPECT_EQ(list.items()[1].kind, DrawKind::Circle);
  EXPECT_EQ(list.items()[1].strokeWidth, 2);
}

}  // namespace
}  // namespace vt
