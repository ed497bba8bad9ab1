#pragma once

#include "pen.h"

namespace vt::art {

// The game's little figure. Angles are degrees from hanging straight down, positive swinging
// forward (the way it faces); `bend` folds the lower part (knees back, elbows forward).
struct Limb {
  double angle = 0;
  double bend = 0;
};

enum class Mouth { Smile, Grin, Open, Whistle };

struct Pose {
  Limb frontLeg, backLeg, frontArm, backArm;
  Mouth mouth = Mouth::Smile;
  bool eyesWide = false;
  bool eyesClosed = false;
  double lean = 0;  // degrees forward, about the hips
};

Pose walkPose(int step);    // 1: long stride .. 3: feet together
Pose fallPose(int step);    // arms up, legs kicking
Pose strollPose(int step);  // hands behind the back, 1: long stride .. 3: feet together
Pose wavePose();
Pose ridePose();          // astride a rocket
Pose hangPose(int step);  // holding the cords of a parachute

// Draws the figure facing right, 96 units tall, its feet centred on the pen's origin (y up is
// negative).
void drawFigure(const Pen& pen, const Pose& pose);

// Where the figure's hands are, in the same units, for cords and handles.
Vec2 frontHand(const Pose& pose);
Vec2 backHand(const Pose& pose);

// Frames of the figure sheets: the figure at `scale`, feet centred on the bottom edge of a w x h
// box, facing left or right.
void figureFrame(const Pen& pen, double w, double h, bool facingLeft, const Pose& pose,
                 double scale = 1);
void rocketFrame(const Pen& pen, double w, double h, bool facingLeft, int step);
void parachuteFrame(const Pen& pen, double w, double h, bool facingLeft, int step);

}  // namespace vt::art
