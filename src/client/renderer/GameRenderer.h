#pragma once

#include <memory>

#include "client/renderer/BurningFlames.h"
#include "client/renderer/ItemInHandRenderer.h"
#include "client/renderer/ShadowStateCopy.h"
#include "client/renderer/WorldPasses.h"
#include "math/Vec3.h"
#include "util/Color4.h"

class BlockHighlight;
class Cubeshire;
class EntityPass;
class FramePresenter;
class FrustumCuller;
class LevelRenderer;
class Screen;
class ShadowThread;
class SkyRenderer;

// Turns one frame of the game into GL calls: mouse look, the world passes in
// their order (WorldFrame), the HUD and the open screen. Owns the camera
// (projection, bobbing, hurt tilt, third-person distance), the fog and clear
// colours, the pick under the cross-hair, the smoothing of mouse turns and
// of the fog brightness, and the renderers of the sky, the entity pass, the
// block highlight and the item in hand.
class GameRenderer : private WorldPasses {
public:
    explicit GameRenderer(Cubeshire* game);
    ~GameRenderer() override;

    void tick(int index, int lastIndex);
    void render(float partialTick);
    void renderLevel(float partialTick);

    void setupCamera(float partialTick, int unused);
    void moveCameraToPlayer(float partialTick);
    float getFov(float partialTick, bool applyModifier);
    void bobHurt(float partialTick);
    void bobView(float partialTick);
    void setupClearColor(float partialTick);
    void setupFog(int mode);
    void renderSky(float partialTick);
    void renderItemInHand(float partialTick, int unused);
    void setupGuiScreen(bool unused);
    void pick(float partialTick);
    // The touch pick through the saved matrices; whether a ray was made.
    bool updateFreeformPickDirection(float partialTick, Vec3& position, Vec3& direction);
    void saveMatrices();
    // The open screen's clipping rectangle, when it asks for one, becomes
    // this frame's scissor for the world passes. GL-free.
    void askScissor(Screen* screen);
    // Returns once the frame before is out of the back buffer (the
    // platform's present), before this frame draws into it.
    void awaitPresent();
    void unZoomRegion() { zoom = 1.0f; }

    std::unique_ptr<ItemInHandRenderer> itemInHandRenderer;
    std::unique_ptr<SkyRenderer> skyRenderer;
    std::unique_ptr<EntityPass> entityPass;
    std::unique_ptr<BlockHighlight> blockHighlight;
    // After the sky renderer, whose shadows it may still be drawing.
    std::unique_ptr<ShadowThread> shadowThread;
    // Takes the finished frames to the window (the platform's hand-off).
    std::unique_ptr<FramePresenter> presenter;
    // Frames whose shadows were drawn elsewhere in a state the entities
    // then changed (never, unless an entity leaves the state it found).
    long shadowStateChanges = 0;
    // Fewer casters than this are drawn here, after the entities.
    static constexpr int MIN_THREADED_SHADOWS = 16;

    float renderDistance = 0.0f;
    int tickCounter = 0;
    Vec3 pickDirection = Vec3(1.0f, 0.0f, 0.0f);
    float thirdDistance = 4.0f, prevThirdDistance = 4.0f;
    float zoom = 1.0f, zoomX = 0.0f, zoomY = 0.0f;
    float fovModifier = 1.0f, prevFovModifier = 1.0f;
    float lastFov = 0.0f;
    Color4 clearColor;
    Color4 fogColor;
    float fogBrightness = 0.0f, prevFogBrightness = 0.0f;
    float turnAccumulatorX = 0.0f, turnAccumulatorY = 0.0f;
    float turnPerTickX = 0.0f, turnPerTickY = 0.0f;
    float lastTurnTime = 0.0f;
    float savedProjection[16] = {};
    float savedModelview[16] = {};
    float handSwayPitch = 0.0f, handSwayYaw = 0.0f;
    bool scissorOn = false;
    int scissorRect[4] = {0, 0, 1, 1};
    bool liquidFog = false;
    float cameraDistance = 0.0f;
    // Burning entities smoke from the tick, not from the frame.
    BurningFlames burningFlames;

    static bool matricesSaved;
    // Ticks until a touch pick's hit is dropped; -1 for none.
    static int pickHoldTicks;
    // Blocks drawn for the render-distance option 0..3.
    static const float renderDistanceTable[4];

private:
    // The world passes, for WorldFrame.
    void pick() override;
    bool hasHit() override;
    void clear() override;
    void setupCamera() override;
    void beginScissor() override;
    void endScissor() override;
    bool setupFog() override;
    void cullAndRebuild() override;
    void renderChunks(int layer, bool liquid) override;
    void beginFarChunks() override;
    void renderFarChunks() override;
    void flush() override;
    void renderEntities() override;
    void finishFarChunks() override;
    void renderShadows() override;
    // The far chunks' threads may still be drawing.
    bool farPassOut() const;
    // Once the entities are chosen: their shadows handed to the shadow
    // thread, where it can be had; renderShadows then hands them to the GL.
    void handShadowsOver();
    // The camera's view the shadow overlay is laid in.
    void setupShadowView();
    void renderWater(bool inWater, bool liquid) override;
    void renderSky() override;
    void renderClouds() override;
    void renderNameTags() override;
    void renderHitSelect() override;
    void renderHit() override;
    void renderParticles() override;
    void renderItemInHand() override;

    bool cameraInWater() const;
    bool cameraInLava() const;
    Vec3 renderOffset() const;

    std::unique_ptr<FrustumCuller> culler; // this frame's view
    Cubeshire* game;
    float framePartialTick = 0.0f;
    ShadowStateCopy shadowState; // the shadow thread's job's
};
