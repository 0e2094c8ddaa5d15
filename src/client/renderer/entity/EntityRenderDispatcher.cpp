/*
 * Maps each entity to a renderer through a fixed table of slots and draws it between its last two
 * tick positions. The table is filled once, when the dispatcher is made, and renderers reach the
 * dispatcher's textures, font and options through a static pointer in EntityRenderer. prepare
 * stores the frame's camera state and should run before the draws that read it. It does not touch
 * xOff, yOff and zOff, which the short form of render subtracts, so those have to be set
 * separately.
 */
#include "client/renderer/entity/EntityRenderDispatcher.h"

#include "client/model/ChickenModel.h"
#include "client/model/CowModel.h"
#include "client/model/CreeperModel.h"
#include "client/model/HumanoidModel.h"
#include "client/model/PigModel.h"
#include "client/model/SheepModel.h"
#include "client/model/SkeletonModel.h"
#include "client/model/SpiderModel.h"
#include "client/model/ZombieModel.h"
#include "client/renderer/ItemRenderer.h"
#include "client/renderer/entity/ArrowRenderer.h"
#include "client/renderer/entity/ChickenRenderer.h"
#include "client/renderer/entity/CreeperRenderer.h"
#include "client/renderer/entity/EntityRenderer.h"
#include "client/renderer/entity/FallingTileRenderer.h"
#include "client/renderer/entity/HumanoidMobRenderer.h"
#include "client/renderer/entity/ItemSpriteRenderer.h"
#include "client/renderer/entity/MinecartRenderer.h"
#include "client/renderer/entity/MobRenderer.h"
#include "client/renderer/entity/PaintingRenderer.h"
#include "client/renderer/entity/PigRenderer.h"
#include "client/renderer/entity/PlayerRenderer.h"
#include "client/renderer/entity/SheepRenderer.h"
#include "client/renderer/entity/SpiderRenderer.h"
#include "client/renderer/entity/TntRenderer.h"
#include "client/renderer/entity/TripodCameraRenderer.h"
#include "math/Mth.h"
#include "world/entity/Mob.h"
#include "world/entity/TripodCamera.h"
#include "world/item/Item.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

std::unique_ptr<EntityRenderDispatcher> EntityRenderDispatcher::instance;
float EntityRenderDispatcher::xOff = 0.0f;
float EntityRenderDispatcher::yOff = 0.0f;
float EntityRenderDispatcher::zOff = 0.0f;

EntityRenderDispatcher::EntityRenderDispatcher() {
    // The renderers are built before init publishes this dispatcher, so their constructors cannot
    // count on EntityRenderer::entityRenderDispatcher pointing here.
    buildRenderers();
    for (int i = 0; i < RENDERER_COUNT; ++i) EntityRenderer::init(this);
}

EntityRenderDispatcher::~EntityRenderDispatcher() {
    // Released by hand, last slot first, while the shared pointer and the other members are still
    // in place for the renderers' destructors.
    for (int i = RENDERER_COUNT - 1; i >= 0; --i) renderers[static_cast<size_t>(i)].reset();
    // Renderers made elsewhere must not reach a dispatcher that is gone.
    if (EntityRenderer::entityRenderDispatcher == this) EntityRenderer::init(nullptr);
}

EntityRenderDispatcher* EntityRenderDispatcher::getInstance() {
    // instance stays empty until the constructor has returned, so nothing built in the table may
    // call getInstance from its own constructor: it would start a second dispatcher.
    if (!instance) instance = std::make_unique<EntityRenderDispatcher>();
    return instance.get();
}

void EntityRenderDispatcher::destroy() {
    // Pointers handed out by getInstance dangle after this. A later getInstance builds a new
    // dispatcher whose textures, itemInHandRenderer and other settings are null until set again.
    instance.reset();
}

void EntityRenderDispatcher::assign(int rendererId, EntityRenderer* renderer) {
    if (rendererId < 0 || rendererId >= RENDERER_COUNT) {
        // Ownership passes to assign even when the id is refused, so callers can hand over a new
        // object without checking.
        delete renderer;
        return;
    }
    renderers[static_cast<size_t>(rendererId)] = std::shared_ptr<EntityRenderer>(renderer);
}

EntityRenderer* EntityRenderDispatcher::getRenderer(int rendererId) {
    if (rendererId < 0 || rendererId >= RENDERER_COUNT) return nullptr;
    return renderers[static_cast<size_t>(rendererId)].get();
}

EntityRenderer* EntityRenderDispatcher::getRenderer(Entity* e) {
    if (e == nullptr) return nullptr;
    int id = e->rendererId;
    // The entity is asked only once. Should it answer 1 again, slot 1 is empty and the result is
    // null.
    if (id == 1) id = e->queryEntityRenderer();
    return getRenderer(id);
}

