/*
 * Poses and draws a held item from cached meshes. The tick copies the selected stack and moves the
 * raise height; a frame then blends the last two heights, adds the swing or use motion to the
 * modelview matrix and draws the item under it, or the bare arm when there is none. A mesh is
 * built at the first draw of its key and kept until the cache is cleared. The same drawing serves
 * items of other mobs, which may be moved into a shared batch instead of being drawn at once.
 * Screen overlays are drawn separately and share only the texture atlas and tesselator.
 */
#include "client/renderer/ItemInHandRenderer.h"

#include <cmath>
#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/EnableState.h"
#include "client/renderer/EntityLighting.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/entity/EntityTileRenderer.h"
#include "client/renderer/entity/HumanoidMobRenderer.h"
#include "client/renderer/entity/LaterLayer.h"
#include "client/renderer/entity/MobRun.h"
#include "client/renderer/texture/TextureTesselator.h"
#include "client/renderer/texture/Textures.h"
#include "client/renderer/tile/TileRenderer.h"
#include "util/Clock.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

namespace {
constexpr float PI = 3.1416f;
constexpr int CHEST_SHAPE = 22;
} // namespace

// Registering as a listener is what gets onAppSuspended called, which empties the mesh cache. A
// null game or platform is accepted here, and the destructor repeats the same test before it
// unregisters.
ItemInHandRenderer::ItemInHandRenderer(Cubeshire* game) : game(game), tileRenderer(std::make_unique<TileRenderer>()) {
    cache.max_load_factor(1.0f);
    if (game != nullptr && game->platform() != nullptr) game->platform()->addListener(this, 1.0f);
}

ItemInHandRenderer::~ItemInHandRenderer() {
    if (game != nullptr && game->platform() != nullptr) game->platform()->removeListener(this);
}

// The step is the distance left to 1, clamped to 0.4 either way, so the height settles on 1
// without overshooting: from 0 it goes 0.4, 0.8, 1.
float ItemInHandRenderer::stepHeight(float h) {
    float step = 1.0f - h;
    if (step < -0.4f) step = -0.4f;
    if (step > 0.4f) step = 0.4f;
    return h + step;
}

// t is the time used so far in ticks. The curve eases in and reaches full pull at 20 ticks: at 10,
// p is 0.5 and the result (0.25 + 1) / 3, about 0.42; past 20 it is held at 1.
float ItemInHandRenderer::bowPull(int maxUseDuration, int useItemDuration, float partialTick) {
    const float t = static_cast<float>(maxUseDuration) - (static_cast<float>(useItemDuration) - partialTick + 1.0f);
    float p = t / 20.0f;
    p = (p * p + p * 2.0f) / 3.0f;
    return p > 1.0f ? 1.0f : p;
}

// t is the time left and q the share already used. The item stays still for the first fifth of the
// use and then bobs by up to 0.1, once every 4 ticks because fabs folds the cosine's 8-tick
// period. With a maximum of 32 the bob starts when t falls below 25.6.
float ItemInHandRenderer::eatBob(int maxUseDuration, int useItemDuration, float partialTick) {
    const float t = static_cast<float>(useItemDuration) - partialTick + 1.0f;
    const float q = 1.0f - t / static_cast<float>(maxUseDuration);
    if (q <= 0.2f) return 0.0f;
    return std::fabs(std::cos(t * 0.25f * PI) * 0.1f);
}

// The aux value enters the key only for stacks that are stacked by data; other stacks of an id
// share one mesh whatever their aux value. Without a mob, id 35 with aux 2 gives 35 | 2 << 12 =
// 8227. What the mesh depends on has to show in this key, or a cached mesh is drawn for the wrong
// stack.
int ItemInHandRenderer::frameId(Mob* mob, const ItemInstance* stack) {
    int id = stack->getId();
    if (stack->isStackedByData()) id |= (stack->getAuxValue() & 0xFFFF) << 12;
    if (mob != nullptr) id |= mob->getEntityTypeId() << 16;
    return id;
}

void ItemInHandRenderer::tick() {
    // Saved before the step, so that render can blend from the previous tick's height to the new
    // one.
    prevHeight = height;
    LocalPlayer* player = game != nullptr ? game->player : nullptr;
    ItemInstance* selected = player != nullptr && player->inventory ? player->inventory->getSelected() : nullptr;
    // Held as a copy, so frames between ticks do not follow a pointer into the inventory. An
    // emptied stack is replaced just like a missing one.
    heldItem = selected != nullptr && selected->count > 0 ? *selected : ItemInstance();
    height = stepHeight(height);
}

