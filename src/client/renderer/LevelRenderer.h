#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/renderer/DepthComposite.h"
#include "client/renderer/FarPassShare.h"
#include "client/renderer/GLStateCopy.h"
#include "client/renderer/GLWorker.h"
#include "client/renderer/MeshBuffer.h"
#include "client/renderer/OffscreenTarget.h"
#include "client/renderer/RenderChunk.h"
#include "client/renderer/culling/ClipVolume.h"
#include "client/renderer/culling/FrustumData.h"
#include "client/renderer/culling/OcclusionBuffer.h"
#include "client/renderer/culling/SectionWalk.h"
#include "client/renderer/texture/TextureAtlasTextureItem.h"
#include "math/Vec3.h"
#include "platform/AppPlatform.h"
#include "util/Color4.h"
#include "world/level/LevelListener.h"

class Cubeshire;
class Entity;
class FrustumCuller;
class Level;
class Mob;
class TextureAtlas;
class Textures;
class TileEntity;
class TileRenderer;

// Draws the static world of one level and observes it. A fixed grid of
// render chunks around the camera wraps toroidally: when the camera moves, a
// chunk left behind is moved to the front and rebuilt, never reallocated.
// Each frame the game renderer culls and sorts (cullAndSort), rebuilds a
// time-boxed handful of dirty chunks (updateDirtyChunks) and draws the layers
// (renderChunks 0, 1, 3, renderFarChunks, the entities, renderChunks 2).
// The farthest of the far chunks may be drawn meanwhile on a thread of its
// own (beginFarChunks), into a picture that renderFarChunks lays in.
// Tile changes reported by the level dirty the chunks around them. The sky,
// cloud and shadow meshes and the entity pass's state live here for the
// frame code that draws them. Called from the main thread only.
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
    // A visible chunk of the frame keyed by its squared distance from the
    // camera to its centre, the vertical counted double.
    struct SortedChunk {
        float key;
        int slot; // grid index: equal keys keep grid order
        RenderChunk* chunk;
        bool operator<(const SortedChunk& o) const { return key != o.key ? key < o.key : slot < o.slot; }
    };
    // Nearest first; the vectors keep their storage from frame to frame.
    using ChunkMap = std::vector<SortedChunk>;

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
    // blended layer, far to near); the number of meshes drawn.
    int renderChunks(int layer, float partialTick, bool fog);
    // Hands the farthest of the far chunks to the drawing thread, with the
    // state current now (camera, fog, the terrain texture bound), when
    // parallelFarPass is on and a second context can be had. Call after the
    // rebuilds: no chunk mesh may change until renderFarChunks.
    void beginFarChunks();
    // Layers 0, 1 and 3 of the far chunks, the alpha-tested ones with the
    // alpha test; the number of meshes drawn. After beginFarChunks, it
    // draws the nearer ones and lays in the other thread's picture.
    int renderFarChunks(float partialTick);
    // Layer 2 of the far chunks without any state change.
    int renderStencilChunks(float partialTick);
    // Draws the mesh when it holds more than two vertices.
    bool _renderChunk(MeshBuffer& mesh);
    // The same for a layer of a chunk, leaving out the quads of its facing
    // runs that cannot face the eye of the last renderChunks or
    // renderFarChunks call.
    bool renderLayer(RenderChunk& chunk, int layer);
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
    void _initResources();

    // Level listener.
    void setTilesDirty(int x0, int y0, int z0, int x1, int y1, int z1) override;
    void tileChanged(int x, int y, int z) override;
    void skyColorChanged() override;
    void allChanged() override;
    // Draws the level once from the tripod camera (no hand, no HUD, first
    // person) and hands the picture's name to the platform.
    void takePicture(TripodCamera* camera, Entity* owner) override;
    // Where a picture taken at timeMs is named: the data folder's
    // games/com.tarvok/img_NNNN.jpg.
    static std::string pictureName(const std::string& dataPath, int64_t timeMs);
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
    const ChunkMap& getNearChunks() const { return nearChunks; }
    const ChunkMap& getFarChunks() const { return farChunks; }
    const Vec3& getLastSortPosition() const { return lastSortPos; }
    // The interpolated camera position of the last cull.
    const Vec3& getCameraPosition() const { return cameraPos; }
    int getLastRenderDistance() const { return lastViewDistance; }
    int getResortCount() const { return resorts; }
    // Quads handed to the GL by the chunk layers since the last cull.
    long getQuadsDrawn() const { return mainDraw.quads; }
    // Sections in view that the last cull left out as hidden behind opaque
    // cubes nearer to the eye.
    int getOccludedCount() const { return culledO; }
    // Seconds the last cull spent on the occlusion test.
    double getOcclusionSeconds() const { return occlusionSeconds; }
    TileRenderer* getTileRenderer() const { return tileRenderer.get(); }
    Cubeshire* getGame() const { return cubeshire; }

    // The rebuild budget's clock and the chunks' mesh upload; tests and
    // GL-free tools swap them.
    void setClock(Clock clock) { this->clock = std::move(clock); }
    void setMeshUpload(RenderChunk::MeshUpload upload);

    // Chunk layers leave out the quads facing away from the eye (the
    // picture is the same either way).
    bool facingCulling = true;
    // Sections that no sight line from the eye reaches through open cells
    // are left out (the picture is the same either way).
    bool visibilityWalk = true;
    // Sections whose box lies behind boxes of opaque cubes of nearer
    // sections are left out (the picture is the same either way).
    bool occlusionCulling = true;
    // The planes of faces of a drawn section that lie outside the view, or
    // (with the occlusion test on) behind the occluders, are left out too
    // (the picture is the same either way).
    bool sliceCulling = true;
    // Chunk layers are drawn through a viewport wider and taller than the
    // window (a guard band), and the slices that the GL must cut at its
    // clip planes are drawn apart from those it needs not: it sends a whole
    // batch down its slow path for one vertex outside. The picture is the
    // same up to rounding where faces cross the window's edges.
    bool clipSplitting = true;
    // The far chunks are shared with a thread of its own that draws its part
    // with a second GL context into a picture of its own, laid in by depth:
    // the GL's work per face is done on two threads at once. The picture is
    // the same either way, but where faces of the two threads' chunks tie in
    // depth at a seam, which the order of drawing decides.
    bool parallelFarPass = true;
    // The share of the far chunks' faces offered to the drawing thread
    // (FarPassShare), unless fixed (0 to 1; negative to follow).
    double getFarPassShare() const { return farShare.get(); }
    double fixedFarShare = -1.0;
    // Quads the drawing thread handed to the GL since the last cull (counted
    // in getQuadsDrawn too).
    long getQuadsDrawnElsewhere() const { return quadsElsewhere; }
    // Quads the plane test left out since the last cull.
    long getQuadsHiddenByPlanes() const { return mainDraw.hiddenByPlanes; }
    // Quads of slices the GL must cut, drawn apart since the last cull.
    long getQuadsDrawnApart() const { return mainDraw.apart; }

    // 0..1, the block being broken; written every frame by the game mode.
    float destroyProgress = 0.0f;
    // Entity passes still to skip; 2 after every grid build.
    int noEntityRenderFrames = 2;
    int totalEntities = 0;
    int renderedEntities = 0;
    // Game ticks counted by tick(); drives the cloud drift.
    int ticks = 0;

    // The sky, cloud and shadow meshes, built and drawn by the sky code.
    MeshBuffer shadowVolumeMesh;
    MeshBuffer shadowOverlayMesh;
    MeshBuffer skyMesh;
    MeshBuffer cloudMesh;
    MeshBuffer starMesh;
    int cloudCellX = 0, cloudCellZ = 0;
    Color4 cloudColor;
    Color4 shadowColor;

    Textures* textures = nullptr;
    std::shared_ptr<TextureAtlas> terrainAtlas;
    // The crack stages of the terrain atlas ("destroy_stage_x").
    TextureAtlasTextureItem destroyStages;
    // This frame's entities by entity renderer id, largest first.
    std::multimap<int, Entity*, std::greater<int>> entityDrawMap;
    std::vector<TileEntity*> shadowTileEntities;

