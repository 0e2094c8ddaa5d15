#pragma once

#include <functional>
#include <vector>

#include "client/renderer/MeshBuffer.h"
#include "client/renderer/ShadowVolumeStream.h"
#include "client/renderer/TiledFacingRuns.h"
#include "math/Vec3.h"
#include "util/Color4.h"

class Entity;
class Level;
class TileEntity;
class Textures;

// Draws the sky around the camera (dome, sun, moon in its phase, stars), the
// cloud layer and the blob shadows under entities. The dome, stars and shadow
// volume are built once; the cloud mesh and the shadow overlay are kept until
// their key (cloud cell and colour, shadow colour) changes.
class SkyRenderer {
public:
    // Once the camera has been below the cloud plane, the world is drawn in
    // depths 0 to this, the clouds in the whole range behind it.
    static constexpr double WORLD_DEPTH_FAR = 0.7;
    // What the cloud layer needs of the frame.
    struct CloudView {
        int tickCounter = 0;
        float fov = 70.0f;
        float aspect = 1.0f;
        float renderDistance = 64.0f;
        bool fancy = true;
    };

    explicit SkyRenderer(Textures* textures);

    void generateSky();
    void _buildStarsMesh();
    void _buildShadowVolume();
    void _buildShadowOverlay(const Color4& colour);

    void renderSky(Level* level, Entity* camera, float partialTick);
    void _renderSunOrMoon(Level* level, float partialTick, bool sun);
    void _renderStars(Level* level, float partialTick);
    void renderClouds(Level* level, Entity* player, float partialTick, const CloudView& view);
    // Shadows of the frame's entities and tile entities; offset is the
    // frame's render offset (the interpolated camera position); the overlay
    // is drawn in the camera's view, which setupView sets on both matrices.
    void renderShadows(Level* level, Entity* camera, const std::vector<Entity*>& entities,
                       const std::vector<TileEntity*>& tileEntities, const Vec3& offset, float partialTick,
                       const std::function<void()>& setupView);
    // renderShadows in two steps: the casters and everything read of this
    // context's state (false: nothing to draw), then the drawing, which may
    // run on another context holding the same state (ShadowStateCopy),
    // after which leaveShadowState gives this one the state drawing leaves.
    bool prepareShadows(Level* level, Entity* camera, const std::vector<Entity*>& entities,
                        const std::vector<TileEntity*>& tileEntities, const Vec3& offset, float partialTick,
                        const std::function<void()>& setupView);
    void drawShadows();
    static void leaveShadowState();
    // The last prepareShadows built the overlay's mesh again.
    bool builtShadowOverlay() const { return shadowOverlayBuilt; }
    // The casters it gathered.
    int shadowCasterCount() const { return preparedCasters; }
    // It gathered the volumes for one draw, which reads no face culling.
    bool shadowsInOneDraw() const { return shadowPlan.oneDraw; }
    void _renderShadow(float radius, const Vec3& position);
    // The frame's volumes gathered in shadowStream, in one draw.
    void _renderShadowStream();
    // The overlay within the window rectangle x, y, w, h (none: nothing to
    // lay); unbounded, over the whole view.
    void _renderShadowOverlayIn(const int* rect, bool bounded = true);

    // GPU data went away: meshes are built again (dome, stars, volume) or on
    // next use (clouds, overlay).
    void onAppResumed();

    const MeshBuffer& getCloudMesh() const { return cloudMesh; }
    // Quads of the cloud mesh handed to the GL by the last renderClouds.
    unsigned getCloudQuadsDrawn() const { return cloudQuadsDrawn; }
    // Shadow-volume vertices the last renderShadows drew in its one draw.
    int getShadowVerticesInOneDraw() const { return shadowStream.vertexCount(); }
    // Whether the last renderShadows laid its overlay (only when something
    // cast a shadow).
    bool wasShadowOverlayDrawn() const { return shadowOverlayDrawn; }
    // The window pixels the last overlay was laid over (the whole viewport
    // when unbounded; 0 when none).
    long getShadowOverlayPixels() const { return shadowOverlayPixels; }

    // The cloud layer leaves out its tiles outside the view and the faces
    // turned away from the eye (the picture is the same either way).
    bool facingCulling = true;
    // All shadow volumes of a frame go to the GL in one draw where the GL
    // has two-sided stencil (the picture is the same either way).
    bool oneShadowDraw = true;
    // A frame with nothing that casts a shadow leaves the shadow pass out
    // (the picture is the same either way).
    bool skipWithoutCaster = true;
    // The overlay is laid only over the window pixels the frame's volumes
    // may cover, where alone they can leave a mark (the picture is the same
    // either way).
    bool boundOverlay = true;

private:
    Textures* textures;
    MeshBuffer skyMesh;
    MeshBuffer starsMesh;
    MeshBuffer cloudMesh;
    TiledFacingRuns cloudTiles;
    FacingRuns::Bytes cloudBytes;
    unsigned cloudQuadsDrawn = 0;
    bool shadowOverlayDrawn = false;
    long shadowOverlayPixels = 0;
    MeshBuffer shadowVolume;
    MeshBuffer shadowOverlay;
    ShadowVolumeStream shadowStream;
    // What prepareShadows works out for drawShadows.
    struct ShadowPlan {
        bool oneDraw = true;
        bool bounded = true;
        bool overlayInView = true;
        int overlayRect[4] = {0, 0, 0, 0};
        float volumeView[16] = {};
        float overlayProjection[16] = {};
        float overlayView[16] = {};
    };
    ShadowPlan shadowPlan;
    // Without one draw, the casters drawn one by one.
    struct Caster {
        float radius;
        Vec3 position;
    };
    std::vector<Caster> shadowCasters;
    bool shadowOverlayBuilt = false;
    int preparedCasters = 0;
    int cloudCellX = 0, cloudCellZ = 0;
    Color4 cloudColour;
    Color4 shadowColour;
};
