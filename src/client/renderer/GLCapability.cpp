/*
 * Maps GL enable switches to plain flags, so a saved flag can be set back.
 */
#include "client/renderer/GLCapability.h"

#include <epoxy/gl.h>

bool GLCapability::isOn(unsigned capability) {
    return glIsEnabled(capability) == GL_TRUE;
}

void GLCapability::set(unsigned capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}
