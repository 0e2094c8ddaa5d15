/*
 * Works out the light for one entity and hands it to the fixed-function GL. setupLighting runs
 * ease, which fills a Light from the entity's brightness and surroundings, and then apply, which
 * sends it. ease moves the direction and colour kept in the entity on every lit call, so calling
 * it twice in a frame eases twice. apply compares with the shared lastSet to decide whether an
 * open model batch must be drawn first.
 */
#include "client/renderer/EntityLighting.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <epoxy/gl.h>

#include "client/model/ModelBatch.h"
#include "client/renderer/SkyColumnColours.h"
#include "math/Mth.h"
#include "world/entity/Entity.h"
#include "world/level/Level.h"

namespace {
float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}
} // namespace

EntityLighting::Light EntityLighting::lastSet;

bool EntityLighting::Light::operator==(const Light& o) const {
    // Unlit lights are compared by colour alone, since apply sends nothing else for them.
    return lit == o.lit && std::memcmp(colour, o.colour, sizeof colour) == 0 &&
           (!lit || (std::memcmp(position, o.position, sizeof position) == 0 &&
                     std::memcmp(view, o.view, sizeof view) == 0 &&
                     std::memcmp(diffuse, o.diffuse, sizeof diffuse) == 0 &&
                     std::memcmp(ambient, o.ambient, sizeof ambient) == 0));
}

void EntityLighting::apply(const Light& light) {
    // Parts batched under another light are drawn in it before it changes.
    if (!(light == lastSet)) ModelBatch::flushOpen();
    lastSet = light;
    if (light.lit) {
        glLightfv(GL_LIGHT0, GL_POSITION, light.position);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, light.diffuse);
        glLightfv(GL_LIGHT0, GL_AMBIENT, light.ambient);
    }
    glColor4f(light.colour[0], light.colour[1], light.colour[2], light.colour[3]);
}

float EntityLighting::setupLighting(Entity* e, bool lit, float partialTick) {
    Light light;
    const float b = ease(e, lit, partialTick, light);
    apply(light);
    return b;
}

float EntityLighting::ease(Entity* e, bool lit, float partialTick, Light& light) {
    float b = std::min(1.0f, std::max(0.35f, e->getBrightness(partialTick)));
    light = Light();
    if (!lit) {
        const float colour[4] = {b, b, b, 1.0f};
        std::memcpy(light.colour, colour, sizeof colour);
        return b;
    }
    light.lit = true;
    Level* level = e->level;
    const bool sky = e->isSkyLit();
    Vec3 target = sky && level != nullptr ? level->getSunlightDirection(partialTick) : Vec3(0.5f, 1.0f, 0.5f).normalized();
    if (e->isOnFire()) {
        b = 1.0f;
        target = Vec3(0.0f, -1.0f, 0.0f);
    } else if (!sky) {
        // This may pass 1: a brightness of 1 becomes 1.3, which is also what the caller gets back.
        b *= 1.3f;
    }

    float* d = e->lightDirection;
    // All zeros mean no direction has been kept yet, so the first lit call takes the target whole.
    if (d[0] == 0.0f && d[1] == 0.0f && d[2] == 0.0f) {
        d[0] = target.x, d[1] = target.y, d[2] = target.z;
    } else {
        const Vec3 eased =
            Vec3(d[0] + (target.x - d[0]) * 0.1f, d[1] + (target.y - d[1]) * 0.1f, d[2] + (target.z - d[2]) * 0.1f)
                .normalized();
        d[0] = eased.x, d[1] = eased.y, d[2] = eased.z;
    }
    // A w of 0 makes this a directional light, not one at a point.
    const float position[4] = {d[0], d[1], d[2], 0.0f};
    std::memcpy(light.position, position, sizeof position);
    // The GL keeps the light's direction in the eye's space.
    glGetFloatv(GL_MODELVIEW_MATRIX, light.view);

    Color4 colour(b, b, b, 1.0f);
    if (sky && level != nullptr) {
        Color4 c = SkyColumnColours::over(level, Mth::floor(e->x), Mth::floor(e->z), partialTick);
        c.lerp(c, Color4(b, b, b, 1.0f), 0.5f);
        const Color4 sunrise = level->getSunriseColor(partialTick);
        c.lerp(c, sunrise, sunrise.a);
        colour = Color4(b + b * c.r, b + b * c.g, b + b * c.b, 1.0f);
    }
    Color4& kept = e->lightColor;
    // Stored colours have alpha 1, so all four zeros can only mean that none has been kept yet.
    if (kept.r == 0.0f && kept.g == 0.0f && kept.b == 0.0f && kept.a == 0.0f) {
        kept = colour;
    } else {
        kept.lerp(kept, colour, 0.1f);
    }
    // With b 0.5 and a kept red of 0.75, diffuse red is 0.75 and ambient red 0.75 * 1.5 = 1.125;
    // only diffuse is clamped here.
    const float diffuse[4] = {clamp01(b * kept.r * 2.0f), clamp01(b * kept.g * 2.0f), clamp01(b * kept.b * 2.0f), 1.0f};
    const float ambientScale = 2.0f * b + 0.5f;
    const float ambient[4] = {kept.r * ambientScale, kept.g * ambientScale, kept.b * ambientScale, 1.0f};
    const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    std::memcpy(light.diffuse, diffuse, sizeof diffuse);
    std::memcpy(light.ambient, ambient, sizeof ambient);
    std::memcpy(light.colour, white, sizeof white);
    return b;
}
