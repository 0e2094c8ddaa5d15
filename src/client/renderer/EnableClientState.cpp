/*
 * Records whether the array was on before enabling it, and disables it at the end only if it was
 * off; array 0 marks a guard with nothing to restore.
 */
#include "client/renderer/EnableClientState.h"

#include <epoxy/gl.h>

EnableClientState::EnableClientState(unsigned array) : array(array) {
    if (array == 0) return;
    wasEnabled = glIsEnabled(array) == GL_TRUE;
    glEnableClientState(array);
}

EnableClientState::EnableClientState(EnableClientState&& other) noexcept
    : array(other.array), wasEnabled(other.wasEnabled) {
    other.array = 0;
}

EnableClientState& EnableClientState::operator=(EnableClientState&& other) noexcept {
    if (this != &other) {
        // The receiver's own array must be settled before its fields are overwritten.
        restore();
        array = other.array;
        wasEnabled = other.wasEnabled;
        other.array = 0;
    }
    return *this;
}

EnableClientState::~EnableClientState() {
    restore();
}

void EnableClientState::restore() {
    if (array != 0 && !wasEnabled) glDisableClientState(array);
    array = 0;
}