void ItemInHandRenderer::render(float partialTick) {
    LocalPlayer* player = game->player;
    if (player == nullptr) return;
    const float h = prevHeight + (height - prevHeight) * partialTick;
    const float a = player->getAttackAnim(partialTick);
    const int u = player->getUseItemDuration();
    glPushMatrix();
    if (heldItem.item == nullptr) {
        renderArm(player, a, h);
        glPopMatrix();
        return;
    }
    const int useAnimation = heldItem.getUseAnimation();
    float s1 = 0.0f, s2 = 0.0f, s3 = 0.0f;
    // While a bow or an item with a use animation is in use, the swing sines stay 0 and the swing
    // rotations further down turn by nothing.
    const bool using_ = u > 0 && (heldItem.item == Item::bow || useAnimation != 0);
    if (!using_) {
        s1 = std::sin(a * a * PI);
        s2 = std::sin(a * PI);
        s3 = std::sin(std::sqrt(a) * PI);
        // An item in use without an animation of its own still gets the swing's rotations below,
        // but not this shift.
        if (u == 0) glTranslatef(-s3 * 0.4f, std::sin(std::sqrt(a) * PI * 2.0f) * 0.2f, -s2 * 0.2f);
    }
    if (u > 0 && (useAnimation == 1 || useAnimation == 2)) {
        const int maxUse = heldItem.getMaxUseDuration();
        const float t = static_cast<float>(u) - partialTick + 1.0f;
        const float q = 1.0f - t / static_cast<float>(maxUse);
        // Brings the item to the mouth almost at once and then holds it there: with a tenth of the
        // use gone, q is 0.1 and e is already 1 - 0.9^27, about 0.94.
        const float e = 1.0f - std::pow(1.0f - q, 27.0f);
        glTranslatef(0.0f, eatBob(maxUse, u, partialTick), 0.0f);
        glTranslatef(e * 0.6f, -e * 0.5f, 0.0f);
        glRotatef(e * 90.0f, 0.0f, 1.0f, 0.0f);
        glRotatef(e * 10.0f, 1.0f, 0.0f, 0.0f);
        glRotatef(e * 30.0f, 0.0f, 0.0f, 1.0f);
    }
    // A lowered item sits up to 0.6 further down: y is -1.12 at height 0 and -0.52 at height 1.
    glTranslatef(0.56f, -0.52f - (1.0f - h) * 0.6f, -0.72f);
    glRotatef(45.0f, 0.0f, 1.0f, 0.0f);
    glRotatef(-s1 * 20.0f, 0.0f, 1.0f, 0.0f);
    glRotatef(-s3 * 20.0f, 0.0f, 0.0f, 1.0f);
    glRotatef(-s3 * 80.0f, 1.0f, 0.0f, 0.0f);
    glScalef(0.4f, 0.4f, 0.4f);
    if (u > 0 && useAnimation == 4) {
        glRotatef(-18.0f, 0.0f, 0.0f, 1.0f);
        glRotatef(-12.0f, 0.0f, 1.0f, 0.0f);
        glRotatef(-8.0f, 1.0f, 0.0f, 0.0f);
        glTranslatef(-0.9f, 0.2f, 0.0f);
        const int maxUse = heldItem.getMaxUseDuration();
        const float t = static_cast<float>(maxUse) - (static_cast<float>(u) - partialTick + 1.0f);
        const float p = bowPull(maxUse, u, partialTick);
        // The tremble grows with the pull, from nothing at 0.1 to 0.009 at full pull.
        if (p > 0.1f) glTranslatef(0.0f, std::sin((t - 0.1f) * 1.3f) * 0.01f * (p - 0.1f), 0.0f);
        glTranslatef(0.0f, 0.0f, p * 0.1f);
        // These two turns are undone by the last two below, which match the ones renderItem gives
        // a flat item. What remains is a stretch along a tilted axis, by 1.2 at full pull, with no
        // net rotation.
        glRotatef(-335.0f, 0.0f, 0.0f, 1.0f);
        glRotatef(-50.0f, 0.0f, 1.0f, 0.0f);
        glTranslatef(0.0f, 0.5f, 0.0f);
        glScalef(1.0f, 1.0f, 1.0f + p * 0.2f);
        glTranslatef(0.0f, -0.5f, 0.0f);
        glRotatef(50.0f, 0.0f, 1.0f, 0.0f);
        glRotatef(335.0f, 0.0f, 0.0f, 1.0f);
    }
    if (game->options.bobView) {
        // The sway follows the clock and not the ticks, so it goes on smoothly between them. It
        // moves by at most 0.011 and tilts by 27 times that, about 0.3 degrees.
        const float y = static_cast<float>(std::sin(2.0 * getTimeS()) * 0.011);
        glTranslatef(0.0f, y, 0.0f);
        glRotatef(y * 360.0f * 0.075f, 1.0f, 0.0f, 0.0f);
    }
    renderItem(player, &heldItem);
    glPopMatrix();
}

