#pragma once

// One of the two light layers. There are exactly two instances, told apart
// by address; `surrounding` is the light reported above and below the world.
class LightLayer {
public:
    explicit constexpr LightLayer(int surroundingLight) : surrounding(surroundingLight) {}
    LightLayer(const LightLayer&) = delete;
    LightLayer& operator=(const LightLayer&) = delete;

    static const LightLayer Sky;
    static const LightLayer Block;

    const int surrounding;
};
