#include "world/level/dimension/NormalDayCycleDimension.h"

#include <cmath>

float NormalDayCycleDimension::getTimeOfDay(int time, float partialTick) {
    float f = ((float)(time % 19200) + partialTick) / 19200.0f - 0.25f;
    if (f < 0) {
        f += 1;
    } else if (f > 1) {
        f -= 1;
    }
    // Noon and midnight last a little longer than dawn and dusk: the linear
    // phase is bent a third of the way towards a cosine ease.
    const float angle = (float)(f * 3.1416);
    const float c = (float)std::cos((double)angle);
    return f + ((1.0f - (c + 1.0f) * 0.5f) - f) / 3.0f;
}
