#include "client/renderer/FarPassShare.h"

#include <algorithm>

void FarPassShare::arrived(double otherAhead) {
    if (otherAhead > -STEADY_S && otherAhead < STEADY_S) return;
    share = std::clamp(share + (otherAhead < 0.0 ? -STEP : STEP), LEAST, MOST);
    if (share > LEAST) return;
    rest = REST_FRAMES;
    changedInRest = false;
    share = RETRIED;
}
