/*
 * Records whether the capability was on before enabling it, so the destructor disables only what
 * was off.
 */
#include "client/renderer/EnableState.h"

#include <epoxy/gl.h>

EnableState::EnableState(unsigned capability) : capability(capability) {
    if (capability == 0) return;
    wasEnabled = glIsEnabled(capability) == GL_TRUE;
    glEnable(capability);
}

EnableState::~EnableState() {
    if (capability != 0 && !wasEnabled) glDisable(capability);
}
