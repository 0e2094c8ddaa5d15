/*
 * Passes configuration changes to whichever of the three inputs exist and supplies mouse-based
 * picking as the default. The pick point is refreshed on each call, even when the answer is no.
 */
#include "client/input/IInputHolder.h"

#include "client/input/IBuildInput.h"
#include "client/input/IMoveInput.h"
#include "client/input/ITurnInput.h"
#include "client/input/Mouse.h"

void IInputHolder::onConfigChanged(const Config& config) {
    if (IMoveInput* move = getMoveInput()) move->onConfigChanged(config);
    if (ITurnInput* turn = getTurnInput()) turn->onConfigChanged(config);
    if (IBuildInput* build = getBuildInput()) build->onConfigChanged(config);
}

bool IInputHolder::allowPicking() {
    pickX = Mouse::getX();
    pickY = Mouse::getY();
    return Mouse::getButtonState(1) == 1;
}
