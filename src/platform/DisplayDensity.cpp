#include "platform/DisplayDensity.h"

float DisplayDensity::pixelsPerMillimeter(bool known, float dotsPerInch) {
    // Written so that a value that is not a number fails the test too.
    const bool plausible = known && dotsPerInch >= LEAST_DOTS_PER_INCH && dotsPerInch <= MOST_DOTS_PER_INCH;
    return (plausible ? dotsPerInch : ASSUMED_DOTS_PER_INCH) / MILLIMETRES_PER_INCH;
}
