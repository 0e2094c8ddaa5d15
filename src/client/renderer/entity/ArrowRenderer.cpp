/*
 * Draws arrows from a single mesh that is built when first needed and then kept. render has
 * tesselateArrow fill the shared Tesselator if the mesh is missing, then places, turns and scales
 * the mesh for the entity. The renderer listens to the platform, and a suspend drops the mesh, so
 * the next draw builds it again.
 */
#include "client/renderer/entity/ArrowRenderer.h"

#include <epoxy/gl.h>

#include "client/renderer/EntityLighting.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/entity/LazyMesh.h"
#include "math/Mth.h"
#include "world/entity/projectile/Arrow.h"

ArrowRenderer::ArrowRenderer() : platform(AppPlatform::_singleton) {
    if (platform != nullptr) platform->addListener(this, 1.0f);
}

ArrowRenderer::~ArrowRenderer() {
    // A platform that went first has cleared its singleton.
    if (platform != nullptr && AppPlatform::_singleton == platform) platform->removeListener(this);
}

void ArrowRenderer::onAppSuspended() {
    mesh.reset();
}

void ArrowRenderer::tesselateArrow(Tesselator& t) {
    t.normal(1.0f, 0.0f, 0.0f); // the square tail
    t.vertexUV(-7.0f, -2.0f, -2.0f, 0.0f, 0.15625f);
    t.vertexUV(-7.0f, -2.0f, 2.0f, 0.15625f, 0.15625f);
    t.vertexUV(-7.0f, 2.0f, 2.0f, 0.15625f, 0.3125f);
    t.vertexUV(-7.0f, 2.0f, -2.0f, 0.0f, 0.3125f);
    t.normal(0.0f, 0.0f, 1.0f); // the shaft seen from the side
    t.vertexUV(-8.0f, -2.0f, 0.0f, 0.0f, 0.0f);
    t.vertexUV(8.0f, -2.0f, 0.0f, 0.5f, 0.0f);
    t.vertexUV(8.0f, 2.0f, 0.0f, 0.5f, 0.15625f);
    t.vertexUV(-8.0f, 2.0f, 0.0f, 0.0f, 0.15625f);
    t.normal(0.0f, 1.0f, 0.0f); // the shaft seen from above
    t.vertexUV(-8.0f, 0.0f, -2.0f, 0.0f, 0.0f);
    t.vertexUV(8.0f, 0.0f, -2.0f, 0.5f, 0.0f);
    t.vertexUV(8.0f, 0.0f, 2.0f, 0.5f, 0.15625f);
    t.vertexUV(-8.0f, 0.0f, 2.0f, 0.0f, 0.15625f);
}

float ArrowRenderer::shakeAngle(int shake, float a) {
    // The swing shrinks as the shake runs out: shake 7 at partial tick 0.5 gives s = 6.5, and 6.5
    // * sin(19.5) is about 3.9, so the angle is about -3.9 degrees.
    const float s = static_cast<float>(shake) - a;
    return s > 0.0f ? -(s * Mth::sin(s * 3.0f)) : 0.0f;
}

void ArrowRenderer::render(Entity* e, float x, float y, float z, float, float a) {
    auto* arrow = dynamic_cast<Arrow*>(e);
    if (arrow == nullptr) return;
    if (meshMissing(mesh)) {
        Tesselator& t = Tesselator::instance;
        t.begin(VERTICES);
        tesselateArrow(t);
        mesh = t.end();
    }
    EntityLighting::setupLighting(e, isFancy(), a);
    bindTexture("item/arrows.png");
    glPushMatrix();
    glEnable(GL_ALPHA_TEST);
    // The quads have no thickness and are seen from both sides, so culling goes off and the
    // lighting covers back faces too.
    glDisable(GL_CULL_FACE);
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
    glTranslatef(x, y, z);
    glRotatef(e->prevYaw + (e->yaw - e->prevYaw) * a - 90.0f, 0.0f, 1.0f, 0.0f);
    glRotatef(e->prevPitch + (e->pitch - e->prevPitch) * a, 0.0f, 0.0f, 1.0f);
    const float wobble = shakeAngle(arrow->shake, a);
    if (wobble != 0.0f) glRotatef(wobble, 0.0f, 0.0f, 1.0f);
    glRotatef(45.0f, 1.0f, 0.0f, 0.0f); // the two shaft quads form an X seen from the tail
    glScalef(0.05625f, 0.05625f, 0.05625f);
    // This reaches the vertices before the scale does: x from -8 to 8 becomes -12 to 4, so the tip
    // ends 0.225 ahead of the entity's position and the tail end 0.675 behind it.
    glTranslatef(-4.0f, 0.0f, 0.0f);
    mesh.render();
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 0.0f);
    glEnable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glPopMatrix();
}
