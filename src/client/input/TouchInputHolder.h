#pragma once

#include "client/input/IInputHolder.h"
#include "client/input/TouchscreenInput.h"
#include "client/input/UnifiedTurnBuild.h"

class Cubeshire;

// The touch-screen scheme: the pad as move input, the rest of the screen as
// turn and build input.
class TouchInputHolder : public IInputHolder {
public:
    explicit TouchInputHolder(Cubeshire* game);

    void onConfigChanged(const Config& config) override;
    void render(float) override {}
    bool allowPicking() override;
    IMoveInput* getMoveInput() override { return &moveInput; }
    ITurnInput* getTurnInput() override { return &turnBuild; }
    IBuildInput* getBuildInput() override { return &turnBuild; }

    TouchscreenInput& getTouchscreenInput() { return moveInput; }
    UnifiedTurnBuild& getUnifiedTurnBuild() { return turnBuild; }

private:
    Cubeshire* game; // not owned
    TouchscreenInput moveInput;
    UnifiedTurnBuild turnBuild;
};
