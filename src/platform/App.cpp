/*
 * Gives App its inert defaults, and an init that copies the context before running the subclass's
 * own init().
 */
#include "platform/App.h"

void App::loadState(void*, int) {}

bool App::saveState(void**, int*) { return false; }

void App::setSize(int, int) {}

bool App::handleBack(bool) { return false; }

void App::init(AppContext& context) {
    for (int i = 0; i < 3; ++i) contextHandles[i] = context.handles[i];
    platformPtr = context.platform;
    contextExtra = context.extra;
    init();
    // Comes last, so this registration brings no event to a half-built app.
    if (platformPtr != nullptr) platformPtr->addListener(this, 0.0f);
}
