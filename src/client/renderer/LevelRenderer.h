#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/renderer/ChunkCull.h"
#include "client/renderer/ChunkLayerDraw.h"
#include "client/renderer/CullingSwitches.h"
#include "client/renderer/FarPass.h"
#include "client/renderer/LevelEffects.h"
#include "client/renderer/MeshBuffer.h"
#include "client/renderer/RebuildCauses.h"
#include "client/renderer/RenderChunk.h"
#include "client/renderer/SortedChunk.h"
#include "client/renderer/SurfaceProgram.h"
#include "client/renderer/culling/DepthPicture.h"
#include "math/Vec3.h"
#include "platform/AppPlatform.h"
#include "world/level/LevelListener.h"

class Cubeshire;
class Entity;
class FrustumCuller;
class Level;
class Mob;
class TextureAtlas;
class TileRenderer;

// Draws the static world of one level and observes it. A fixed grid of
// render chunks around the camera wraps toroidally: when the camera moves, a
// chunk left behind is moved to the front and rebuilt, never reallocated.
// Each frame the game renderer culls and sorts (cullAndSort, through the
// ChunkCull), rebuilds a time-boxed handful of dirty chunks
// (updateDirtyChunks) and draws the layers (renderChunks 0, 1, 3,
// renderFarChunks, the entities, renderChunks 2). The farthest of the
// chunks in view may be drawn meanwhile by the FarPass on a thread of its own
// (beginFarChunks), into a picture that renderFarChunks lays in, or into the
// window, where finishFarChunks waits for them after the entities and their
// shadows. Tile changes
// reported by the level dirty the chunks around them; its sounds, particles
// and pictures go to the LevelEffects. Called from the main thread; while a
// far job is out (from beginFarChunks to finishFarChunks) the drawing thread
// reads the near and far lists, the occlusion picture and the chunks' meshes, which is
// why the cull, the rebuilds and a dropped grid settle that job first.
class LevelRenderer : public LevelListener, public AppPlatform::Listener {
public:
    static constexpr int CHUNK_SIZE = 16;
    static constexpr int Y_CHUNKS = 8;
    // Chunks at most this far (squared, blocks) are rebuilt in the frame
    // they turn dirty, whatever the time.
    static constexpr float URGENT_DISTANCE_SQR = 1024.0f;
    // Time for the rebuilds beyond the urgent ones, per frame.
    static constexpr double REBUILD_BUDGET_S = 0.01;
    static constexpr int MAX_FAR_REBUILDS = 3;
    static constexpr int DIRTY_SCAN_PER_FRAME = 10;

    // Seconds, for the rebuild budget; getTimeS by default.
    using Clock = std::function<double()>;
    using SortedChunk = ::SortedChunk;
    using ChunkMap = ::ChunkMap;

    LevelRenderer(Cubeshire* cubeshire, std::shared_ptr<TextureAtlas> terrainAtlas);
    ~LevelRenderer() override;
    LevelRenderer(const LevelRenderer&) = delete;
    LevelRenderer& operator=(const LevelRenderer&) = delete;

    // Switches to a level (null detaches) and rebuilds the grid for it.
    void setLevel(Level* newLevel);
    Level* getLevel() const { return level; }
    void tick() { ++ticks; }

    // Frame operations, in the order the game renderer calls them. The eye
    // (world coordinates; the camera's position when null) starts the walk
    // that finds the sections a sight line can reach.
    void cullAndSort(FrustumCuller* culler, float renderDistance, float partialTick, const Vec3* eye = nullptr);
    // Rebuilds every dirty chunk within 32 blocks (or every visible one with
    // visibleOnly) and up to three farther ones while the budget lasts; true
    // when the dirty list was emptied.
    bool updateDirtyChunks(Mob* camera, bool visibleOnly);
    // Draws one layer of the near chunks (and of the far ones for the
    // blended layer, far to near), but for those a far job out draws; the
    // number of meshes drawn.
    int renderChunks(int layer, float partialTick, bool fog);
    // Hands the farthest of the chunks in view to the drawing thread, with the
    // state current now (camera, fog, the terrain texture bound), when
    // culling.far is on and a second context can be had. Call after the
    // rebuilds: no chunk mesh may change until renderFarChunks.
    void beginFarChunks();
    // Hands what this thread queued so far (the clear, the near chunks) to
    // the GL, which the drawing threads' chunks then follow.
    void handOver() { farPass.handOver(); }
    // Layers 0, 1 and 3 of the far chunks, the alpha-tested ones with the
    // alpha test; the number of meshes drawn. After beginFarChunks, it
    // draws those not handed over and lays in the other thread's picture;
    // where the GL keeps the order of hand-over it leaves the other threads
    // drawing into the window, for finishFarChunks.
    int renderFarChunks(float partialTick);
    // Waits for the far chunks drawn elsewhere, if still out: all that this
    // thread draws next goes after them.
    void finishFarChunks();
    // The far chunks' threads may still be drawing.
    bool isFarPassOut() const { return farPass.isOut(); }
    // Before the frame's clear: true where the frame's work may be queued
    // while the frame before is still on its way to the window
    // (FarPass::deferPresentWait).
    bool deferPresentWait() { return farPass.deferPresentWait(culling); }
    long getDeferredPresentWaits() const { return farPass.getDeferredWaits(); }
    // The frame drawn so far put in the window by the far pass's first
    // drawing thread (FarPass::present); false when it cannot.
    bool present(std::function<void()> swap) { return farPass.present(std::move(swap)); }
    void waitForPresent() { farPass.waitForPresent(); }
    // What this thread hands to the GL now goes after every chunk of the
    // frame's: no far job is out, or its threads have handed theirs over.
    bool chunksHandedOver() { return !farPass.isOut() || farPass.handedOver(); }
    // Layer 2 of the far chunks without any state change.
    int renderStencilChunks(float partialTick);
    // Draws the mesh when it holds more than two vertices.
    bool _renderChunk(MeshBuffer& mesh);
    // "C: kept/count. F: 0, O: 0, E: 0\n".
    std::string gatherStats1() const;

