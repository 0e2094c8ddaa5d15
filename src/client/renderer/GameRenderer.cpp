/*
 * Draws a frame: the world, then the HUD, the input overlay and the open screen. renderLevel
 * stores the partial tick in framePartialTick, which the passes without such an argument read, and
 * hands this object to WorldFrame with the frame's conditions. tick keeps previous and current
 * values of what it eases, so that frames can blend between them. setupCamera sets renderDistance,
 * lastFov and the matrices that later steps build on. The world is drawn relative to the camera's
 * position, so code that needs world coordinates adds that position back.
 */
#include "client/renderer/GameRenderer.h"

#include <cmath>
#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/gamemode/GameMode.h"
#include "client/gui/Gui.h"
#include "client/gui/Screen.h"
#include "client/input/IInputHolder.h"
#include "client/input/IMoveInput.h"
#include "client/particle/ParticleEngine.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/BlockHighlight.h"
#include "client/renderer/BurningFlames.h"
#include "client/renderer/CameraMaths.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/EnableClientState.h"
#include "client/renderer/EnableState.h"
#include "client/renderer/EntityLighting.h"
#include "client/renderer/EntityPass.h"
#include "client/renderer/FrameCursor.h"
#include "client/renderer/FrameLayers.h"
#include "client/renderer/FramePick.h"
#include "client/renderer/FramePresenter.h"
#include "client/renderer/GateTurn.h"
#include "client/renderer/LevelRenderer.h"
#include "client/renderer/GLProjection.h"
#include "client/renderer/ShadowThread.h"
#include "client/renderer/SkyRenderer.h"
#include "client/renderer/WorldFrame.h"
#include "client/renderer/culling/Frustum.h"
#include "client/renderer/culling/FrustumCuller.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/texture/TextureAtlas.h"
#include "client/renderer/texture/Textures.h"
#include "platform/AppPlatform.h"
#include "util/GlMatrix.h"
#include "util/IntRectangle.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

bool GameRenderer::matricesSaved = false;
// Ticks until a released touch's hit is dropped; -1 means that no countdown runs.
int GameRenderer::pickHoldTicks = -1;
const float GameRenderer::renderDistanceTable[4] = {192.0f, 128.0f, 64.0f, 32.0f};

namespace {
constexpr float PI = 3.1416f;

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
} // namespace

// A null game is allowed, but a GL context must be current, since the matrices are read below.
// Members are built in the order the class declares them, whatever the order here: entityPass
// takes skyRenderer's pointer, so skyRenderer has to be declared before it.
GameRenderer::GameRenderer(Cubeshire* game)
    : itemInHandRenderer(std::make_unique<ItemInHandRenderer>(game)),
      skyRenderer(std::make_unique<SkyRenderer>(game != nullptr ? game->textures.get() : nullptr)),
      entityPass(std::make_unique<EntityPass>(game, skyRenderer.get())),
      blockHighlight(std::make_unique<BlockHighlight>(game != nullptr ? game->textures.get() : nullptr)),
      shadowThread(std::make_unique<ShadowThread>()),
      presenter(std::make_unique<FramePresenter>(game)),
      culler(std::make_unique<FrustumCuller>()),
      game(game) {
    saveMatrices();
    if (AppPlatform* platform = game != nullptr ? game->platform() : nullptr) platform->presentThrough(presenter.get());
    EntityRenderDispatcher* entities = EntityRenderDispatcher::getInstance();
    entities->itemInHandRenderer = itemInHandRenderer.get();
    entities->textures = game != nullptr ? game->textures.get() : nullptr;
    entities->setCubeshire(game);
    std::shared_ptr<TextureAtlas> terrain = game != nullptr ? game->getTextureAtlas(0) : nullptr;
    if (terrain) blockHighlight->setDestroyStages(terrain->getTextureItem("destroy_stage_x"));
}

GameRenderer::~GameRenderer() {
    AppPlatform* platform = game != nullptr ? game->platform() : nullptr;
    // Undone only while it is still this renderer's own registration: another renderer may have
    // put its presenter there since, and that one must stay.
    if (platform != nullptr && platform->getFrameHandOff() == presenter.get()) platform->presentThrough(nullptr);
    // The dispatcher outlives this renderer; it must not keep pointers to
    // what goes with it.
    EntityRenderDispatcher* entities = EntityRenderDispatcher::existingInstance();
    if (entities == nullptr) return;
    if (entities->itemInHandRenderer == itemInHandRenderer.get()) entities->itemInHandRenderer = nullptr;
    if (game != nullptr && entities->textures == game->textures.get()) entities->textures = nullptr;
}

// Keeps the pair that updateFreeformPickDirection unprojects a touch with. The constructor's call
// fills both arrays before any camera has been set up.
void GameRenderer::saveMatrices() {
    glGetFloatv(GL_PROJECTION_MATRIX, savedProjection);
    glGetFloatv(GL_MODELVIEW_MATRIX, savedModelview);
    matricesSaved = true;
}

bool GameRenderer::cameraInWater() const {
    Mob* camera = game->cameraTarget;
    return camera != nullptr && camera->isUnderLiquid(Material::water);
}

bool GameRenderer::cameraInLava() const {
    Mob* camera = game->cameraTarget;
    return camera != nullptr && camera->isUnderLiquid(Material::lava);
}