void ItemInHandRenderer::renderArm(LocalPlayer* player, float a, float h) {
    // The swing, then the arm brought from the model's shoulder into view.
    const float root = std::sqrt(a);
    glTranslatef(-std::sin(root * PI) * 0.3f, std::sin(root * PI * 2.0f) * 0.4f, -std::sin(a * PI) * 0.4f);
    glTranslatef(0.64f, -0.6f - (1.0f - h) * 0.6f, -0.72f);
    glRotatef(45.0f, 0.0f, 1.0f, 0.0f);
    glRotatef(std::sin(root * PI) * 70.0f, 0.0f, 1.0f, 0.0f);
    glRotatef(-std::sin(a * a * PI) * 20.0f, 0.0f, 0.0f, 1.0f);
    if (game->textures) game->textures->loadAndBindTexture("mob/char.png");
    glTranslatef(-1.0f, 3.6f, 3.5f);
    glRotatef(120.0f, 0.0f, 0.0f, 1.0f);
    glRotatef(200.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(-135.0f, 0.0f, 1.0f, 0.0f);
    glTranslatef(5.6f, 0.0f, 0.0f);
    // The arm needs a humanoid renderer. With another kind the cast gives null and no arm is
    // drawn, while the matrix changes are still popped by render.
    auto* renderer = dynamic_cast<HumanoidMobRenderer*>(EntityRenderDispatcher::getInstance()->getRenderer(player));
    if (renderer != nullptr) renderer->renderHand();
}

void ItemInHandRenderer::renderItem(Mob* mob, ItemInstance* stack, bool batched, bool afterRun) {
    // Tiles drawn as entity models (the chest) come from the tile-entity
    // renderers at brightness 1; they are not cached here.
    if (stack->tile != nullptr && stack->tile->getRenderShape() == CHEST_SHAPE) {
        // The chest is drawn right away, so what the open run has queued must go to the GL first
        // to keep the order.
        if (afterRun) ModelBatch::flushOpen();
        EntityTileRenderer::instance.render(stack->tile, stack->getAuxValue(), 1.0f);
        return;
    }
    const int id = frameId(mob, stack);
    auto found = cache.find(id);
    // Building an item binds textures of its own: what the run holds is
    // drawn first.
    if (afterRun && found == cache.end()) ModelBatch::flushOpen();
    RenderCall* call = found != cache.end() ? found->second.get() : rebuildItem(mob, *stack);
    if (call == nullptr) return;
    // Only a flat item has batch triangles, as rebuildItem leaves them empty for block meshes. A
    // block therefore takes the immediate path even when batched, after the run has been flushed.
    const bool later = afterRun && batched && !call->batchTriangles.empty();
    if (afterRun && !later) ModelBatch::flushOpen();
    glPushMatrix();
    if (call->flat) {
        glScalef(1.5f, 1.5f, 1.5f);
        glRotatef(50.0f, 0.0f, 1.0f, 0.0f);
        glRotatef(335.0f, 0.0f, 0.0f, 1.0f);
        glTranslatef(0.075f, -0.245f, -0.1f);
        // From here on the units are sixteenths: 16 of them make one unit of the space outside, so
        // the closing shift by -16 is one whole unit.
        glScalef(0.0625f, 0.0625f, 0.0625f);
        glRotatef(90.0f, 0.0f, 0.0f, 1.0f);
        glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
        glRotatef(-180.0f, 1.0f, 0.0f, 0.0f);
        glRotatef(-90.0f, 0.0f, 1.0f, 0.0f);
        glTranslatef(0.0f, 0.0f, -16.0f);
    }
    // Must follow the transforms above, because addAfterRun reads the modelview matrix as it
    // stands.
    if (later && addAfterRun(*call)) {
        glPopMatrix();
        return;
    }
    // Outside a run nothing was drawn before it.
    if (later) ModelBatch::flushOpen();
    if (game->textures) game->textures->loadAndBindTexture(call->texture);
    // Cut-out items are drawn with culling off so that their faces show from both sides; opaque
    // ones pass 0 for both states.
    EnableState alpha(call->alphaTested ? GL_ALPHA_TEST : 0u);
    DisableState cull(call->alphaTested ? GL_CULL_FACE : 0u);
    const bool fancy = game->options.fancyGraphics;
    if (call->alphaTested && !fancy) {
        drawCall(*call, batched);
    } else {
        // With culling off the back faces are visible too, and two-sided lighting lights them with
        // the normal reversed. It is switched off again after the draw, since it is global GL
        // state.
        if (call->alphaTested) glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
        DisableState lighting(call->unlit && fancy ? GL_LIGHTING : 0u);
        drawCall(*call, batched);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);
    }
    glPopMatrix();
}

