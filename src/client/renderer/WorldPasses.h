#pragma once

// The passes of one world frame, in the words of the frame's order. The game
// renderer implements them with GL; WorldFrame calls them in order.
class WorldPasses {
public:
    virtual ~WorldPasses() = default;

    virtual void pick() = 0;
    // Whether the cross-hair is on something after the pick.
    virtual bool hasHit() = 0;
    // Viewport, clear colour and the clear of colour, depth and stencil,
    // once the frame before is out of the back buffer (AppPlatform's
    // waitForPresent): the passes before it draw nothing.
    virtual void clear() = 0;
    // Projection and view of the camera; the matrices are saved.
    virtual void setupCamera() = 0;
    virtual void beginScissor() = 0;
    virtual void endScissor() = 0;
    // World fog; true when the camera is in a liquid (liquid fog).
    virtual bool setupFog() = 0;
    // Frustum, chunk culling and sorting, then the dirty-chunk rebuilds.
    virtual void cullAndRebuild() = 0;
    virtual void renderChunks(int layer, bool liquidFog) = 0;
    // Starts the far chunks' part drawn on another thread, which
    // renderFarChunks lays in; the rebuilds are done by then.
    virtual void beginFarChunks() = 0;
    virtual void renderFarChunks() = 0;
    // Hands what is queued so far to the GL: a software renderer then draws
    // it on its own threads while the next passes are prepared. The picture
    // is the same.
    virtual void flush() = 0;
    // The entities, then their shadows over the whole terrain; both may be
    // drawn while the far chunks' threads still draw, where the GL keeps the
    // order in which work is handed over.
    virtual void renderEntities() = 0;
    virtual void renderShadows() = 0;
    // Waits for the far chunks' part drawn elsewhere, if it was not laid in
    // by renderFarChunks: what follows goes after it.
    virtual void finishFarChunks() = 0;
    virtual void renderWater(bool inWater, bool liquidFog) = 0;
    virtual void renderSky() = 0;
    virtual void renderClouds() = 0;
    virtual void renderNameTags() = 0;
    virtual void renderHitSelect() = 0;
    virtual void renderHit() = 0;
    virtual void renderParticles() = 0;
    virtual void renderItemInHand() = 0;
};
