/*
 * Chooses the entities and tile entities of a frame, draws them, and keeps the choice for the
 * shadow and name tag passes that follow. renderEntities must run first: it prepares the
 * dispatchers, has collect fill the lists, and stores the camera offset that prepareShadows later
 * passes to the sky renderer. The drawn flag tells the shadow pass whether that happened. While
 * entities are drawn, the work queued so far may be flushed to the GL in parts.
 */
#include "client/renderer/EntityPass.h"

#include <cmath>
#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/model/ModelBatch.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/EnableClientState.h"
#include "client/renderer/EnableState.h"
#include "client/renderer/HandOverPace.h"
#include "client/renderer/LevelRenderer.h"
#include "client/renderer/SkyRenderer.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/entity/EntityRenderer.h"
#include "client/renderer/entity/MobRun.h"
#include "client/renderer/texture/Textures.h"
#include "client/renderer/tileentity/TileEntityRenderDispatcher.h"
#include "world/entity/Mob.h"
#include "world/level/Level.h"
#include "world/tile/entity/TileEntity.h"

namespace {
// Rounds down, where a plain cast rounds towards zero: -0.5 gives block -1, not 0.
int floorOf(float v) {
    return static_cast<int>(std::floor(v));
}
} // namespace

long EntityPass::partsHandedOver = 0;

EntityPass::EntityPass(Cubeshire* game, SkyRenderer* sky) : game(game), sky(sky) {}

void EntityPass::clear() {
    drawn = false;
    drawMap.clear();
    shadowTileEntities.clear();
    visibleTileEntities.clear();
}

bool EntityPass::collect(const Vec3& cameraPos, const Visible& visible) {
    drawMap.clear();
    // This return comes before the tile entity lists are emptied, so they still hold an earlier
    // frame's choice; renderEntities then leaves drawn false, which keeps the shadow pass from
    // using them.
    if (noEntityRenderFrames > 0) {
        noEntityRenderFrames--;
        return false;
    }
    Level* level = game->level;
    Entity* camera = game->cameraTarget;
    totalEntities = 0;
    renderedEntities = 0;
    shadowTileEntities.clear();
    visibleTileEntities.clear();
    // Without a level the lists are empty but the frame still counts as drawn, so collected is
    // still called.
    if (level == nullptr) return true;

    const bool thirdPerson = game->options.thirdPersonView;
    std::vector<Entity*>& entities = level->getAllEntities();
    totalEntities = static_cast<int>(entities.size());
    Vec3 eye = cameraPos;
    for (Entity* e : entities) {
        if (!e->shouldRender(eye)) continue;
        // The vehicle the player sits in is drawn even outside the view.
        const bool carriesPlayer = e->rider != nullptr && e->rider == game->player;
        if (!visible(e->box) && !carriesPlayer) continue;
        if (e == camera && !thirdPerson) continue;
        if (!level->hasChunkAt(floorOf(e->x), floorOf(e->y), floorOf(e->z))) continue;
        // Entities with equal renderer ids stay in the level's order, as a multimap keeps equal
        // keys in insertion order.
        drawMap.emplace(e->rendererId, e);
        renderedEntities++;
    }
    for (TileEntity* te : level->tileEntityList) {
        if (!visible(te->bb)) continue;
        if (te->getShadowRadius() != 0.0f) shadowTileEntities.push_back(te);
        visibleTileEntities.push_back(te);
    }
    return true;
}

