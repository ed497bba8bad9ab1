#pragma once

#include "outline_font.h"
#include "pen.h"

namespace vt::art {

// Icons drawn centred on (cx, cy) within a square of side s, in one colour unless noted.
void arrowLeft(const Pen& pen, double cx, double cy, double s, const Color& c);
void arrowRight(const Pen& pen, double cx, double cy, double s, const Color& c);
void exitArrow(const Pen& pen, double cx, double cy, double s, const Color& c);    // out of a door
void recallArrow(const Pen& pen, double cx, double cy, double s, const Color& c);  // into the rack
void returnArrow(const Pen& pen, double cx, double cy, double s, const Color& c);  // turns back
void shuffleArrows(const Pen& pen, double cx, double cy, double s, const Color& c);
void house(const Pen& pen, double cx, double cy, double s, const Color& c);
void checkMark(const Pen& pen, double cx, double cy, double s, const Color& c);
void cross(const Pen& pen, double cx, double cy, double s, double width, const Color& c);
void padlock(const Pen& pen, double cx, double cy, double s, const Color& body,
             const Color& shackle);
void eye(const Pen& pen, double cx, double cy, double s);
void lightBulb(const Pen& pen, double cx, double cy, double s);
void envelope(const Pen& pen, double cx, double cy, double s);
void shareNodes(const Pen& pen, double cx, double cy, double s, const Color& c);
void openBook(const Pen& pen, double cx, double cy, double s);
// Two or more colours each.
void goldStar(const Pen& pen, double cx, double cy, double s);
void moveTarget(const Pen& pen, double cx, double cy, double s);
void stopSign(const Pen& pen, double cx, double cy, double s, const OutlineFont& font);
// Three rising bars with `level` of them lit.
void difficultyBars(const Pen& pen, double cx, double cy, double s, int level);
// A rounded button face in a colour, filling w x h.
void buttonFace(const Pen& pen, double w, double h, const Color& face);

}  // namespace vt::art
