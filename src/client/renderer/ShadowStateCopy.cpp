/*
 * Moves fixed-function state between GL contexts: capture reads it from the context current on the
 * calling thread, apply sets it on whichever is current then, and operator== tells whether two
 * captures would draw alike. The three go together: a value added to capture needs its counterpart
 * in apply and, if it can change the picture, in the comparison.
 */
#include "client/renderer/ShadowStateCopy.h"

#include <cstring>

#include <epoxy/gl.h>

#include "client/renderer/GLCapability.h"

void ShadowStateCopy::capture() {
    view.capture();
    depthTest = GLCapability::isOn(GL_DEPTH_TEST);
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    glGetFloatv(GL_DEPTH_RANGE, depthRange);
    glGetIntegerv(GL_FRONT_FACE, &frontFace);
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &offsetFactor);
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &offsetUnits);
    alphaTest = GLCapability::isOn(GL_ALPHA_TEST);
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &alphaFunc);
    glGetFloatv(GL_ALPHA_TEST_REF, &alphaRef);
    glGetFloatv(GL_CURRENT_COLOR, colour);
    fogOn = GLCapability::isOn(GL_FOG);
    fog.capture();
    glGetIntegerv(GL_BLEND_SRC, &blendSource);
    glGetIntegerv(GL_BLEND_DST, &blendDestination);
    lighting = GLCapability::isOn(GL_LIGHTING);
}

// Needs an earlier capture: the initial 0 of depthFunc and frontFace is no valid enum, and GL
// would reject it.
void ShadowStateCopy::apply() const {
    view.apply();
    GLCapability::set(GL_DEPTH_TEST, depthTest);
    glDepthFunc(static_cast<GLenum>(depthFunc));
    glDepthRange(depthRange[0], depthRange[1]);
    glFrontFace(static_cast<GLenum>(frontFace));
    // Only stores the factors; they shift depths once GL_POLYGON_OFFSET_FILL is enabled, which is
    // turned off below.
    glPolygonOffset(offsetFactor, offsetUnits);
    GLCapability::set(GL_ALPHA_TEST, alphaTest);
    glAlphaFunc(static_cast<GLenum>(alphaFunc), alphaRef);
    glColor4f(colour[0], colour[1], colour[2], colour[3]);
    GLCapability::set(GL_FOG, fogOn);
    fog.apply();
    glBlendFunc(static_cast<GLenum>(blendSource), static_cast<GLenum>(blendDestination));
    GLCapability::set(GL_LIGHTING, lighting);
    // From here on the values are fixed rather than captured, a known start for position-only
    // drawing. Client array switches belong to each context, so the target does not take them over
    // from the source.
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
}

// The depth range is compared by its bytes, so 0.0 and -0.0 differ there, while the other floats
// use ==.
bool ShadowStateCopy::operator==(const ShadowStateCopy& o) const {
    // The volumes are drawn untextured and unlit: the current colour counts
    // only by its alpha, and only where the alpha test is on.
    return view == o.view && depthTest == o.depthTest &&
           depthFunc == o.depthFunc && std::memcmp(depthRange, o.depthRange, sizeof depthRange) == 0 &&
           frontFace == o.frontFace && offsetFactor == o.offsetFactor && offsetUnits == o.offsetUnits &&
           alphaTest == o.alphaTest && alphaFunc == o.alphaFunc && alphaRef == o.alphaRef &&
           (!alphaTest || colour[3] == o.colour[3]) && fogOn == o.fogOn && fog == o.fog &&
           blendSource == o.blendSource && blendDestination == o.blendDestination && lighting == o.lighting;
}