// The camera's position at the frame's partial tick, between its last tick's place and the present
// one: from 10 to 11 at 0.25 gives 10.25. Without a camera it is the origin.
Vec3 GameRenderer::renderOffset() const {
    Mob* c = game->cameraTarget;
    if (c == nullptr) return Vec3(0.0f, 0.0f, 0.0f);
    return Vec3(lerp(c->lastTickX, c->x, framePartialTick), lerp(c->lastTickY, c->y, framePartialTick),
                lerp(c->lastTickZ, c->z, framePartialTick));
}

// ---- per tick ----

void GameRenderer::tick(int index, int lastIndex) {
    if (game->player == nullptr) return;
    // A touch released: its hit is dropped now, a tick after the release.
    if (pickHoldTicks > 0 && --pickHoldTicks == 0) game->hitResult = HitResult();
    // Only the last tick of a batch turns the gathered mouse movement into a rate per tick; the
    // accumulators then start again from zero, so no movement is counted twice.
    if (index == lastIndex) {
        turnPerTickX = CameraMaths::turnPerTick(turnAccumulatorX, index);
        turnPerTickY = CameraMaths::turnPerTick(turnAccumulatorY, index);
        turnAccumulatorX = 0.0f;
        turnAccumulatorY = 0.0f;
    }
    // The old values are saved before anything below changes them. Frames blend from these to the
    // new ones, so saving them later would make the view jump once a tick.
    prevFogBrightness = fogBrightness;
    prevThirdDistance = thirdDistance;
    prevFovModifier = fovModifier;
    if (game->cameraTarget == nullptr) game->cameraTarget = game->player;
    Mob* camera = game->cameraTarget;
    // Goes half of the remaining way each tick: from 1.0 towards 1.2 it reaches 1.1, then 1.15. A
    // camera on another mob leaves the modifier where it was.
    if (camera == game->player) fovModifier += (game->player->getFieldOfViewModifier() - fovModifier) * 0.5f;
    if (game->level != nullptr) {
        const float light = game->level->getBrightness(static_cast<int>(std::floor(camera->x)),
                                                       static_cast<int>(std::floor(camera->y)),
                                                       static_cast<int>(std::floor(camera->z)));
        // Brightness is eased towards the light at the camera's block, so walking into a cave
        // darkens the fog over several ticks. The floor above matters below zero: -0.5 lies in
        // block -1, where a bare cast would give 0.
        fogBrightness = CameraMaths::easeFogBrightness(fogBrightness, light, game->options.viewDistance);
    }
    tickCounter++;
    itemInHandRenderer->tick();
    burningFlames.tick(game->level, camera, game->options.thirdPersonView);
}

// ---- the frame ----