void EntityPass::renderEntities(const Vec3& cameraPos, const Visible& visible, float partialTick,
                                const std::function<void()>& collected) {
    Entity* camera = game->cameraTarget;
    TileEntityRenderDispatcher::getInstance()->cubeshire = game; // for the fancy-graphics option
    TileEntityRenderDispatcher::getInstance()->prepare(game->level, game->textures.get(), game->font.get(), camera,
                                                       partialTick);
    EntityRenderDispatcher::getInstance()->prepare(game->level, game->font.get(), camera, &game->options, partialTick);
    parts = 0;
    drawn = collect(cameraPos, visible);
    if (!drawn) return;

    // The camera's place between its last two ticks: from x 10 to 12 at partialTick 0.25 it is
    // 10.5. Both dispatchers and the shadows get this same offset, so that they agree on where
    // things stand.
    offset = Vec3(0.0f, 0.0f, 0.0f);
    if (camera != nullptr) {
        offset = Vec3(camera->lastTickX + (camera->x - camera->lastTickX) * partialTick,
                      camera->lastTickY + (camera->y - camera->lastTickY) * partialTick,
                      camera->lastTickZ + (camera->z - camera->lastTickZ) * partialTick);
    }
    EntityRenderDispatcher::xOff = TileEntityRenderDispatcher::xOff = offset.x;
    EntityRenderDispatcher::yOff = TileEntityRenderDispatcher::yOff = offset.y;
    EntityRenderDispatcher::zOff = TileEntityRenderDispatcher::zOff = offset.z;
    if (collected) collected();

    {
        const bool fancy = game->options.fancyGraphics;
        EnableClientState uvs(GL_TEXTURE_COORD_ARRAY);
        EnableState fog(GL_FOG);
        // Capability 0 turns the guard into a no-op, so without fancy graphics the lighting state
        // stays as the caller left it.
        EnableState lighting(fancy ? GL_LIGHTING : 0u);
        EnableState light0(fancy ? GL_LIGHT0 : 0u);
        EnableState normalize(fancy ? GL_NORMALIZE : 0u);
        EnableClientState normals = fancy ? EnableClientState(GL_NORMAL_ARRAY) : EnableClientState();
        {
            EntityRenderDispatcher* dispatcher = EntityRenderDispatcher::getInstance();
            // Declared in this inner block so that the run ends before the tile entities are
            // drawn, while the GL state guards outside last until both are done.
            MobRun run;
            LevelRenderer* levels = game->levelRenderer.get();
            const bool inParts = levels != nullptr && levels->culling.parts;
            HandOverPace pace;
            // The pace starts from the triangle counter's present reading; handOverPart later
            // gives it new readings of the same counter.
            pace.start(ModelBatch::trianglesMade());
            for (auto& [id, entity] : drawMap) {
                run.next(dispatcher->getRenderer(entity));
                dispatcher->render(entity, partialTick);
                if (inParts && handOverPart(pace, *levels)) ++parts;
            }
        }
        for (TileEntity* te : visibleTileEntities) TileEntityRenderDispatcher::getInstance()->render(te, partialTick);
    }
}

bool EntityPass::handOverPart(HandOverPace& pace, LevelRenderer& levels) {
    const long handed = ModelBatch::trianglesMade();
    // The level renderer is asked only once the pace is ready. A refusal leaves the pace
    // untouched, so the next entity tries again.
    if (!pace.ready(handed) || !levels.chunksHandedOver()) return false;
    // Submits the queued commands without waiting for them to finish.
    glFlush();
    pace.handedOver(handed);
    ++partsHandedOver;
    return true;
}

void EntityPass::renderShadows(float partialTick, const std::function<void()>& setupView) {
    if (prepareShadows(partialTick, setupView)) sky->drawShadows();
}

bool EntityPass::prepareShadows(float partialTick, const std::function<void()>& setupView) {
    // Needs renderEntities to have drawn this frame, because the draw map, tile entity list and
    // offset all come from it.
    if (!drawn || sky == nullptr) return false;
    casters.clear();
    for (auto& [id, entity] : drawMap) casters.push_back(entity);
    return sky->prepareShadows(game->level, game->cameraTarget, casters, shadowTileEntities, offset, partialTick,
                               setupView);
}

void EntityPass::renderNameTags(float partialTick) {
    // Lets name tags pass the depth test whatever stands in front of them. Afterwards the test is
    // set to GL_LEQUAL, not to whatever was in force before.
    glDepthFunc(GL_ALWAYS);
    for (auto& [rendererId, entity] : drawMap) {
        EntityRenderer* renderer = EntityRenderDispatcher::getInstance()->getRenderer(entity);
        if (renderer != nullptr) renderer->renderName(entity, partialTick);
    }
    glDepthFunc(GL_LEQUAL);
}
