/*
 * Divides the content size by the reference page for two factors.
 */
#include "foundation/scaling.h"

namespace vt {

Scaling::Scaling(double contentWidth, double contentHeight)
    : xFactor_(contentWidth / IPAD_WIDTH), yFactor_(contentHeight / IPAD_HEIGHT) {}

}  // namespace vt