void GameRenderer::render(float partialTick) {
    LocalPlayer* player = game->player;
    // Mouse movement is gathered each frame, but the player turns at the rates the last tick
    // worked out, scaled by the ticks passed since the previous frame. That spreads a tick's
    // movement evenly over the frames.
    if (player != nullptr && game->mouseGrabbed) {
        game->mouseHandler.poll();
        const float s = CameraMaths::turnScale(game->options.sensitivity);
        turnAccumulatorX += s * game->mouseHandler.xd * 4.0f;
        turnAccumulatorY += s * game->mouseHandler.yd * 4.0f;
        const float t = static_cast<float>(tickCounter) + partialTick;
        // Time in ticks since the last turn: 100.25 to 100.5 gives 0.25. lastTurnTime stands still
        // while the mouse is free, so the first frame after a long menu could show hundreds of
        // ticks; the limit of 3 keeps the view from spinning.
        float dt = t - lastTurnTime;
        if (dt > 3.0f) dt = 3.0f;
        lastTurnTime = t;
        const float sign = game->options.invertYMouse ? 1.0f : -1.0f;
        // Under a screen that keeps events to itself the player does not turn, yet lastTurnTime
        // has moved on, so no turn is saved up for when it closes.
        if (game->screen == nullptr || game->screen->passEvents) {
            player->turn(dt * turnPerTickX, dt * turnPerTickY * sign);
        }
    }
    const FrameCursor::Point cursor = FrameCursor::at(game->useTouchscreen(), Gui::InvGuiScale);
    const int cursorX = cursor.x, cursorY = cursor.y;
    // askScissor only ever switches this on, so each frame has to start with it off.
    scissorOn = false;

    FrameLayers::State state;
    state.levelReady = game->isLevelGenerated() && game->level != nullptr;
    state.screenOpen = game->screen != nullptr;
    state.screenShowsGame = game->screen == nullptr || game->screen->renderGameBehind();
    state.hideGui = game->options.hideGui;
    const FrameLayers::Layers layers = FrameLayers::of(state);
    if (state.levelReady) {
        if (layers.level) {
            askScissor(game->screen);
            renderLevel(partialTick);
        }
        // A world frame waited before its clear; one without drawn world
        // waits here.
        awaitPresent();
        // The world's matrices are replaced by the GUI's here. With the depth test off, what is
        // drawn later covers what was drawn before, so the order of HUD, overlay and screen is
        // their stacking.
        setupGuiScreen(false);
        glDisable(GL_DEPTH_TEST);
        if (layers.hud) game->gui.render(partialTick, state.screenOpen, cursorX, cursorY);
    } else {
        // clear does not run without a level, so the wait for the last picture, the viewport and
        // the clearing are done here, with the wait before the first change to the window.
        awaitPresent();
        glViewport(0, 0, game->width, game->height);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        setupGuiScreen(false);
        glDisable(GL_DEPTH_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (player != nullptr && game->screen == nullptr) {
        if (game->inputHolder) {
            game->inputHolder->render(partialTick);
            if (IMoveInput* move = game->inputHolder->getMoveInput()) move->render(partialTick);
        }
    }
    if (game->screen != nullptr) {
        // A screen may close itself while it draws; it lives until it returns.
        std::shared_ptr<Screen> current = game->screenHolder;
        current->render(cursorX, cursorY, partialTick);
    }
    // Switched off for the GUI in both branches above; the next frame's world needs it on again.
    glEnable(GL_DEPTH_TEST);
}

void GameRenderer::awaitPresent() {
    if (AppPlatform* platform = game->platform()) platform->waitForPresent();
}

// Notes the area only; beginScissor applies it later. When the screen names no area, scissorRect
// keeps old numbers, which do not count while scissorOn is false.
void GameRenderer::askScissor(Screen* screen) {
    IntRectangle area;
    if (screen == nullptr || !screen->hasClippingArea(area)) return;
    scissorOn = true;
    scissorRect[0] = area.x;
    scissorRect[1] = area.y;
    scissorRect[2] = area.w;
    scissorRect[3] = area.h;
}

void GameRenderer::renderLevel(float partialTick) {
    // Stored first, because renderOffset and the passes read it rather than take it as an
    // argument.
    framePartialTick = partialTick;
    if (blockHighlight->getLevel() != game->level) {
        // Another level: nothing of the previous one is kept.
        blockHighlight->setLevel(game->level);
        entityPass->clear();
    }
    if (game->cameraTarget == nullptr) game->cameraTarget = game->player;
    Mob* camera = game->cameraTarget;
    WorldFrame::Conditions when;
    when.hasCamera = camera != nullptr;
    // Without a camera the other conditions keep their defaults, since reading them would go
    // through a null pointer.
    if (camera != nullptr) {
        when.hasLevelRenderer = game->levelRenderer != nullptr;
        when.cameraAlive = camera->isAlive();
        when.scissor = scissorOn;
        when.fancySkies = game->options.fancySkies;
        when.zoomIsOne = zoom == 1.0f;
        when.cameraIsPlayer = camera->isPlayer();
        when.screenOpen = game->screen != nullptr;
        when.inWater = cameraInWater();
    }
    WorldFrame::render(*this, when);
}

// ---- passes ----

void GameRenderer::pick() {
    pick(framePartialTick);
}

bool GameRenderer::hasHit() {
    return game->hitResult.type != HitResult::NOTHING;
}

void GameRenderer::clear() {
    // The viewport and the clear colour are set before the wait, as they draw nothing; glClear is
    // the first call that touches the picture and must come after it.
    glViewport(0, 0, game->width, game->height);
    setupClearColor(framePartialTick);
    LevelRenderer* level = game->levelRenderer.get();
    // After a crowd of mobs went to the GL in parts, the clear waits for the
    // frame before: queued early it cost such frames a few per cent.
    const bool crowd = entityPass != nullptr && entityPass->partsLastFrame() > 0;
    // Evaluated left to right: without a level renderer or after a crowd, deferPresentWait is not
    // asked at all. Where it answers true, this method does not wait itself.
    if (level == nullptr || crowd || !level->deferPresentWait()) awaitPresent();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Only this form saves the matrices. The sky and the shadows call the two-argument form, so the
// touch pick keeps unprojecting with the main camera's view.
void GameRenderer::setupCamera() {
    setupCamera(framePartialTick, 0);
    saveMatrices();
}

void GameRenderer::beginScissor() {
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissorRect[0], scissorRect[1], scissorRect[2], scissorRect[3]);
}

void GameRenderer::endScissor() {
    glDisable(GL_SCISSOR_TEST);
}

// The answer is liquidFog, which setupFog(1) has just refreshed; read before that call it would be
// the value of an earlier one.
bool GameRenderer::setupFog() {
    setupFog(1);
    return liquidFog;
}

void GameRenderer::cullAndRebuild() {
    // Must run while the camera's matrices are still loaded, since the model-view matrix is read
    // back from the GL below. The culler is overwritten in place, so the pointer renderEntities
    // takes from it stays good.
    Frustum::frustum.calculateFrustum();
    const Vec3 p = renderOffset();
    *culler = FrustumCuller(Frustum::frustum, p.x, p.y, p.z);
    if (!game->levelRenderer) return;
    // The eye stands off the camera's position in third person and by the
    // view's own offsets; the model-view matrix of the camera holds it.
    float modelview[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    const Vec3 e = CameraMaths::eyeOfModelview(modelview);
    // The matrix knows only the eye's offset from the camera's position, as the world is drawn
    // relative to that. Position (100, 64, 100) and offset (0, 0, -4) put the eye at (100, 64,
    // 96).
    const Vec3 eye(p.x + e.x, p.y + e.y, p.z + e.z);
    game->levelRenderer->cullAndSort(culler.get(), renderDistance, framePartialTick, &eye);
    game->levelRenderer->updateDirtyChunks(game->cameraTarget, false);
}

void GameRenderer::renderChunks(int layer, bool liquid) {
    if (!game->levelRenderer) return;
    DisableState blending(GL_BLEND);
    // Smooth shading blends the colours of a face's corners. Flat is put back afterwards, as the
    // state the other drawing finds.
    glShadeModel(GL_SMOOTH);
    if (game->textures) game->textures->loadAndBindTexture("terrain-atlas.tga");
    game->levelRenderer->renderChunks(layer, framePartialTick, liquid);
    glShadeModel(GL_FLAT);
}

void GameRenderer::beginFarChunks() {
    if (!game->levelRenderer) return;
    // The other thread draws with the state current here.
    if (game->textures) game->textures->loadAndBindTexture("terrain-atlas.tga");
    game->levelRenderer->beginFarChunks();
}

void GameRenderer::renderFarChunks() {
    if (!game->levelRenderer) return;
    DisableState blending(GL_BLEND);
    glShadeModel(GL_SMOOTH);
    if (game->textures) game->textures->loadAndBindTexture("terrain-atlas.tga");
    game->levelRenderer->renderFarChunks(framePartialTick);
    glShadeModel(GL_FLAT);
}

void GameRenderer::flush() {
    if (game->levelRenderer) game->levelRenderer->handOver();
    else glFlush();
}

void GameRenderer::renderEntities() {
    // Needs a camera target; it is used without a test.
    Mob* camera = game->cameraTarget;
    const Vec3 eye = camera->getPos(framePartialTick);
    // The level renderer counts the frames without entities after a grid build.
    LevelRenderer* levelRenderer = game->levelRenderer.get();
    // The counter is copied into the entity pass and back out below, so that both sides carry on
    // from the same number.
    if (levelRenderer != nullptr) entityPass->noEntityRenderFrames = levelRenderer->noEntityRenderFrames;
    FrustumCuller* view = culler.get();
    // The far pass's threads may still be drawing: each draw takes its turn.
    GateTurn::setBeside(farPassOut());
    entityPass->renderEntities(
        eye, [view](const AABB& box) { return view->isVisible(box); }, framePartialTick,
        [this] { handShadowsOver(); });
    // Cleared whatever set it: the far pass above, or handShadowsOver when it started the shadow
    // thread in the middle of this pass.
    GateTurn::setBeside(false);
    if (levelRenderer != nullptr) {
        levelRenderer->noEntityRenderFrames = entityPass->noEntityRenderFrames;
        levelRenderer->totalEntities = entityPass->totalEntities;
        levelRenderer->renderedEntities = entityPass->renderedEntities;
    }
}

void GameRenderer::finishFarChunks() {
    if (game->levelRenderer) game->levelRenderer->finishFarChunks();
}

// The shift is the last call on the matrix and so acts first on the vertices: the shadows move
// three units down the world's y axis, not down the screen.
void GameRenderer::setupShadowView() {
    setupCamera(framePartialTick, 1);
    if (game->options.thirdPersonView) glTranslatef(0.0f, -3.0f, 0.0f);
}

// Called from within renderEntities. Each early return leaves shadowThread without a job, and
// renderShadows then draws the shadows on this thread, so giving up at any step loses nothing. The
// tests that can end it cheaply come first, and the thread's context is asked for last.
void GameRenderer::handShadowsOver() {
    LevelRenderer* levels = game->levelRenderer.get();
    if (!game->options.fancyGraphics || levels == nullptr || !levels->culling.shadows) return;
    // Only into the window, which the thread's context draws into.
    GLint drawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    if (drawing != 0) return;
    shadowState.capture();
    if (!shadowState.portable()) return;
    if (!entityPass->prepareShadows(framePartialTick, [this] { setupShadowView(); })) return;
    // A mesh made here this frame is drawn here, as are the volumes drawn
    // one by one, culled as the faces here are. A few volumes cost this
    // thread less than the hand-over, which also waits for the far chunks'
    // threads before the water: so does the thread's context, made only once
    // there are shadows enough to draw.
    if (skyRenderer->builtShadowOverlay() || !skyRenderer->shadowsInOneDraw()) return;
    if (skyRenderer->shadowCasterCount() < MIN_THREADED_SHADOWS) return;
    if (!shadowThread->ready(game->platform())) return;
    // The job reads shadowState and skyRenderer from the other thread. Neither may be changed here
    // until renderShadows has taken the job back with handOver.
    shadowThread->post([this] {
        shadowState.apply();
        skyRenderer->drawShadows();
    });
    // The entities are drawn beside the shadow thread, far pass or not.
    GateTurn::setBeside(true);
}

void GameRenderer::renderShadows() {
    // True only if handShadowsOver posted a job this frame; otherwise the shadows are still to be
    // drawn, which the other branch does when graphics are fancy.
    if (shadowThread->isOut()) {
        // The entities left the state the shadows were drawn in as they
        // found it.
        ShadowStateCopy now;
        now.capture();
        // Only counts a difference and changes nothing in the picture.
        if (!(now == shadowState)) ++shadowStateChanges;
        // The shadows go to the GL after the entities, which go after the
        // far chunks' threads' chunks.
        finishFarChunks();
        // This context's queued entities have to reach the GL before the thread's shadows are
        // handed over, or the shadows could be drawn beneath them.
        glFlush();
        shadowThread->handOver();
        SkyRenderer::leaveShadowState();
    } else if (game->options.fancyGraphics) {
        GateTurn::setBeside(farPassOut());
        entityPass->renderShadows(framePartialTick, [this] { setupShadowView(); });
        GateTurn::setBeside(false);
    }
    // Blending is on after this pass on every path, even when no shadow was drawn.
    glEnable(GL_BLEND);
}

bool GameRenderer::farPassOut() const {
    return game->levelRenderer && game->levelRenderer->isFarPassOut();
}

void GameRenderer::renderWater(bool inWater, bool liquid) {
    EnableState fog(GL_FOG);
    DisableState blending(GL_BLEND);
    // From under water the surface is seen from its back, which culling would remove; culling the
    // front faces shows it. The usual GL_BACK is put back at the end, or everything drawn later
    // would be inside out.
    if (inWater) glCullFace(GL_FRONT);
    setupFog(1);
    if (game->textures) game->textures->loadAndBindTexture("terrain-atlas.tga");
    if (game->levelRenderer) game->levelRenderer->renderChunks(2, framePartialTick, liquid);
    if (inWater) glCullFace(GL_BACK);
}

void GameRenderer::renderSky() {
    // setupCamera overwrites the model-view matrix, so the caller's is pushed first. This needs
    // the model-view mode current on entry, as glPushMatrix acts on whichever stack is selected;
    // setupCamera and the inner renderSky both leave that mode, so the pop meets the same stack.
    glPushMatrix();
    setupCamera(framePartialTick, 0);
    renderSky(framePartialTick);
    glPopMatrix();
}

void GameRenderer::renderClouds() {
    SkyRenderer::CloudView view;
    view.tickCounter = tickCounter;
    // The same field of view as the camera's, with its modifier, so that the clouds line up with
    // the world.
    view.fov = getFov(framePartialTick, true);
    view.aspect = static_cast<float>(game->width) / static_cast<float>(game->height);
    view.renderDistance = renderDistance;
    view.fancy = game->options.fancyGraphics;
    skyRenderer->renderClouds(game->level, game->player, framePartialTick, view);
}

void GameRenderer::renderNameTags() {
    entityPass->renderNameTags(framePartialTick);
}

void GameRenderer::renderHitSelect() {
    if (game->hitResult.type == HitResult::NOTHING) return;
    blockHighlight->renderHitSelect(game->player, game->hitResult, 0, renderOffset());
}

void GameRenderer::renderHit() {
    if (game->hitResult.type == HitResult::NOTHING) return;
    // Without a level renderer no block is being broken as far as this pass knows, so progress is
    // 0.
    const float progress = game->levelRenderer ? game->levelRenderer->destroyProgress : 0.0f;
    blockHighlight->renderHit(game->player, game->hitResult, 0, progress, renderOffset());
}

void GameRenderer::renderParticles() {
    if (game->particleEngine) game->particleEngine->render(game->cameraTarget, framePartialTick);
}

void GameRenderer::renderItemInHand() {
    renderItemInHand(framePartialTick, 0);
}

// ---- camera ----

void GameRenderer::setupCamera(float partialTick, int) {
    // Each GL call multiplies on the right, so the last one acts first on a vertex: the camera's
    // place, then the bob, then the hurt tilt, which therefore lean the finished view and not the
    // world about its origin.
    renderDistance = CameraMaths::renderDistance(game->options.viewDistance, game->isPowerVR);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Set ahead of the perspective, so it shifts and enlarges the projected picture instead of
    // moving the camera.
    if (zoom != 1.0f) {
        glTranslatef(zoomX, -zoomY, 0.0f);
        glScalef(zoom, zoom, 1.0f);
    }
    lastFov = getFov(partialTick, true);
    applyPerspective(lastFov, static_cast<float>(game->width) / static_cast<float>(game->height), 0.05f,
                     CameraMaths::farPlane(renderDistance));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    bobHurt(partialTick);
    if (game->options.bobView && game->cameraTarget != nullptr && game->cameraTarget->isPlayer()) bobView(partialTick);
    moveCameraToPlayer(partialTick);
}

void GameRenderer::moveCameraToPlayer(float partialTick) {
    Mob* e = game->cameraTarget;
    if (e == nullptr) return;
    // How far the mob's height departs from 1.62; a height of 1.62 gives 0 and no shift. The
    // position itself is never put in the matrix: x, y and z serve only the bed lookup and the
    // camera's collision test.
    float h = e->positionHeight - 1.62f;
    const float x = lerp(e->prevX, e->x, partialTick);
    const float y = lerp(e->prevY, e->y, partialTick);
    const float z = lerp(e->prevZ, e->z, partialTick);
    const float yaw = lerp(e->prevYaw, e->yaw, partialTick);
    const float pitch = lerp(e->prevPitch, e->pitch, partialTick);
    Player* sleeper = e->isPlayer() ? static_cast<Player*>(e) : nullptr;
    const bool sleeping = sleeper != nullptr && sleeper->isSleeping();
    if (sleeping) {
        h += 1.0f;
        glTranslatef(0.0f, 0.3f, 0.0f);
        const int bx = static_cast<int>(std::floor(x)), by = static_cast<int>(std::floor(y)),
                  bz = static_cast<int>(std::floor(z));
        if (game->level != nullptr && Tile::bed != nullptr && game->level->getTile(bx, by, bz) == Tile::bed->id) {
            // The low two bits of the bed's data are its direction in quarter turns: 3 gives 270
            // degrees.
            glRotatef(static_cast<float>(game->level->getData(bx, by, bz) & 3) * 90.0f, 0.0f, 1.0f, 0.0f);
        }
        glRotatef(yaw + 180.0f, 0.0f, -1.0f, 0.0f);
        glRotatef(pitch, -1.0f, 0.0f, 0.0f);
    } else if (game->options.thirdPersonView) {
        const float d = lerp(prevThirdDistance, thirdDistance, partialTick);
        cameraDistance = d;
        // The vector points from the eye back along the look: yaw 0 and pitch 0 give (0, 0, -d),
        // behind a player who looks along +z.
        const float yr = e->yaw * PI / 180.0f, pr = e->pitch * PI / 180.0f;
        const float dx = std::sin(yr) * std::cos(pr) * d, dy = std::sin(pr) * d, dz = -std::cos(yr) * std::cos(pr) * d;
        const Vec3 eye(x, y - h, z);
        // Eight rays start at the corners of a cube of 0.1 about the eye, one bit of i for each
        // axis: i = 5 gives +x, -y, +z. A single ray could pass an edge that the picture's corner
        // then cuts into.
        for (int i = 0; i < 8; i++) {
            const float ox = ((i & 1) * 2 - 1) * 0.1f, oy = (((i >> 1) & 1) * 2 - 1) * 0.1f,
                        oz = (((i >> 2) & 1) * 2 - 1) * 0.1f;
            const Vec3 from(eye.x + ox, eye.y + oy, eye.z + oz);
            const HitResult hit = game->level != nullptr
                                      ? game->level->clip(from, Vec3(from.x + dx, from.y + dy, from.z + dz), false, false)
                                      : HitResult();
            if (hit.type == HitResult::NOTHING) continue;
            // The nearest hit wins, measured from the eye itself: with d = 4 and hits at 3 and
            // 2.5, the camera stands 2.5 behind. pick reads this distance later.
            const float dist = hit.pos.distanceTo(eye);
            if (dist < cameraDistance) cameraDistance = dist;
        }
        glTranslatef(0.0f, 0.0f, -cameraDistance);
    } else {
        cameraDistance = 0.0f;
        glTranslatef(0.0f, 0.0f, -0.1f);
    }
    if (!sleeping) {
        glRotatef(pitch, 1.0f, 0.0f, 0.0f);
        // GL looks down -z while yaw 0 looks along +z, hence the half turn.
        glRotatef(yaw + 180.0f, 0.0f, 1.0f, 0.0f);
    }
    glTranslatef(0.0f, h, 0.0f);
}

float GameRenderer::getFov(float partialTick, bool applyModifier) {
    Mob* camera = game->cameraTarget;
    // With no camera the values are those of a living mob, so no death effect enters the field of
    // view.
    const int health = camera != nullptr ? camera->health : 1;
    const int deathTime = camera != nullptr ? camera->deathTime : 0;
    return CameraMaths::fov(lerp(prevFovModifier, fovModifier, partialTick), applyModifier, cameraInWater(), health,
                            deathTime, partialTick);
}

void GameRenderer::bobHurt(float partialTick) {
    Mob* mob = game->cameraTarget;
    if (mob == nullptr) return;
    if (mob->health < 1) glRotatef(CameraMaths::deathTilt(mob->deathTime, partialTick), 0.0f, 0.0f, 1.0f);
    if (mob->hurtTime > 0) {
        // Turns to the side the blow came from, tilts about z and turns back, so the view leans
        // along hurtDir but keeps its heading. With a tilt of 0 the two turns cancel out.
        glRotatef(-mob->hurtDir, 0.0f, 1.0f, 0.0f);
        glRotatef(CameraMaths::hurtTilt(mob->hurtTime, mob->hurtDuration, partialTick), 0.0f, 0.0f, 1.0f);
        glRotatef(mob->hurtDir, 0.0f, 1.0f, 0.0f);
    }
}

void GameRenderer::bobView(float partialTick) {
    Mob* mob = game->cameraTarget;
    if (mob == nullptr || !mob->isPlayer()) return;
    Player* p = static_cast<Player*>(mob);
    // Runs ahead of the walked distance rather than between the two: 1.8 before, 2.0 now and half
    // a tick give 2.1. One unit of distance is half a wave, so the sideways sway repeats every two
    // units and the dip, taken as an absolute value, every one.
    const float w = -(p->walkedDistance + (p->walkedDistance - p->prevWalkedDistance) * partialTick) * PI;
    const float b = lerp(p->previousBob, p->bob, partialTick);
    const float tilt = lerp(p->previousTilt, p->tilt, partialTick);
    glTranslatef(std::sin(w) * b * 0.5f, -std::fabs(std::cos(w) * b), 0.0f);
    glRotatef(std::sin(w) * b * 3.0f, 0.0f, 0.0f, 1.0f);
    glRotatef(std::fabs(std::cos(w - 0.2f) * b) * 5.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(tilt, 1.0f, 0.0f, 0.0f);
}

// ---- colours and fog ----

void GameRenderer::setupClearColor(float partialTick) {
    Level* level = game->level;
    Mob* camera = game->cameraTarget;
    // Without a level the colours of the last call stay in use.
    if (level == nullptr) return;
    const Color4 sky = level->getSkyColor(camera, partialTick);
    const Color4 fog = level->getFogColor(partialTick);
    fogColor = CameraMaths::fogColour(sky, fog, game->options.viewDistance, 1.0f);
    // Under a liquid its own colour replaces the mixed one, but brightness still dims it below:
    // lava at 0.5 becomes (0.3, 0.05, 0).
    if (cameraInWater()) fogColor = Color4(0.02f, 0.02f, 0.2f, 1.0f);
    else if (cameraInLava()) fogColor = Color4(0.6f, 0.1f, 0.0f, 1.0f);
    const float brightness = lerp(prevFogBrightness, fogBrightness, partialTick);
    fogColor.r *= brightness;
    fogColor.g *= brightness;
    fogColor.b *= brightness;
    const Color4 sunrise = level->getSunriseColor(partialTick);
    // Differs from fogColor by the sunrise. Both are kept, because setupFog takes this one for the
    // sky and fogColor for the rest.
    clearColor = CameraMaths::clearColour(fogColor, sunrise, level->getSunIntensity(partialTick, camera, 0.35f));
    glClearColor(clearColor.r, clearColor.g, clearColor.b, 1.0f);
}

void GameRenderer::setupFog(int mode) {
    // Depends on setupClearColor having run this frame, and on renderDistance from setupCamera. It
    // sets parameters only and does not switch fog on. The current colour goes back to white, so
    // that what is drawn next is not tinted by an earlier pass.
    const Color4& c = mode == 0 ? clearColor : fogColor;
    const float colour[4] = {c.r, c.g, c.b, c.a};
    glFogfv(GL_FOG_COLOR, colour);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    const CameraMaths::Fog fog = CameraMaths::fog(mode, renderDistance, cameraInWater(), cameraInLava());
    liquidFog = fog.liquid;
    if (fog.exponential) {
        glFogi(GL_FOG_MODE, GL_EXP);
        glFogf(GL_FOG_DENSITY, fog.density);
    } else {
        glFogi(GL_FOG_MODE, GL_LINEAR);
        glFogf(GL_FOG_START, fog.start);
        glFogf(GL_FOG_END, fog.end);
    }
}

void GameRenderer::renderSky(float partialTick) {
    // The sky gets its own projection, with a far plane well beyond the world's; the world's is
    // pushed and comes back at the end. lastFov stays true for it, since the same partial tick
    // gives the same field of view.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    lastFov = getFov(partialTick, true);
    applyPerspective(lastFov, static_cast<float>(game->width) / static_cast<float>(game->height), 2.0f,
                     renderDistance * 5120.0f);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Scales the sky with the view distance: 100 gives 128, and 64 gives 81.92.
    const float s = renderDistance / 100.0f * 128.0f;
    glScalef(s, s, s);
    setupFog(0);
    // Replaces the range setupFog(0) chose. In exponential mode, as a liquid may ask for, the GL
    // ignores start and end, so that fog stays as it was set.
    glFogf(GL_FOG_START, 0.0f);
    glFogf(GL_FOG_END, 68129.0f);
    skyRenderer->renderSky(game->level, game->cameraTarget, partialTick);
    // Puts the world's fog colour and range back for the passes that follow.
    setupFog(1);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

// ---- the hand ----

void GameRenderer::renderItemInHand(float partialTick, int) {
    Mob* camera = game->cameraTarget;
    LocalPlayer* player = game->player;
    if (camera == nullptr || player == nullptr) return;
    EntityLighting::setupLighting(player, game->options.fancyGraphics, partialTick);
    // The hand is fixed to the view, so the camera's matrix is thrown away; only the hurt tilt,
    // the bob and the sway below move it.
    glLoadIdentity();
    glPushMatrix();
    bobHurt(partialTick);
    if (game->options.bobView) {
        bobView(partialTick);
        const float vPitch = lerp(camera->prevPitch, camera->pitch, partialTick);
        const float vYaw = lerp(camera->prevYaw, camera->yaw, partialTick);
        // Follows the view by half the gap each frame, so the hand trails a turn: a jump from 0 to
        // 10 degrees leaves it 5 behind, then 2.5, until it has caught up.
        handSwayPitch -= (handSwayPitch - vPitch) * 0.5f;
        handSwayYaw -= (handSwayYaw - vYaw) * 0.5f;
        glRotatef(vPitch - handSwayPitch, 1.0f, 0.0f, 0.0f);
        glRotatef(vYaw - handSwayYaw, 0.0f, 1.0f, 0.0f);
    }
    const bool firstPersonPlayer =
        !game->options.thirdPersonView && camera->isPlayer() && !static_cast<Player*>(camera)->isSleeping();
    if (firstPersonPlayer && !game->options.hideGui) {
        // Worked out without the modifier, so that the hand keeps its size when a change of speed
        // widens the world's view. lastFov tells which field of view is loaded; the projection is
        // rebuilt only when it differs.
        const float f = CameraMaths::fov(1.0f, false, cameraInWater(), camera->health, camera->deathTime, partialTick);
        if (f != lastFov) {
            lastFov = f;
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            applyPerspective(f, static_cast<float>(game->width) / static_cast<float>(game->height), 0.05f, renderDistance);
            glMatrixMode(GL_MODELVIEW);
        }
        // The world's depth is dropped, or a wall right before the player would cut into the hand.
        glClear(GL_DEPTH_BUFFER_BIT);
        const bool fancy = game->options.fancyGraphics;
        DisableState blending(GL_BLEND);
        EnableClientState uvs(GL_TEXTURE_COORD_ARRAY);
        EnableState lighting(fancy ? GL_LIGHTING : 0u);
        EnableState light0(fancy ? GL_LIGHT0 : 0u);
        EnableState normalize(fancy ? GL_NORMALIZE : 0u);
        itemInHandRenderer->render(partialTick);
    }
    glPopMatrix();
    // After the pop, so the effect is free of bob and sway; it shows even with the GUI hidden.
    if (firstPersonPlayer) itemInHandRenderer->renderScreenEffect(partialTick);
}

// ---- GUI and pick ----

void GameRenderer::setupGuiScreen(bool) {
    // Whole GUI units that fit the window: a width of 855 at a scale of 0.5 gives 427. The origin
    // is the upper left corner and y runs down.
    const double w = std::floor(game->width * Gui::InvGuiScale);
    const double h = std::floor(game->height * Gui::InvGuiScale);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, w, h, 0.0, 2000.0, 3000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Puts z = 0 exactly on the near plane of 2000, so GUI depths from 0 down to -1000 are
    // visible.
    glTranslatef(0.0f, 0.0f, -2000.0f);
}

void GameRenderer::pick(float partialTick) {
    Mob* camera = game->cameraTarget;
    // Leaves the previous hit as it is.
    if (game->levelRenderer == nullptr || camera == nullptr || !camera->isAlive() || game->level == nullptr) return;
    FramePick::Inputs in;
    in.level = game->level;
    in.camera = camera;
    in.partialTick = partialTick;
    in.range = game->gameMode ? game->gameMode->getPickRange() : 5.0f;
    in.creative = game->gameMode && game->gameMode->isCreativeType();
    in.thirdPerson = game->options.thirdPersonView;
    in.cameraDistance = cameraDistance;
    bool liquid = false;
    if (game->player != nullptr) {
        ItemInstance* held = game->player->getSelectedItem();
        // Some held items hit the liquid itself, where the ray otherwise goes through to what lies
        // behind.
        liquid = held != nullptr && held->isLiquidClipItem();
    }
    Vec3 start(0.0f, 0.0f, 0.0f);
    HitResult blockHit;
    bool aimed = true;
    // With a mouse or the touch joypad the look aims; otherwise the finger's place on the screen
    // does.
    if (!game->useTouchscreen() || game->options.useTouchJoypad) {
        blockHit = camera->pick(in.range, partialTick, liquid);
        pickDirection = camera->getViewVector(partialTick);
        // The look starts at the eye; in third person too, where the camera
        // itself stands behind the player.
        start = camera->getPos(partialTick);
    } else {
        aimed = updateFreeformPickDirection(partialTick, start, pickDirection);
        // Either the hit just stored or, when nothing was aimed, the one still held since the
        // release; tick drops that later. resolve is told which through aimed.
        blockHit = game->hitResult;
    }
    game->hitResult = FramePick::resolve(in, blockHit, start, pickDirection, aimed);
}

bool GameRenderer::updateFreeformPickDirection(float partialTick, Vec3& position, Vec3& direction) {
    // Turns the touched point into a ray and stores its block hit in game->hitResult, where pick
    // reads it. pick has already checked the camera and the level, which are used here untested.
    IInputHolder* input = game->inputHolder.get();
    if (input == nullptr || !input->allowPicking()) {
        // The hit is dropped at the next tick.
        pickHoldTicks = 1;
        return false;
    }
    // A new touch stops the countdown, or the next tick would drop its hit.
    pickHoldTicks = -1;
    Mob* camera = game->cameraTarget;
    const bool thirdPerson = game->options.thirdPersonView;
    const float reach = thirdPerson ? 12.0f : 6.0f;
    const int viewport[4] = {0, 0, game->width, game->height};
    // Touches count from the top and GL from the bottom: in a window 480 high, 100 becomes 380.
    const float wx = input->pickX, wy = static_cast<float>(game->height) - input->pickY;
    float nearPoint[3], farPoint[3];
    // Window depth 1 lies on the far plane and 0 on the near one; the line through both points is
    // the ray. The matrices are those the last setupCamera() saved.
    if (glhUnProjectf(wx, wy, 1.0f, savedModelview, savedProjection, viewport, farPoint) == 0 ||
        glhUnProjectf(wx, wy, 0.0f, savedModelview, savedProjection, viewport, nearPoint) == 0) {
        return false;
    }
    const Vec3 eye = camera->getPos(partialTick);
    // The unprojected points are relative to the camera's position, so it is added back. The
    // direction is a difference of two points and needs no such shift.
    position = Vec3(nearPoint[0] + eye.x, nearPoint[1] + eye.y, nearPoint[2] + eye.z);
    direction = Vec3(farPoint[0] - nearPoint[0], farPoint[1] - nearPoint[1], farPoint[2] - nearPoint[2]).normalized();
    bool liquid = false;
    if (game->player != nullptr) {
        ItemInstance* held = game->player->getSelectedItem();
        liquid = held != nullptr && held->isLiquidClipItem();
    }
    const Vec3 end(position.x + direction.x * reach, position.y + direction.y * reach, position.z + direction.z * reach);
    HitResult hit = game->level->clip(position, end, liquid, false);
    // The ray starts at the camera behind the player, so a block within its 12 units may still be
    // too far from the player himself. The distance is compared squared: 13 away gives 169 against
    // 144, and the hit is dropped.
    if (thirdPerson && hit.type == HitResult::TILE) {
        const float dx = hit.x - camera->x, dy = hit.y - camera->y, dz = hit.z - camera->z;
        if (dx * dx + dy * dy + dz * dz > reach * reach) hit = HitResult();
    }
    game->hitResult = hit;
    return true;
}