    // The GL capability a layer is drawn with (0 for none).
    static unsigned getLayerFeature(int layer, bool fancy);
    // Chunks per side of the grid for the render-distance option (0 far … 3
    // tiny), with the PowerVR cut.
    static int chunksPerSide(int renderDistanceOption, bool powerVR);

    // Grid upkeep.
    void resortChunks(int x, int y, int z);
    void setDirty(int x0, int y0, int z0, int x1, int y1, int z1);
    void deleteChunks();

    // Level listener.
    void setTilesDirty(int x0, int y0, int z0, int x1, int y1, int z1) override;
    void tileChanged(int x, int y, int z) override;
    void tileBrightnessChanged(int x, int y, int z) override;
    void skyColorChanged() override;
    void allChanged() override;
    void takePicture(TripodCamera* camera, Entity* owner) override;
    Particle* addParticle(ParticleType type, float x, float y, float z, float xa, float ya, float za,
                          int data) override;
    void playSound(const std::string& name, float x, float y, float z, float volume, float pitch) override;
    void levelEvent(Player* source, int type, int x, int y, int z, int data) override;

    // Platform listener: GL objects do not survive a suspend.
    void onAppSuspended() override;
    void onAppResumed() override;

    // What tests, statistics and the frame code read.
    int getXChunks() const { return xChunks; }
    int getYChunks() const { return yChunks; }
    int getZChunks() const { return zChunks; }
    int getChunkCount() const { return static_cast<int>(chunks.size()); }
    // The chunk at grid slot (x, y, z), each 0 ≤ slot < size.
    RenderChunk* getChunk(int x, int y, int z) const {
        return chunks[static_cast<size_t>(x + xChunks * (y + yChunks * z))].get();
    }
    RenderChunk* getChunk(int index) const { return chunks[static_cast<size_t>(index)].get(); }
    const std::vector<RenderChunk*>& getDirtyChunks() const { return dirtyChunks; }
    const ChunkMap& getNearChunks() const { return cull.getNearChunks(); }
    const ChunkMap& getFarChunks() const { return cull.getFarChunks(); }
    const Vec3& getLastSortPosition() const { return lastSortPos; }
    // The interpolated camera position of the last cull.
    const Vec3& getCameraPosition() const { return cameraPos; }
    int getLastRenderDistance() const { return lastViewDistance; }
    int getResortCount() const { return resorts; }
    // Quads handed to the GL by the chunk layers since the last cull.
    long getQuadsDrawn() const { return mainDraw.quads; }
    // Sections in view that the last cull left out as hidden behind opaque
    // cubes nearer to the eye.
    int getOccludedCount() const { return cull.getOccluded(); }
    // Occluder boxes the last cull drew into its occlusion picture.
    int getOccludersTried() const { return cull.getOccludersTried(); }
    // Seconds the last cull spent on the occlusion test.
    double getOcclusionSeconds() const { return cull.getOcclusionSeconds(); }
    // Seconds the last cull took in all.
    double getCullSeconds() const { return cull.getCullSeconds(); }
    // The share of the far chunks' faces offered to the drawing thread.
    double getFarPassShare() const { return farPass.getShare(); }
    // Quads the drawing thread handed to the GL since the last cull (counted
    // in getQuadsDrawn too).
    long getQuadsDrawnElsewhere() const { return farPass.getQuadsDrawn(); }
    // Drawing threads besides this one the frame's far job went to.
    int getFarThreadsUsed() const { return farPass.getHelpersUsed(); }
    // Quads the plane test left out since the last cull.
    long getQuadsHiddenByPlanes() const { return mainDraw.hiddenByPlanes; }
    // Quads of slices the GL must cut, drawn apart since the last cull.
    long getQuadsDrawnApart() const { return mainDraw.apart; }
    // Quads of the meshes of sections left out whole since the last cull as
    // lying behind the depth picture of a still view, those facing away
    // too (the planes of faces it hides count in getQuadsHiddenByPlanes).
    long getQuadsHiddenByDepth() const { return mainDraw.hiddenByDepthPicture; }
    // The chunk layers are tested against the GL's own depths of the
    // terrain, taken at this very view.
    bool hasDepthPicture() const { return depthTaken; }
    // The window was shown or uncovered again. Where no compositor keeps a
    // window's pixels, the depths under another window lying over part of
    // it are not the terrain's; a picture read then could hide faces that
    // now show, so it is taken again.
    void windowExposed() { dropDepthPicture(); }
    // Depth pictures read from the GL so far.
    int getDepthPicturesTaken() const { return depthTakes; }
    // What the sections rebuilt in view did to the depth picture, and why
    // they turned dirty.
    const RebuildCauses& getRebuildCauses() const { return rebuildCauses; }

