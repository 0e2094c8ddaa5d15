#pragma once

#include "client/input/ITurnInput.h"

// Mouse look: the mouse movement of this frame, scaled.
class ControllerTurnInput : public ITurnInput {
public:
    Vec3 getTurnDelta() override;
};