private:
    void createChunks();
    // Marks the chunk dirty and lists it, unless it already was.
    void markDirty(RenderChunk* chunk);
    int viewDistanceOption() const;
    bool fancyGraphics() const;
    const Mob* cameraEntity() const;
    // What a thread drawing chunk layers keeps of its own: the eye, scratch
    // spans and the counts since the last cull.
    struct LayerDraw {
        Vec3 eye{0, 0, 0};
        std::vector<FacingRuns::Span> visible;
        std::vector<FacingRuns::Span> clipped;
        long quads = 0;
        long hiddenByPlanes = 0;
        long apart = 0;
        void resetCounts() { quads = hiddenByPlanes = apart = 0; }
    };
    bool renderLayer(RenderChunk& chunk, int layer, LayerDraw& draw);
    bool drawMesh(MeshBuffer& mesh, LayerDraw& draw);
    // Far chunks [from, to) of the list, with their state.
    int drawFarRange(LayerDraw& draw, size_t from, size_t to, bool fancy);
    int drawFar(int layer, bool alphaTested, bool oneLayer, LayerDraw& draw, size_t from, size_t to);
    // The drawing thread's job: its far chunks into farTarget.
    void drawFarElsewhere();
    // Lays in the drawing thread's picture once it is done.
    void finishFarChunks();
    bool startWorker();
    void stopWorker();
    // Fills the walk with the grid's sections and walks it from the eye.
    void walkSections(FrustumCuller* culler, const Vec3& from);
    // Reads the eye from the model-view matrix before the camera offset.
    void findEye();
    // True when an opaque cube comes so near the eye that the near plane may
    // cut its faces away, showing what lies behind it.
    bool opaqueNearEye(const FrustumCuller& view, const Vec3& from) const;
    bool shownByWalk(const RenderChunk& chunk) const;
    // Leaves the sections hidden behind nearer sections' occluders out of
    // the near and far lists, nearest first.
    void occlude(const FrustumCuller& view);

    Cubeshire* cubeshire;
    Level* level = nullptr;
    std::unique_ptr<TileRenderer> tileRenderer;

    int cullCount = 0;
    int chunkCount = 0;
    int culledF = 0, culledO = 0, culledE = 0;
    int chunksKept = 0;
    int cullCursor = 0;
    int minX = 0, minY = 0, minZ = 0, maxX = 0, maxY = 0, maxZ = 0;

    std::vector<RenderChunk*> dirtyChunks;
    std::vector<std::unique_ptr<RenderChunk>> chunks;
    int xChunks = 0, yChunks = 0, zChunks = 0;
    int listBase = 0;
    int lastViewDistance = -1;
    int resorts = 0;
    double occlusionSeconds = 0.0;
    LayerDraw mainDraw;   // this thread's
    LayerDraw workerDraw; // the far pass's drawing thread's
    // The last cull's view, in coordinates relative to sliceOrigin (the
    // occlusion buffer's too, when occlusionFilled).
    bool sliceViewReady = false;
    bool occlusionFilled = false;
    FrustumData sliceView;
    ClipVolume uncut; // what the GL draws uncut through the guard band
    Vec3 sliceOrigin{0, 0, 0};

    ChunkMap nearChunks;
    ChunkMap farChunks;
    Vec3 lastSortPos{0, 0, 0};
    Vec3 cameraPos{0, 0, 0};
    // The far pass's drawing thread, made on first use; workerRefused when
    // no second context or picture could be had (drawn here instead).
    std::unique_ptr<GLWorker> worker;
    bool workerRefused = false;
    OffscreenTarget farTarget; // the drawing thread's own
    bool farTargetMade = false; // its last job could draw into it
    DepthComposite composite;
    // A GL fence after the last lay-in: the drawing thread waits for it
    // before it draws into the picture that lay-in still reads.
    void* compositeDone = nullptr;
    GLStateCopy farState;
    bool farPosted = false; // a job is out for this frame
    bool farFancy = false;
    size_t farSplit = 0; // far chunks from here on are the drawing thread's
    int farRect[4] = {0, 0, 0, 0}; // the window pixels they may cover
    FarPassShare farShare;
    std::chrono::steady_clock::time_point farDoneAt; // the drawing thread's last job's end
    long quadsElsewhere = 0;

    Clock clock;
    RenderChunk::MeshUpload meshUpload = RenderChunk::uploadToGL;
    // Scratch lists of updateDirtyChunks, kept to avoid allocating per frame.
    std::vector<RenderChunk*> urgent;
    SectionWalk walk;
    bool walked = false; // the last cull walked the sections
    OcclusionBuffer occlusion;
    // Sections in view whose drawn faces may not match their cells (not yet
    // built, dirty, or holding cubes that draw nothing): occluders behind
    // them do not count.
    std::vector<const RenderChunk*> holes;
};
