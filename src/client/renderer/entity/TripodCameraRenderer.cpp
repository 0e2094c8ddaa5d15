/*
 * Draws the tripod camera in up to three passes: crossed legs from the items sheet, the textured
 * box, and the box again as a highlight when it is the picked entity. aimCube stores the angles in
 * cameraCube, so it runs before the first box pass and the highlight reuses them. Legs go through
 * the shared Tesselator, whereas the box keeps a mesh of its own that onAppSuspended resets.
 */
#include "client/renderer/entity/TripodCameraRenderer.h"

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/renderer/EnableState.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "math/HitResult.h"
#include "world/entity/TripodCamera.h"
#include "world/item/Item.h"
#include "world/material/Material.h"

namespace {

// Close to pi / 180.
constexpr float RADIANS_PER_DEGREE = 0.017453f;
constexpr float MODEL_SCALE = 0.0625f;

// The legs look like sticks, drawn from the sheet bound for them; without
// the items (no registry yet) they have no rectangle and show nothing.
TextureUVCoordinateSet legTexture() {
    // The icon is read when the renderer is constructed and copied into tripodTile, so items
    // registered later do not change the legs.
    const TextureUVCoordinateSet* icon = Item::stick != nullptr ? Item::stick->getIcon(0, 0, false) : nullptr;
    return icon != nullptr ? *icon : TextureUVCoordinateSet();
}

} // namespace

TripodCameraRenderer::TripodCameraRenderer()
    : tripodTile(0, legTexture(), Material::plant), cameraCube(0, 0, 64, 32), platform(AppPlatform::_singleton) {
    cameraCube.addBox(-4, -4, -6, 8, 8, 10);
    // In model pixels: 11 * MODEL_SCALE puts the box's pivot 0.6875 block above the entity's
    // position.
    cameraCube.y = 11.0f;
    if (platform != nullptr) platform->addListener(this, 1.0f);
}

TripodCameraRenderer::~TripodCameraRenderer() {
    // A platform that went first has cleared its singleton.
    if (platform != nullptr && AppPlatform::_singleton == platform) platform->removeListener(this);
}

void TripodCameraRenderer::onAppSuspended() {
    cameraCube.resetMesh();
}

float TripodCameraRenderer::getFlashTime(const TripodCamera* camera, float a) {
    // As unsigned, a negative countdown becomes a huge number, so one comparison rejects both
    // ends. A countdown of 3 with a = 0.5 gives 2.5 / 8 = 0.3125.
    if (static_cast<unsigned>(camera->countdown) > 7u) return -1.0f;
    return (static_cast<float>(camera->countdown) - a) * 0.125f;
}

void TripodCameraRenderer::aimCube(ModelPart& cube, float pitch, float yaw) {
    // Only half the pitch is used, on top of a half turn: a pitch of 40 gives 200 degrees, about
    // 3.49 radians.
    cube.xRot = (pitch * 0.5f + 180.0f) * RADIANS_PER_DEGREE;
    cube.yRot = -(yaw * RADIANS_PER_DEGREE);
}

// Compares addresses, so another camera at the same spot is not highlighted.
bool TripodCameraRenderer::isHighlighted(const Entity* e, const HitResult& hit) {
    return e != nullptr && hit.type == 1 && hit.entity == e;
}

void TripodCameraRenderer::tesselateLegs(Tesselator& t) {
    t.color(1.0f, 1.0f, 1.0f);
    // The offsets of half a block centre the crossed quads on the entity's origin.
    tileRenderer.tesselateCrossTexture(&tripodTile, 0, -0.5f, -0.5f, -0.5f);
}

void TripodCameraRenderer::render(Entity* e, float x, float y, float z, float, float) {
    auto* camera = dynamic_cast<TripodCamera*>(e);
    if (camera == nullptr) return;
    glPushMatrix();
    glTranslatef(x, y, z);
    aimCube(cameraCube, camera->pitch, camera->yaw);

    bindTexture("items-opaque.png");
    Tesselator& t = Tesselator::instance;
    t.begin(0);
    tesselateLegs(t);
    {
        // The clear texels round the sticks must not hide what lies behind.
        EnableState cutOut(GL_ALPHA_TEST);
        t.draw(true);
    }

    bindTexture("item/camera.png");
    cameraCube.render(MODEL_SCALE);

    // The box again, untextured and grey, brightening what lies under it.
    Cubeshire* game = entityRenderDispatcher != nullptr ? entityRenderDispatcher->cubeshire : nullptr;
    if (game != nullptr && isHighlighted(e, game->hitResult)) {
        // Texture, blending and colour are put back afterwards, since later draws inherit this GL
        // state.
        glDisable(GL_TEXTURE_2D);
        glBlendFunc(GL_SRC_ALPHA, GL_DST_ALPHA);
        glColor4f(0.5f, 0.5f, 0.5f, 0.5f);
        cameraCube.render(MODEL_SCALE);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_TEXTURE_2D);
    }
    glPopMatrix();
}
