#pragma once

#include "client/IConfigListener.h"

class IBuildInput;
class IMoveInput;
class ITurnInput;

// The active input scheme: a move input (ticked by the local player), a turn
// input (polled per frame) and a build input (asked per tick).
class IInputHolder : public IConfigListener {
public:
    ~IInputHolder() override = default;

    // Passes the layout to the move, the turn and the build input.
    void onConfigChanged(const Config& config) override;
    // Draws the on-screen controls; the desktop has none.
    virtual void render(float /*partialTicks*/) {}
    // Stores the point to pick at and answers whether a pick is wanted now
    // (the mouse position; while its first button is held).
    virtual bool allowPicking();
    virtual IMoveInput* getMoveInput() = 0;
    virtual ITurnInput* getTurnInput() = 0;
    virtual IBuildInput* getBuildInput() = 0;

    float pickX = 0;
    float pickY = 0;
    // The progress of a hold on the turn area; negative hides it.
    float holdProgress = -1;
};