bool ItemInHandRenderer::addAfterRun(const RenderCall& call) {
    // The state renderItem would draw it in, with the holder's light and
    // colour.
    LaterLayer state;
    state.light = EntityLighting::lastLight();
    glGetFloatv(GL_CURRENT_COLOR, state.colour);
    if (game->textures) state.texture = game->textures->loadTextureUnbound(call.texture, true, false);
    const bool fancy = game->options.fancyGraphics;
    // These three flags repeat the conditions renderItem uses for its immediate draw. Change them
    // together, or the same item looks different inside and outside a run.
    state.cutOut = call.alphaTested;
    state.twoSided = call.alphaTested && fancy;
    state.unlit = call.unlit && fancy;
    ModelBatch* batch = MobRun::later(state);
    if (batch == nullptr) return false;
    ModelBatch::Filling filling(*batch);
    float m[16];
    // The batch is drawn after the caller has popped its matrix, so the current one is handed over
    // along with the vertices.
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    batch->add(call.batchVertices, call.batchTriangles, m);
    return true;
}

void ItemInHandRenderer::drawCall(const RenderCall& call, bool batched) {
    if (!batched || call.batchTriangles.empty()) {
        call.mesh.render();
        return;
    }
    // A flat item's body is hundreds of small faces, half of them turned
    // away: the batch draws its copy with a face per run of pixels, moved
    // here with those turned away left out, under the state set now.
    ModelBatch batch;
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    batch.add(call.batchVertices, call.batchTriangles, m);
}

// Builds either a block mesh or an extruded icon and stores it under its frameId, replacing and
// destroying an earlier call with that key. The cache owns the result, so the returned pointer
// ends with the entry. A missing icon or missing texture data still leaves an entry, with an empty
// mesh, and the lookup is not repeated for each draw.
ItemInHandRenderer::RenderCall* ItemInHandRenderer::rebuildItem(Mob* mob, ItemInstance& stack) {
    auto call = std::make_unique<RenderCall>();
    call->itemId = stack.getId();
    call->unlit = stack.item != nullptr && stack.item->isEmissive(stack.getAuxValue());
    Tile* tile = stack.tile;
    if (tile != nullptr && TileRenderer::canRender(tile->getRenderShape()) && tile->getRenderShape() != CHEST_SHAPE) {
        Tesselator& t = Tesselator::instance;
        t.begin(0);
        // Makes the begin and end calls inside renderTile do nothing, so its faces gather in the
        // one batch opened here and come out as a single mesh. It must be lifted before t.end().
        t.voidBeginAndEndCalls(true);
        tileRenderer->renderTile(tile, stack.getAuxValue(), true);
        t.voidBeginAndEndCalls(false);
        call->mesh = t.end();
        call->texture = "terrain-atlas.tga";
        const int layer = tile->getRenderLayer();
        // Settled when the mesh is built, unlike the graphics option in renderItem, which is read
        // at each draw.
        call->alphaTested = layer == 1 || (layer == 3 && tile->fancyGraphics);
    } else {
        call->flat = true;
        call->texture = tile != nullptr ? "terrain-atlas.tga" : "items-opaque.png";
        const TextureUVCoordinateSet* icon =
            mob != nullptr ? mob->getItemInHandIcon(&stack, 0) : stack.getIcon(0, false);
        TextureData* data = game->textures ? game->textures->loadAndGetTextureData(call->texture) : nullptr;
        if (icon != nullptr && data != nullptr) {
            // Turns texture coordinates into texel positions: u0 = 0.25 on a width of 256 is
            // column 64.
            TextureTesselator body(data, static_cast<int>(icon->u0 * icon->width), static_cast<int>(icon->v0 * icon->height),
                                   static_cast<int>(std::floor(icon->u1 * icon->width)),
                                   static_cast<int>(std::floor(icon->v1 * icon->height)), Vec3(0.0f, 0.0f, 0.0f),
                                   Color4::BLACK, Color4::WHITE);
            // The batch's copy has a face per run of pixels along a row on
            // top and below: the same texels in fewer faces.
            Tesselator& t = Tesselator::instance;
            // Row runs are on for the batch copy only. The shared tesselator is cleared once that
            // copy is read out, and the option is switched off before the cached mesh is made.
            body.setRowRuns(true);
            body.writeTo(t);
            ModelBatch::readMesh(t.finishBatch(), call->batchVertices, call->batchTriangles);
            t.clear();
            body.setRowRuns(false);
            call->mesh = body.tesselate();
        }
    }
    // Taken before the move, which leaves call null.
    RenderCall* result = call.get();
    cache[frameId(mob, &stack)] = std::move(call);
    return result;
}

