/*
 * Steers the share, the rest countdown and the crowded flag from measured waits; handOver reads
 * the last two each frame.
 */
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

void FarPassShare::coresWaited(double waited) {
    if (waited < 0.0) return;
    if (waited > CROWDED) crowded = true;
    // Between FREED and CROWDED, say at 0.3, the flag keeps its state.
    if (waited < FREED) crowded = false;
}
