#include "client/renderer/FarPassShare.h"

#include <algorithm>

void FarPassShare::arrived(bool waitedForOther) {
    share = std::clamp(share + (waitedForOther ? -STEP : STEP), LEAST, MOST);
    if (share > LEAST) return;
    rest = REST_FRAMES;
    share = RETRIED;
}
