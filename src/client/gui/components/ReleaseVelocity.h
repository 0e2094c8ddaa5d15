#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The content offsets a touch scrolled through, kept only as far back as
// the release needs them, so that a released pane flings at the speed the
// content moved in the last moments of the touch rather than at the average
// of a touch that may have rested for seconds before it moved.
class ReleaseVelocity {
public:
    // How far back the release speed looks.
    static constexpr int WindowMs = 100;
    // Speeds are GUI units per this many milliseconds.
    static constexpr float SpeedUnitMs = 15.0f;

    ReleaseVelocity();

    // Forgets the previous touch: the content was at (x, y) when it began.
    void start(float x, float y, int64_t t);
    // The content moved to (x, y) at t (times never go back).
    void add(float x, float y, int64_t t);
    // The speed from the offset WindowMs before now (or at the start of a
    // younger touch) to (x, y) at now; zero when no time has passed.
    void velocity(float x, float y, int64_t now, float& vx, float& vy) const;

private:
    struct Sample {
        float x, y;
        int64_t t;
    };
    // Room enough for a touch moved every frame at several hundred frames a second.
    static constexpr std::size_t Capacity = 128;

    std::vector<Sample> samples;
};