void EntityRenderDispatcher::prepare(Level* newLevel, Font* newFont, Entity* camera, Options* newOptions, float a) {
    cameraEntity = camera;
    level = newLevel;
    font = newFont;
    options = newOptions;
    // Without a camera the level, font and options are still replaced, but the angles and position
    // keep the values of the last frame that had one.
    if (camera == nullptr) return;
    Mob* mob = camera->isMob() ? static_cast<Mob*>(camera) : nullptr;
    if (mob != nullptr && mob->isSleeping()) {
        // In a bed the view faces along the bed; elsewhere it stays put.
        if (level != nullptr) {
            const int x = Mth::floor(camera->x), y = Mth::floor(camera->y), z = Mth::floor(camera->z);
            if (Tile::bed != nullptr && level->getTile(x, y, z) == Tile::bed->id) {
                const int data = level->getData(x, y, z);
                // The low two bits of the data give the bed's direction in quarter turns: data 5
                // has low bits 1, so the view yaw is 1 * 90 + 180 = 270.
                playerRotY = static_cast<float>((data & 3) * 90 + 180);
                playerRotX = 0.0f;
            }
        }
    } else {
        playerRotY = camera->prevYaw + (camera->yaw - camera->prevYaw) * a;
        playerRotX = camera->prevPitch + (camera->pitch - camera->prevPitch) * a;
    }
    // The position is blended for a sleeper too. With lastTickX 10, x 10.5 and a 0.5, xPlayer is
    // 10.25.
    xPlayer = camera->lastTickX + (camera->x - camera->lastTickX) * a;
    yPlayer = camera->lastTickY + (camera->y - camera->lastTickY) * a;
    zPlayer = camera->lastTickZ + (camera->z - camera->lastTickZ) * a;
}

void EntityRenderDispatcher::render(Entity* e, float a) {
    // This also covers a null entity, for which getRenderer returns null, so the fields below can
    // be read.
    if (getRenderer(e) == nullptr) return;
    const float x = e->lastTickX + (e->x - e->lastTickX) * a - xOff;
    const float y = e->lastTickY + (e->y - e->lastTickY) * a - yOff;
    const float z = e->lastTickZ + (e->z - e->lastTickZ) * a - zOff;
    const float rot = e->prevYaw + (e->yaw - e->prevYaw) * a;
    render(e, x, y, z, rot, a);
}

void EntityRenderDispatcher::render(Entity* e, float x, float y, float z, float rot, float a) {
    EntityRenderer* renderer = getRenderer(e);
    if (renderer == nullptr) return;
    renderer->render(e, x, y, z, rot, a);
    renderer->postRender(e, x, y, z, rot, a);
}

float EntityRenderDispatcher::distanceToSqr(float x, float y, float z) const {
    // Measured from the camera position stored by prepare, not from xOff, yOff and zOff. The
    // result is squared, so a limit of 64 blocks is compared as 4096.
    const float dx = x - xPlayer, dy = y - yPlayer, dz = z - zPlayer;
    return dx * dx + dy * dy + dz * dz;
}

// The table of kinds: one renderer per slot, built in this order. Slots 0,
// 1 and 10 stay empty (id 1 asks the entity for its slot); slot 5 shows the
// tripod cameras players set up, which would otherwise stand unseen. Slot 3 (the
// monster base class's default, which every concrete monster replaces) is
// left empty so that nothing is ever drawn through a missing model.
void EntityRenderDispatcher::buildRenderers() {
    assign(4, new ItemRenderer());
    // ---- mob renderers ----
    assign(8, new PigRenderer(new PigModel(0.0f), 0.7f));
    assign(7, new MobRenderer(new CowModel(), 0.7f));
    assign(6, new ChickenRenderer(new ChickenModel(), 0.3f));
    assign(9, new SheepRenderer(new SheepModel(false), new SheepModel(true), 0.7f));
    assign(12, new HumanoidMobRenderer(new SkeletonModel(), 0.5f));
    assign(11, new HumanoidMobRenderer(new ZombieModel(), 0.5f));
    assign(14, new CreeperRenderer(new CreeperModel(0.0f), 0.5f));
    assign(13, new SpiderRenderer(new SpiderModel(), 1.0f));
    assign(16, new PlayerRenderer(new HumanoidModel(0.0f, 0.0f), 0.5f));
    // ---- object renderers (items, TNT, arrows, sprites, paintings, falling tiles, minecarts) ----
    assign(2, new TntRenderer());
    assign(15, new ArrowRenderer());
    assign(17, new ItemSpriteRenderer(Item::egg));
    assign(18, new ItemSpriteRenderer(Item::snowBall));
    assign(19, new PaintingRenderer());
    assign(20, new FallingTileRenderer());
    assign(21, new MinecartRenderer());
    // The id has to be below RENDERER_COUNT, or assign would delete the renderer and the cameras
    // would go undrawn without any error.
    assign(TripodCamera::RENDERER_ID, new TripodCameraRenderer());
}
