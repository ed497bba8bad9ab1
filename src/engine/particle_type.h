#pragma once
// What a named particle type makes. Directions are degrees clockwise from straight up; times
// are ms, speeds per second. A "variation" is a random amount from 0 up to it added to the start
// value, except for angles, whose variation is spread evenly either side of the start.
//
// A particle's life: its alpha rises from `alphaStart` at `fadeInSpeed` to its peak (1 less up
// to `alphaVariation`), its scale growing at `scaleInSpeed` meanwhile. From the peak, after
// `fadeOutDelayMs` its alpha falls at `fadeOutSpeed` and after `scaleOutDelayMs` its scale
// changes at `scaleOutSpeed`. It dies when its alpha or scale falls to 0, at `lifeMs`, or, when
// `removeOffScreen`, as soon as its picture lies wholly outside the area.

#include <optional>
#include <string>

#include "engine/draw_list.h"
#include "engine/geometry.h"

namespace vt {

// The shape codes 0, 1 and 2 of the game's particle tables, in that order.
enum class EmissionShape {
  Point = 0,  // at the emitter, leaving in the emitter's direction
  Line = 1,   // anywhere on a line through the emitter across its direction, leaving in it
  Disc = 2,   // anywhere in a disc round the emitter, leaving outwards from its centre
};

struct ParticleType {
  std::string picture;  // picture file
  double width = 32;    // drawn size at scale 1, content units
  double height = 32;
  double lifeMs = 1000;

  EmissionShape shape = EmissionShape::Point;
  double shapeRadius = 0;  // Line: half its length; Disc: its radius
  double shapeStep = 0;    // Disc: degrees between successive particles on its rim; 0: anywhere

  BlendMode blend = BlendMode::Normal;
  Rgba colorStart{1, 1, 1, 1};   // alpha unused
  Rgba colorChange{0, 0, 0, 0};  // per second, each channel kept in 0..1; alpha unused

  double speed = 0;  // content units per second
  double speedVariation = 0;
  double speedChange = 0;  // share of the start speed gained per second (-1 stops it in 1 s)
  double directionVariation = 0;
  // Downward pull in content units per frame per frame at 30 frames a second (1 is 900 units
  // per second per second); below 0 it rises.
  double weight = 0;

  double alphaStart = 1;
  double alphaVariation = 0;
  double fadeInSpeed = 0;   // alpha per second; 0: it starts at its peak
  double fadeOutSpeed = 0;  // alpha per second, below 0 to fade; 0: no fade-out
  double fadeOutDelayMs = 0;

  double scaleStart = 1;
  double scaleVariation = 0;
  double scaleInSpeed = 0;  // per second while fading in
  double scaleOutSpeed = 0;
  double scaleOutDelayMs = 0;

  double rotationStart = 0;  // degrees, clockwise
  double rotationVariation = 0;
  double rotationChange = 0;  // degrees per second

  bool removeOffScreen = false;
  // Where `removeOffScreen` keeps particles, in the emitter's parent units; else the screen.
  std::optional<Box> area;
  bool followsEmitterRotation = false;  // the emitter's rotation turns the shape and direction
  bool facesTravel = false;             // turned so that its top points the way it moves
  bool facesEmitter = false;            // turned so that its top points away from the emitter
  double verticalReference = 0.5;  // which height of the picture (0 top, 1 bottom) is its place
  // The picture looks the same however it is turned (a soft disc of light or smoke): it is drawn
  // upright, which is much cheaper, and only its place follows the turn.
  bool roundPicture = false;
};

}  // namespace vt