    // The rebuild budget's clock and the chunks' mesh upload; tests and
    // GL-free tools swap them.
    void setClock(Clock clock) { this->clock = std::move(clock); }
    void setMeshUpload(RenderChunk::MeshUpload upload);

    // The culling switches, as the environment set them at start; tests and
    // benchmarks flip them between frames.
    CullingSwitches culling;

    // 0..1, the block being broken; written every frame by the game mode.
    float destroyProgress = 0.0f;
    // Entity passes still to skip; 2 after every grid build.
    int noEntityRenderFrames = 2;
    int totalEntities = 0;
    int renderedEntities = 0;
    // Game ticks counted by tick().
    int ticks = 0;

private:
    // How many of the near chunks, nearest first, this thread draws of a layer.
    size_t ownNearChunks(int layer) const;
    void createChunks();
    // Marks the chunk dirty and lists it, unless it already was.
    void markDirty(RenderChunk* chunk);
    // Lists the dirty chunks whose flag was set without a list entry, a few
    // slots a frame.
    void scanForDirty();
    int viewDistanceOption() const;
    bool fancyGraphics() const;
    const Mob* cameraEntity() const;
    // Reads the eye from the model-view matrix before the camera offset.
    void findEye();
    // The last frame's counters on the standard error, once a second, with
    // culling.report.
    void reportCounters();
    // The view the chunk layers are tested with: the cull's, and the depth
    // picture while it holds (the viewport and depth range it was taken in
    // are looked at once a frame).
    const SliceView& drawView();
    // The view stood still long enough and no picture holds: the terrain's
    // depths are read once all of it is drawn.
    bool wantsDepthPicture() const;
    // Reads the GL's depths of the terrain drawn (before any entity, water
    // or sky) into the depth picture; the sections drawing fire keep it open
    // where they may show.
    void takeDepthPicture();
    // Any change to what the frames draw drops the picture at once.
    void dropDepthPicture() { depthTaken = depthRefused = false, stillCulls = 0; }
    // Rebuilds a dirty chunk; one in view may change the depth picture.
    void rebuild(RenderChunk& chunk);
    // A section in view was rebuilt, its faces within before until now:
    // with keepDepth the picture holds where both its old and new faces lie
    // behind it and is opened over their outline elsewhere (dropped, to be
    // taken again, once too much of it is open); without, it is dropped.
    RebuildCauses::Outcome keepDepthThrough(const RenderChunk& chunk, const AABB& before);

    Cubeshire* cubeshire;
    Level* level = nullptr;
    std::unique_ptr<TileRenderer> tileRenderer;
    LevelEffects effects;

    int cullCursor = 0;
    int minX = 0, minY = 0, minZ = 0, maxX = 0, maxY = 0, maxZ = 0;

    std::vector<RenderChunk*> dirtyChunks;
    // Their meshes are read by the far pass's drawing thread while its job
    // is out.
    std::vector<std::unique_ptr<RenderChunk>> chunks;
    int xChunks = 0, yChunks = 0, zChunks = 0;
    int listBase = 0;
    int lastViewDistance = -1;
    int resorts = 0;
    Vec3 lastSortPos{0, 0, 0};
    Vec3 cameraPos{0, 0, 0};

    ChunkCull cull;
    ChunkLayerDraw mainDraw; // this thread's
    SurfaceProgram surfaceProgram; // the blended layer's, for its joined faces
    FarPass farPass;
    size_t farSplit = 0; // chunks from here on (near, then far) are the far pass's
    // Culls in a row that saw the view and the chunks in view before; the
    // picture is taken after this many.
    static constexpr int STILL_CULLS_BEFORE_DEPTH = 2;
    int stillCulls = 0;
    DepthPicture depthPicture; // read by the far pass's threads while a job is out
    bool depthTaken = false;
    bool depthRefused = false; // this still view's window could not give one
    bool depthChecked = false; // this frame's viewport and depth range looked at
    double depthSeconds = 0.0; // the last picture's reading and making
    int depthTakes = 0;        // pictures taken, for the report
    // Past this share of its pixels reopened, a picture is taken again: the
    // faces behind the open pixels cost more frames than one more reading.
    static constexpr double MOST_REOPENED = 1.0 / 16.0;
    RebuildCauses rebuildCauses; // for the report
    SliceView frameView;
    std::chrono::steady_clock::time_point reportedAt;

    Clock clock;
    RenderChunk::MeshUpload meshUpload = RenderChunk::uploadToGL;
    // Scratch list of updateDirtyChunks, kept to avoid allocating per frame.
    std::vector<RenderChunk*> urgent;
};
