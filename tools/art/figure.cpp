/*
 * Draws a jointed cartoon figure, alone or with a rocket or parachute, as layers of filled shapes.
 * A Pose gives limb angles, leg and arm turn them into joint positions, and drawFigure paints the
 * parts from back to front, so later fills cover earlier ones. The figure has its own units: x
 * grows towards its front, y grows downwards and the ground is near y = 0, which makes body
 * heights negative. The frame functions map those units into a w by h box and mirror them to face
 * left.
 */
#include "figure.h"

#include <cmath>

#include "palette.h"

namespace vt::art {

namespace {

using namespace palette;

// A straight leg ends at -34 + 16 + 15 = -3, which leaves room for the shoe. If a leg length
// changes, kHip has to move with it or the feet leave the ground.
constexpr double kThigh = 16, kShin = 15, kUpperArm = 12, kForearm = 11;
constexpr double kLegWidth = 8.5, kArmWidth = 6.5;
const Vec2 kHip{0, -34};
const Vec2 kShoulder{0, -54};
const Vec2 kHead{1.5, -75};
constexpr double kHeadRadius = 15;

// 0 degrees hangs straight down and positive angles turn to the front: a length of 10 gives (0,
// 10) at 0, (10, 0) at 90 and (0, -10) at 180.
Vec2 swing(Vec2 from, double degrees, double length) {
  const double r = degrees * M_PI / 180;
  return {from.x + length * std::sin(r), from.y + length * std::cos(r)};
}

struct Joints {
  Vec2 root, middle, end;
};

Joints leg(Vec2 hip, const Limb& l) {
  const Vec2 knee = swing(hip, l.angle, kThigh);
  return {hip, knee, swing(knee, l.angle - l.bend, kShin)};
}

// The bend is added here, so a positive one folds the forearm forwards, opposite to the knee.
Joints arm(Vec2 shoulder, const Limb& l) {
  const Vec2 elbow = swing(shoulder, l.angle, kUpperArm);
  return {shoulder, elbow, swing(elbow, l.angle + l.bend, kForearm)};
}

void drawLeg(const Pen& pen, const Joints& j, double footAngle, bool far) {
  const Color trousers = far ? kTrousers.darker(0.25) : kTrousers;
  // The same stroke made 2 wider, so 1 unit of outline shows on each side of the colour painted
  // over it.
  pen.fill(stroke({j.root, j.middle, j.end}, kLegWidth + 2), kOutline);
  pen.fill(stroke({j.root, j.middle, j.end}, kLegWidth), trousers);
  // Turning about the ankle keeps the shoe joined to the shin at any angle.
  const Pen foot = pen.with(Affine::rotationAbout(footAngle, j.end.x, j.end.y));
  foot.fill(ellipse(j.end.x + 2.5, j.end.y + 1, 6.5, 3.8), kOutline);
  foot.fill(ellipse(j.end.x + 2.5, j.end.y + 0.6, 5.4, 2.8), far ? kShoe.darker(0.2) : kShoe);
}

void drawArm(const Pen& pen, const Joints& j, bool far) {
  const Color sleeve = far ? kShirtDark : kShirt;
  const Color skin = far ? kSkin.darker(0.12) : kSkin;
  pen.fill(stroke({j.root, j.middle, j.end}, kArmWidth + 2), kOutline);
  // Only the forearm is bare; the sleeve is painted next, so it lies over the skin at the elbow.
  pen.fill(stroke({j.middle, j.end}, kArmWidth), skin);
  pen.fill(capsule(j.root, j.middle, kArmWidth), sleeve);
  pen.fill(circle(j.end.x, j.end.y, 3.6), kOutline);
  pen.fill(circle(j.end.x, j.end.y, 2.7), skin);
}

void drawHead(const Pen& pen, const Pose& pose) {
  const Vec2 c = kHead;
  pen.fill(circle(c.x, c.y, kHeadRadius + 1.1), kOutline);
  pen.fill(circle(c.x, c.y, kHeadRadius),
           Paint::radial(kSkin.lighter(0.3), {c.x + 3, c.y - 5}, kSkin, kHeadRadius * 1.2));
  // Cap with its peak to the front.
  Path cap;
  cap.moveTo({c.x - 14.6, c.y - 3})
      .cubicTo({c.x - 14, c.y - 20}, {c.x + 14, c.y - 20}, {c.x + 14.6, c.y - 3})
      .close();
  pen.fill(cap, kCap);
  pen.fill(roundRect(c.x + 4, c.y - 5.2, 12.5, 3.6, 1.8), kCap.darker(0.25));
  pen.fill(circle(c.x, c.y - 15.4, 2), kCap.darker(0.25));
  // Hair below the cap at the back, and an ear.
  Path hair;
  hair.moveTo({c.x - 14.6, c.y - 3})
      .quadTo({c.x - 15.5, c.y + 5}, {c.x - 10, c.y + 6})
      .quadTo({c.x - 9, c.y}, {c.x - 6, c.y - 3})
      .close();
  pen.fill(hair, kHair);
  pen.fill(ellipse(c.x - 5, c.y + 1.5, 2.4, 3.2), kSkin.darker(0.12));
  // Eyes looking forward, below the cap's peak (which ends 1.6 above the head's centre).
  const double eyeY = c.y + 1.6;
  for (double ex : {c.x + 4.0, c.x + 10.0}) {
    if (pose.eyesClosed) {
      pen.fill(arcBand(ex, eyeY, 2.2, 1.1, 200, 340), kOutline);
      continue;
    }
    // A wide eye reaches up to 1.6 - 3.2 = -1.6 from the head's centre, just touching the peak's
    // lower edge. Any taller and it would paint over the peak, which is drawn earlier.
    const double ry = pose.eyesWide ? 3.2 : 2.7;
    pen.fill(ellipse(ex, eyeY, 2.4, ry), kWhite);
    pen.fill(ellipse(ex + 0.9, eyeY + 0.4, 1.4, pose.eyesWide ? 1.6 : 1.7), kOutline);
    pen.fill(circle(ex + 1.3, eyeY - 0.4, 0.5), kWhite);
  }
  pen.fill(ellipse(c.x + 12.5, c.y + 5, 2.4, 1.5), kStartRed.withAlpha(0.35));
  const Vec2 m{c.x + 7.5, c.y + 7};
  switch (pose.mouth) {
    case Mouth::Smile:
      pen.fill(arcBand(m.x, m.y - 3.2, 4.2, 1.4, 25, 155), kOutline);
      break;
    case Mouth::Grin: {
      Path grin;
      grin.moveTo({m.x - 5, m.y - 1.5}).quadTo({m.x, m.y + 6.5}, {m.x + 5, m.y - 1.5}).close();
      pen.fill(grin, kOutline);
      pen.fill(ellipse(m.x, m.y + 1.6, 2.4, 1.2), kStartRed.darker(0.1));
      break;
    }
    case Mouth::Open:
      pen.fill(ellipse(m.x, m.y, 2.6, 3.2), kOutline);
      pen.fill(ellipse(m.x, m.y + 1.2, 1.6, 1.4), kStartRed.darker(0.1));
      break;
    case Mouth::Whistle:
      pen.fill(circle(m.x + 1, m.y, 1.9), kOutline);
      pen.fill(circle(m.x + 1, m.y, 0.8), kStartRed.darker(0.3));
      break;
  }
}

void drawBody(const Pen& pen) {
  // Larger than the shirt by 1.1 on every side for an even rim. The shirt ends at y -32, below the
  // hips at -34, and so covers the tops of the legs.
  pen.fill(roundRect(-12.1, -61.1, 24.2, 30.2, 9), kOutline);
  pen.fill(roundRect(-11, -60, 22, 28, 8),
           Paint::linear(kShirt.lighter(0.2), {0, -60}, kShirt.darker(0.05), {0, -32}));
  pen.fill(rect(-11, -37, 22, 4), kTrousers);
  pen.fill(rect(-2, -36.6, 4, 3.2), kGold);
  // A letter tile on the shirt: the figure's badge.
  pen.fill(roundRect(1, -55, 8, 8, 1.6), kYellowRim);
  pen.fill(roundRect(1.6, -54.6, 6.8, 6.6, 1.3), kTileYellow);
  pen.fill(
      polygon(
          {{3, -53.3}, {4.3, -53.3}, {5, -50.4}, {5.7, -53.3}, {7, -53.3}, {5.6, -49}, {4.4, -49}}),
      kYellowInk);
}

}  // namespace

// step indexes stride, so it must be 1 to 3. Each arm swings against the leg on its side: step 2
// has s = 15, so the front leg is at 15 and the front arm at -13.5.
Pose walkPose(int step) {
  const double stride[3] = {28, 15, 3};
  const double s = stride[step - 1];
  Pose p;
  p.frontLeg = {s, s * 0.2};
  p.backLeg = {-s, s * 0.45};
  p.frontArm = {-s * 0.9, 25};
  p.backArm = {s * 0.9, 25};
  p.mouth = Mouth::Smile;
  return p;
}

Pose fallPose(int step) {
  // Arms flung up (the front one forward, the back one behind the head), legs kicking; the
  // frames narrow as the arms come in.
  const double front[3] = {98, 110, 122};
  const double back[3] = {-122, -140, -158};
  Pose p;
  p.frontArm = {front[step - 1], 22};
  p.backArm = {back[step - 1], -18};
  // The middle frame has its own leg values, which makes the kick: the front shin is at 34 - 66 =
  // -32 in steps 1 and 3 but at 12 - 28 = -16 in step 2.
  p.frontLeg = {step == 2 ? 12.0 : 34.0, step == 2 ? 28.0 : 66.0};
  p.backLeg = {step == 2 ? -14.0 : -8.0, step == 2 ? 50.0 : 22.0};
  p.mouth = Mouth::Open;
  p.eyesWide = true;
  return p;
}

// step must be 1 to 3. Only the legs move between frames, besides the eyes, which close in the
// middle one.
Pose strollPose(int step) {
  const double stride[3] = {21, 11, 1};
  const double s = stride[step - 1];
  Pose p;
  p.frontLeg = {s, s * 0.15};
  p.backLeg = {-s, s * 0.4};
  p.frontArm = {4, 30};  // hands in the pockets
  p.backArm = {-6, 34};
  p.mouth = Mouth::Whistle;
  p.eyesClosed = step == 2;
  return p;
}

Pose wavePose() {
  Pose p;
  p.frontLeg = {6, 0};
  p.backLeg = {-6, 4};
  // The upper arm points up and forward at 150, and the negative bend brings the forearm out to
  // 120.
  p.frontArm = {150, -30};
  p.backArm = {-12, 20};
  p.mouth = Mouth::Grin;
  return p;
}

Pose ridePose() {
  Pose p;
  // Front and back limbs mirror each other: the thighs spread to 55 and -55, and the bends bring
  // the shins back in to -20 and 20.
  p.frontLeg = {55, 75};
  p.backLeg = {-55, -75};
  p.frontArm = {20, 30};
  p.backArm = {-20, -30};
  p.mouth = Mouth::Grin;
  p.eyesWide = true;
  return p;
}

Pose hangPose(int step) {
  Pose p;
  p.frontArm = {160, 10};
  p.backArm = {-160, -10};
  // step - 2 runs -1, 0, 1, so both legs swing the same way by 6 degrees a frame, the front one
  // through 2, 8 and 14, while the arms hold still.
  p.frontLeg = {8.0 + 6 * (step - 2), 12};
  p.backLeg = {-6.0 + 6 * (step - 2), 20};
  p.mouth = step == 2 ? Mouth::Grin : Mouth::Smile;
  return p;
}

// Measured from kShoulder itself, without pose.lean or the 1.5 sideways shift drawFigure gives
// each arm, so it is the hand of an upright figure to within that shift.
Vec2 frontHand(const Pose& pose) {
  return arm(kShoulder, pose.frontArm).end;
}
Vec2 backHand(const Pose& pose) {
  return arm(kShoulder, pose.backArm).end;
}

void drawFigure(const Pen& pen, const Pose& pose) {
  // Lean tilts the trunk, head and arms about the hip; the legs use the plain pen, so the feet
  // stay where they are.
  const Pen body = pen.with(Affine::rotationAbout(pose.lean, kHip.x, kHip.y));
  const Joints backLeg = leg(kHip + Vec2{-2, 0}, pose.backLeg);
  const Joints frontLeg = leg(kHip + Vec2{2, 0}, pose.frontLeg);
  // Far limbs come first and the near arm last, so the body hides the far arm and the near arm
  // crosses the shirt. The small x shifts keep near and far limbs from coinciding.
  drawArm(body, arm(kShoulder + Vec2{-1.5, 0}, pose.backArm), true);
  drawLeg(pen, backLeg, -pose.backLeg.angle * 0.3, true);
  drawLeg(pen, frontLeg, -pose.frontLeg.angle * 0.3, false);
  drawBody(body);
  drawHead(body, pose);
  drawArm(body, arm(kShoulder + Vec2{1.5, 0}, pose.frontArm), false);
}

void figureFrame(const Pen& pen, double w, double h, bool facingLeft, const Pose& pose,
                 double scale) {
  // Only x is negated, so the figure mirrors without turning over. The -1.5 shift below acts
  // before the flip: ink from -15 to 18 becomes -16.5 to 16.5, centred whichever way it faces.
  const double sx = facingLeft ? -scale : scale;
  // The figure's ink spans about x -15 .. +18 when standing; keep it centred in the box.
  drawFigure(pen.with(Affine::translate(w / 2, h)
                          .after(Affine::scaling(sx, scale))
                          .after(Affine::translate(-1.5, -0.5))),
             pose);
}

void rocketFrame(const Pen& pen, double w, double h, bool facingLeft, int step) {
  // Mirrors the whole frame, x becoming w - x, so everything below is laid out as if facing right.
  const Pen p = facingLeft ? pen.with(Affine::translate(w, 0).after(Affine::scaling(-1, 1))) : pen;
  const double cx = w / 2;
  const double flame = 9 + 6 * (step - 1);  // the flame grows with each frame
  // The top is fixed, so the body shortens as the flame grows through 9, 15 and 21. At step 3 it
  // is h - 81 tall, so h must be well above 81.
  const double rocketTop = 56, rocketBottom = h - flame - 4;
  // Exhaust smoke and flame.
  for (int i = 0; i < 3; ++i) {
    const double side = (i - 1) * (w * 0.28);
    p.fill(circle(cx + side, h - 6 - (i == 1 ? 1 : 0), 4.5 + step), kWhite.withAlpha(0.55));
  }
  Path outer;
  // The flame starts 2 units inside the body, which is painted later and hides the join.
  outer.moveTo({cx - 8, rocketBottom - 2})
      .quadTo({cx - 7, rocketBottom + flame * 0.6}, {cx, h - 1})
      .quadTo({cx + 7, rocketBottom + flame * 0.6}, {cx + 8, rocketBottom - 2})
      .close();
  p.fill(outer, kTwOrange);
  Path inner;
  inner.moveTo({cx - 4.5, rocketBottom - 2})
      .quadTo({cx - 4, rocketBottom + flame * 0.45}, {cx, h - flame * 0.35})
      .quadTo({cx + 4, rocketBottom + flame * 0.45}, {cx + 4.5, rocketBottom - 2})
      .close();
  p.fill(inner, kGold);
  // Fins, body with a window, nose.
  p.fill(
      polygon(
          {{cx - 9, rocketBottom - 16}, {cx - 17, rocketBottom + 1}, {cx - 9, rocketBottom - 3}}),
      kStartRed.darker(0.1));
  p.fill(
      polygon(
          {{cx + 9, rocketBottom - 16}, {cx + 17, rocketBottom + 1}, {cx + 9, rocketBottom - 3}}),
      kStartRed.darker(0.1));
  p.fill(roundRect(cx - 10.2, rocketTop - 1.2, 20.4, rocketBottom - rocketTop + 2.4, 9), kOutline);
  p.fill(roundRect(cx - 9, rocketTop, 18, rocketBottom - rocketTop, 8),
         Paint::linear(kWhite, {cx - 9, 0}, kTileEdge, {cx + 9, 0}));
  p.fill(rect(cx - 9, rocketBottom - 7, 18, 4), kStartRed);
  p.fill(circle(cx, rocketTop + 14, 4.6), kOutline);
  p.fill(circle(cx, rocketTop + 14, 3.4), kEndBlue.lighter(0.3));
  // The rider, astride the nose.
  const Pose ride = ridePose();
  // With the origin at y = 70 and a scale of 0.7, the hips sit at 70 - 34 * 0.7 = 46.2, just above
  // the rocket's top at 56. Drawn last, so the legs lie over the nose.
  drawFigure(p.with(Affine::translate(cx - 1, rocketTop + 14).after(Affine::scaling(0.7, 0.7))),
             ride);
}

void parachuteFrame(const Pen& pen, double w, double h, bool facingLeft, int step) {
  const Pen p = facingLeft ? pen.with(Affine::translate(w, 0).after(Affine::scaling(-1, 1))) : pen;
  const double cx = w / 2;
  const Pose hang = hangPose(step);
  const double scale = 0.74;
  const Affine toFigure = Affine::translate(cx, h - 2).after(Affine::scaling(scale, scale));
  // The hands go through the same transform that draws the figure, so the lines follow any change
  // of pose or scale. Here they land about 4.5 either side of cx, at h - 58.3.
  const Vec2 handF = toFigure.apply(frontHand(hang));
  const Vec2 handB = toFigure.apply(backHand(hang));
  // With y growing downwards, min picks the higher hand.
  const Vec2 grip{(handF.x + handB.x) / 2, std::min(handF.y, handB.y)};
  // The canopy sways about the grip.
  const Pen sway = p.with(Affine::rotationAbout(5.0 * (step - 2), grip.x, grip.y));
  const double top = 6, rim = 46, half = w / 2 - 8;
  const Vec2 rimL{cx - half, rim}, rimR{cx + half, rim};
  for (const Vec2& a :
       {rimL, Vec2{cx - half * 0.35, rim + 3}, Vec2{cx + half * 0.35, rim + 3}, rimR}) {
    const Vec2 to = a.x < cx ? handB : handF;
    sway.fill(capsule(a, to, 1.1), kOutline.withAlpha(0.85));
  }
  Path dome;
  dome.moveTo(rimL).cubicTo({cx - half, top - 6}, {cx + half, top - 6}, rimR);
  // Scalloped lower edge.
  for (int i = 4; i >= 1; --i) {
    // Runs from right to left, because the dome's curve ended at rimR and the contour has to
    // return to rimL. A control point 9 above the rim lifts each scallop's middle by 4.5.
    const double x0 = cx - half + (i * 2 * half) / 4;
    const double x1 = cx - half + ((i - 1) * 2 * half) / 4;
    dome.quadTo({(x0 + x1) / 2, rim - 9}, {x1, rim});
  }
  dome.close();
  sway.fill(dome.transformed(Affine::translate(0, 0)), kOutline);
  // Panels in the game's colours.
  const Color panels[4] = {kStartRed, kTileYellow, kTileGreen, kEndBlue};
  for (int i = 0; i < 4; ++i) {
    // 1.2 is left free at each side, so a 2.4 wide strip of the dark dome shows as a seam between
    // panels.
    const double x0 = cx - half + (i * 2 * half) / 4 + 1.2;
    const double x1 = cx - half + ((i + 1) * 2 * half) / 4 - 1.2;
    Path panel;
    // The top corners are pulled 55 percent of the way to the centre: a corner 40 out at the rim
    // is 18 out at the top.
    panel.moveTo({x0, rim - 1.5})
        .lineTo({x0 + (cx - x0) * 0.55, top + 3})
        .lineTo({x1 + (cx - x1) * 0.55, top + 3})
        .lineTo({x1, rim - 1.5})
        .quadTo({(x0 + x1) / 2, rim - 9}, {x0, rim - 1.5})
        .close();
    sway.fill(panel, panels[i]);
  }
  Path gloss;
  gloss.moveTo({cx - half * 0.7, rim - 14})
      .cubicTo({cx - half * 0.6, top + 2}, {cx, top}, {cx + half * 0.3, top + 2})
      .cubicTo({cx - half * 0.2, top + 6}, {cx - half * 0.5, rim - 24}, {cx - half * 0.7, rim - 14})
      .close();
  sway.fill(gloss, kWhite.withAlpha(0.35));
  // Painted last, so the hands lie over the ends of the lines.
  drawFigure(p.with(toFigure), hang);
}

}  // namespace vt::art
