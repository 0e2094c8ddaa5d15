/*
 * Records whether the capability was on before turning it off, so the destructor re-enables only
 * what was enabled.
 */
#include "client/renderer/DisableState.h"

#include <epoxy/gl.h>

DisableState::DisableState(unsigned capability) : capability(capability) {
    if (capability == 0) return;
    wasEnabled = glIsEnabled(capability) == GL_TRUE;
    glDisable(capability);
}

DisableState::~DisableState() {
    if (capability != 0 && wasEnabled) glEnable(capability);
}