void ItemInHandRenderer::renderScreenEffect(float partialTick) {
    LocalPlayer* player = game->player;
    if (player == nullptr) return;
    if (player->isOnFire()) {
        if (game->textures) game->textures->loadAndBindTexture("terrain-atlas.tga");
        renderFire(partialTick);
    }
    if (player->isInWall() && game->level != nullptr) {
        if (game->textures) game->textures->loadAndBindTexture("terrain-atlas.tga");
        // Floor and not a plain cast, which rounds towards zero: x = -0.5 lies in tile -1, but
        // would be cast to 0.
        const int id = game->level->getTile(static_cast<int>(std::floor(player->x)), static_cast<int>(std::floor(player->y)),
                                            static_cast<int>(std::floor(player->z)));
        Tile* tile = id > 0 ? Tile::tiles[id] : nullptr;
        if (tile != nullptr) renderTex(partialTick, tile->getTexture(2));
    }
}

void ItemInHandRenderer::renderFire(float) {
    if (Tile::fire == nullptr) return;
    const TextureUVCoordinateSet& uv = Tile::fire->getTexture(0);
    glColor4f(1.0f, 1.0f, 1.0f, 0.9f);
    Tesselator& t = Tesselator::instance;
    // Two crossed-over quads, one shifted to each side by 0.24 and turned 10 degrees, the second
    // mirroring the first.
    for (float b : {1.0f, -1.0f}) {
        glPushMatrix();
        glTranslatef(b * 0.24f, -0.3f, 0.0f);
        glRotatef(-b * 10.0f, 0.0f, 1.0f, 0.0f);
        t.begin(4);
        t.vertexUV(-0.5f, -0.5f, -0.5f, uv.u1, uv.v1);
        t.vertexUV(0.5f, -0.5f, -0.5f, uv.u0, uv.v1);
        t.vertexUV(0.5f, 0.5f, -0.5f, uv.u0, uv.v0);
        t.vertexUV(-0.5f, 0.5f, -0.5f, uv.u1, uv.v0);
        t.draw();
        glPopMatrix();
    }
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void ItemInHandRenderer::renderTex(float, const TextureUVCoordinateSet& uv) {
    DisableState blending(GL_BLEND);
    // The overlay has to cover whatever is already in the depth buffer. Afterwards the function is
    // set to GL_LEQUAL, not to the value found here.
    glDepthFunc(GL_ALWAYS);
    glColor4f(0.3f, 0.3f, 0.3f, 0.5f);
    Tesselator& t = Tesselator::instance;
    t.begin(16);
    // Four unit quads, 16 vertices, repeat the icon over the square from -1 to 1 in both
    // directions.
    for (auto [x, y] : {std::pair{-1.0f, -1.0f}, std::pair{0.0f, -1.0f}, std::pair{0.0f, 0.0f}, std::pair{-1.0f, 0.0f}}) {
        t.vertexUV(x, y, -0.5f, uv.u1, uv.v1);
        t.vertexUV(x + 1.0f, y, -0.5f, uv.u0, uv.v1);
        t.vertexUV(x + 1.0f, y + 1.0f, -0.5f, uv.u0, uv.v0);
        t.vertexUV(x, y + 1.0f, -0.5f, uv.u1, uv.v0);
    }
    t.draw();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glDepthFunc(GL_LEQUAL);
}
