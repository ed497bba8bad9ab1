/*
 * Declares drawing functions that share one signature and return nothing, so their result is what
 * the pen leaves on its canvas. Positions and sizes are in the pen's own units, which its map
 * turns into pixels, so one function serves every output scale. Lettering comes from the font
 * passed in.
 */
#pragma once

#include "outline_font.h"
#include "pen.h"

namespace vt::art {

// The pictures of the instruction pages, each filling a w x h box.
void instRedToBlue(const Pen& pen, double w, double h, const OutlineFont& font);
void instAlreadyYellow(const Pen& pen, double w, double h, const OutlineFont& font);
void instMultipleRedBlue(const Pen& pen, double w, double h, const OutlineFont& font);
void instBet(const Pen& pen, double w, double h, const OutlineFont& font);
void instBonusSquares(const Pen& pen, double w, double h, const OutlineFont& font);
void instBlack(const Pen& pen, double w, double h, const OutlineFont& font);
void instGreenMe(const Pen& pen, double w, double h, const OutlineFont& font);
void instTeam(const Pen& pen, double w, double h, const OutlineFont& font);
void instMoveTarget(const Pen& pen, double w, double h, const OutlineFont& font);
void instGoldStar(const Pen& pen, double w, double h, const OutlineFont& font);
void instStats(const Pen& pen, double w, double h, const OutlineFont& font);
void instLevelGames(const Pen& pen, double w, double h, const OutlineFont& font);
void instSingleGames(const Pen& pen, double w, double h, const OutlineFont& font);
void instLockedLevels(const Pen& pen, double w, double h, const OutlineFont& font);
void instJourneyIcons(const Pen& pen, double w, double h, const OutlineFont& font);
void instHint(const Pen& pen, double w, double h, const OutlineFont& font);
void instSolution(const Pen& pen, double w, double h, const OutlineFont& font);
// Takes the font as a fourth argument, like the others. A callback that is given only pen, w and h
// has to bind it, and the font must then outlive that callback.
void logo(const Pen& pen, double w, double h, const OutlineFont& font);

}  // namespace vt::art
