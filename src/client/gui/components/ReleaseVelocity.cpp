#include "client/gui/components/ReleaseVelocity.h"

ReleaseVelocity::ReleaseVelocity() {
    samples.reserve(Capacity);
}

void ReleaseVelocity::start(float x, float y, int64_t t) {
    samples.clear();
    samples.push_back({x, y, t});
}

void ReleaseVelocity::add(float x, float y, int64_t t) {
    if (samples.empty()) {
        samples.push_back({x, y, t});
        return;
    }
    // A sample is no longer needed once a newer one already lies a whole
    // window behind the newest: every later release looks back to that one.
    std::size_t keepFrom = 0;
    while (keepFrom + 1 < samples.size() && samples[keepFrom + 1].t <= t - WindowMs) ++keepFrom;
    if (samples.size() == Capacity && keepFrom == 0) keepFrom = 1;
    if (keepFrom > 0) samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(keepFrom));
    samples.push_back({x, y, t});
}

void ReleaseVelocity::velocity(float x, float y, int64_t now, float& vx, float& vy) const {
    vx = vy = 0.0f;
    if (samples.empty()) return;
    // The offset changes only at samples, so the offset a window ago is that
    // of the newest sample at or before that moment.
    const int64_t from = now - WindowMs;
    const Sample* reference = &samples.front();
    int64_t since = reference->t;
    for (const Sample& s : samples) {
        if (s.t > from) break;
        reference = &s;
        since = from;
    }
    const int64_t elapsed = now - since;
    if (elapsed <= 0) return;
    const float steps = static_cast<float>(elapsed) / SpeedUnitMs;
    vx = (x - reference->x) / steps;
    vy = (y - reference->y) / steps;
}
