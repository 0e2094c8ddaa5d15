/*
 * Draws the sky dome, sun, moon, stars, cloud layer and the stencil shadows under entities with
 * fixed-function GL. The dome, star and shadow volume meshes are built in the constructor and
 * again in onAppResumed, while the cloud mesh and the shadow overlay are built when they are found
 * stale. Shadows go in two steps: prepareShadows gathers casters and matrices into shadowPlan,
 * shadowStream and shadowCasters, and drawShadows draws from them. A GL context must be current
 * throughout, and some of the state set here stays set for later drawing.
 */
#include "client/renderer/SkyRenderer.h"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>

#include "client/renderer/BlendFunctionState.h"
#include "client/renderer/CameraMaths.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/EnableClientState.h"
#include "client/renderer/EnableState.h"
#include "client/renderer/GateTurn.h"
#include "client/renderer/GLProjection.h"
#include "client/renderer/GuardBand.h"
#include "client/renderer/SkyMaths.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/culling/Frustum.h"
#include "client/renderer/culling/ScreenBounds.h"
#include "client/renderer/texture/TextureTesselator.h"
#include "client/renderer/texture/Textures.h"
#include "world/entity/Entity.h"
#include "world/level/Level.h"
#include "world/level/dimension/Dimension.h"
#include "world/tile/entity/TileEntity.h"

namespace {
// Builds through the one shared Tesselator, so no other batch may be open on it. An empty triangle
// list, as for the dome's fan, leaves the vertices to be taken in order by the mode.
MeshBuffer meshOf(int mode, const std::vector<Vec3>& vertices, const std::vector<unsigned>& triangles) {
    Tesselator& t = Tesselator::instance;
    t.begin(mode, static_cast<int>(vertices.size()));
    for (const Vec3& v : vertices) t.vertex(v.x, v.y, v.z);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) t.triangle(triangles[i], triangles[i + 1], triangles[i + 2]);
    return t.end();
}

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// The current projection times the given model-view, column-major.
void clipOf(const float modelview[16], float clip[16]) {
    float projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += projection[4 * k + r] * modelview[4 * c + k];
            clip[4 * c + r] = sum;
        }
    }
}
} // namespace

// The clouds and the overlay wait for their first use, since they depend on the camera's place and
// the sky's colour.
SkyRenderer::SkyRenderer(Textures* textures) : textures(textures) {
    generateSky();
    _buildStarsMesh();
    _buildShadowVolume();
}

void SkyRenderer::generateSky() {
    skyMesh = meshOf(GL_TRIANGLE_FAN, SkyMaths::domeFan(), {});
}

void SkyRenderer::_buildStarsMesh() {
    const std::vector<Vec3> corners = SkyMaths::starCorners();
    Tesselator& t = Tesselator::instance;
    t.begin(static_cast<int>(corners.size()));
    for (const Vec3& c : corners) t.vertex(c.x, c.y, c.z);
    starsMesh = t.end();
}

void SkyRenderer::_buildShadowVolume() {
    shadowVolume = meshOf(GL_TRIANGLES, SkyMaths::shadowVolumeVertices(), SkyMaths::shadowVolumeTriangles());
}

void SkyRenderer::_buildShadowOverlay(const Color4& colour) {
    const std::vector<Vec3> corners = SkyMaths::shadowOverlayVertices();
    const std::vector<unsigned> walls = SkyMaths::shadowOverlayWallTriangles();
    Tesselator& t = Tesselator::instance;
    t.begin(GL_TRIANGLES, 8);
    for (size_t i = 0; i < corners.size(); i++) {
        // The walls fade from Color4::NIL at the top corners to the full colour at the bottom,
        // which shows only under the smooth shading drawShadows sets.
        const Color4& c = i < 4 ? Color4::NIL : colour;
        t.color(c.r, c.g, c.b, c.a);
        t.vertex(corners[i].x, corners[i].y, corners[i].z);
    }
    for (size_t i = 0; i + 2 < walls.size(); i += 3) t.triangle(walls[i], walls[i + 1], walls[i + 2]);
    t.quad(4, false);
    shadowOverlay = t.end();
    shadowColour = colour;
}

void SkyRenderer::renderSky(Level* level, Entity* camera, float partialTick) {
    // With no depth written, whatever is drawn later covers the sky, however near the sky's own
    // geometry is.
    glDepthMask(GL_FALSE);
    {
        EnableState fog(GL_FOG);
        DisableState cull(GL_CULL_FACE);
        DisableState texturing(GL_TEXTURE_2D);
        const Color4 sky = level->getSkyColor(camera, partialTick);
        glColor4f(sky.r, sky.g, sky.b, 1.0f);
        skyMesh.render();
    }
    // The block has ended, so the dome's texturing and fog settings no longer hold for the discs.
    // Discs and stars add light to the colour already there, so the dome must come first.
    _renderSunOrMoon(level, partialTick, true);
    _renderSunOrMoon(level, partialTick, false);
    _renderStars(level, partialTick);
    glDepthMask(GL_TRUE);
}

void SkyRenderer::_renderSunOrMoon(Level* level, float partialTick, bool sun) {
    const float angle = SkyMaths::discAngle(level->getSunAngle(partialTick), sun);
    // At 105 degrees the sun's highest edge is at 120 * cos(105) + 30 * sin(105), about -2, so the
    // disc has just sunk below the origin's level when it stops being drawn.
    if (!SkyMaths::discVisible(angle)) return;
    SkyMaths::UV uv;
    float h = 30.0f;
    if (sun) {
        uv.u1 = uv.v1 = 1.0f;
    } else {
        h = 20.0f;
        uv = SkyMaths::moonPhaseUV(level->getMoonPhase());
    }
    if (textures != nullptr) textures->loadAndBindTexture(sun ? "environment/sun.png" : "environment/moon_phases.png");
    DisableState cull(GL_CULL_FACE);
    BlendFunctionState additive(GL_ONE, GL_ONE);
    glPushMatrix();
    // White, so that the dome's colour left in GL does not tint the texture.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glRotatef(angle, 1.0f, 0.0f, 0.0f);
    Tesselator& t = Tesselator::instance;
    t.begin(4);
    t.vertexUV(-h, 120.0f, -h, uv.u1, uv.v0);
    t.vertexUV(h, 120.0f, -h, uv.u0, uv.v0);
    t.vertexUV(h, 120.0f, h, uv.u0, uv.v1);
    t.vertexUV(-h, 120.0f, h, uv.u1, uv.v1);
    t.draw();
    glPopMatrix();
}

void SkyRenderer::_renderStars(Level* level, float partialTick) {
    const float b = level->getStarBrightness(partialTick);
    if (b <= 0.0f) return;
    DisableState cull(GL_CULL_FACE);
    DisableState texturing(GL_TEXTURE_2D);
    // Adds b * (1 - what is there), so stars fade against a bright sky and do not overshoot 1: 0.5
    // over 0.8 gives 0.9.
    BlendFunctionState blend(GL_ONE_MINUS_DST_COLOR, GL_ONE);
    glPushMatrix();
    glRotatef(level->getSunAngle(1.0f) / 6.2832f * 360.0f, 1.0f, 0.0f, 0.0f);
    glColor4f(b, b, b, 1.0f);
    starsMesh.render();
    glPopMatrix();
}

namespace {

// The cloud mesh's 65 cells a side in thirteen tiles of 5.
constexpr float CLOUD_TILE_CELLS = 5.0f;
// Tiles times cells must equal the mesh's width, which renderClouds sets with its 32 cells on each
// side of the middle one.
constexpr int CLOUD_TILES = 13;

} // namespace

void SkyRenderer::renderClouds(Level* level, Entity* player, float partialTick, const CloudView& view) {
    if (player == nullptr) return;
    const float x = lerp(player->prevX, player->x, partialTick);
    const float z = lerp(player->prevZ, player->z, partialTick);
    const float y = lerp(player->lastTickY, player->y, partialTick);
    const float cloudHeight = level->dimension ? level->dimension->getCloudHeight() : 128.0f;
    const SkyMaths::CloudPlacement place =
        SkyMaths::cloudPlacement(view.tickCounter, partialTick, x, y, z, cloudHeight);
    const Color4 colour = level->getCloudColor(partialTick);

    const bool sameCell = place.cellX == cloudCellX && place.cellZ == cloudCellZ;
    // A failed image load leaves the mesh invalid, so the test asks for it again on the next frame
    // even though the cell and colour are stored below.
    if (SkyMaths::cloudMeshStale(sameCell, cloudMesh.isValid(), colour, cloudColour)) {
        TextureData* image = textures != nullptr ? textures->loadAndGetTextureData("environment/clouds.png") : nullptr;
        cloudMesh.reset();
        if (image != nullptr) {
            TextureTesselator cells(image, place.cellX - 32, place.cellZ - 32, place.cellX + 32, place.cellZ + 32,
                                    Vec3(0.0f, 0.70711f, 0.70711f), Color4(0.6f, 0.6f, 0.6f, 1.0f),
                                    Color4(colour.r, colour.g, colour.b, 0.7f));
            // Sorted into tiles and each by facing, so a frame draws only
            // the tiles in view and the faces that can turn towards the eye.
            Tesselator& t = Tesselator::instance;
            cells.writeTo(t, true);
            Tesselator::Batch batch = t.finishBatch();
            cloudTiles.clear();
            // Any other batch is loaded unsorted; cloudTiles then stays empty and the whole mesh
            // is drawn below.
            if (batch.isQuadList()) {
                cloudTiles.sort(batch.vertices, batch.vertexCount, batch.format->stride, CLOUD_TILE_CELLS,
                                CLOUD_TILES, cloudBytes);
                // The batch now points into cloudBytes, which must therefore stay untouched until
                // cloudMesh.load has run.
                batch.vertices = cloudBytes.data();
            }
            if (batch.vertexCount > 0) {
                cloudMesh.load(batch.format, batch.vertices, batch.vertexCount, batch.indices, batch.indexCount,
                               batch.indexSize, batch.mode);
            }
            // The mesh is built again only when the clouds move on a cell or
            // change colour: the sort's room goes back until then.
            cloudTiles.releaseScratch();
            FacingRuns::Bytes().swap(cloudBytes);
            t.clear();
        }
        cloudCellX = place.cellX;
        cloudCellZ = place.cellZ;
        cloudColour = Color4(colour.r, colour.g, colour.b, 0.7f);
    }

    EnableState fog(GL_FOG);
    DisableState texturing(GL_TEXTURE_2D);
    EnableClientState colours(GL_COLOR_ARRAY);
    // 0 names no state, so a fancy view leaves blending as it is. Any other view turns it off, and
    // the mesh's 0.7 alpha then has no effect.
    DisableState blending(view.fancy ? 0u : static_cast<unsigned>(GL_BLEND));
    // Fog grows from the camera to the layer's edge, so the mesh's square border fades out; the
    // world's fog is set again at the end.
    glFogf(GL_FOG_START, 0.0f);
    glFogf(GL_FOG_END, place.fogEnd);
    const bool depthRange = SkyMaths::cloudsTouchDepthRange(place.height);
    if (depthRange) glDepthRange(0.0, 1.0);

    // The eye in the cloud mesh's own units, for the facing of its faces.
    float modelview[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    const Vec3 eye = CameraMaths::eyeOfModelview(modelview);
    // Undoes the shift, scale and centring applied below: with the eye at 0 and fracX 0.5, meshX
    // is 32.5, the middle of cell 32. A change to those transforms must be made here too, and the
    // model-view has to be read before they are applied.
    const float meshX = (eye.x + 16.0f * place.fracX) / 16.0f + 32.0f;
    const float meshY = (eye.y - place.height) / 7.0f;
    const float meshZ = (eye.z + 16.0f * place.fracZ) / 16.0f + 32.0f;

    glPushMatrix();
    // GL applies the last call first: the mesh is centred on the start of its cell 32, scaled to
    // 16 by 7 by 16 blocks a cell, then moved back by the camera's place in that cell.
    glTranslatef(-16.0f * place.fracX, place.height, -16.0f * place.fracZ);
    glScalef(16.0f, 7.0f, 16.0f);
    glTranslatef(-32.0f, 0.0f, -32.0f);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    applyPerspective(view.fov, view.aspect, 2.0f, place.fogEnd);
    glMatrixMode(GL_MODELVIEW);
    cloudQuadsDrawn = 0;
    // Without facing culling or sorted tiles the whole mesh is drawn; with no valid mesh nothing
    // is, and cloudQuadsDrawn stays 0.
    if (facingCulling && cloudTiles.tileCount() > 0 && cloudMesh.getIndexBuffer() != 0) {
        // The view in the mesh's own units, this projection included.
        Frustum inView;
        inView.calculateFrustum();
        const GuardBand band;
        for (int i = 0; i < cloudTiles.tileCount(); ++i) {
            const TiledFacingRuns::Box& b = cloudTiles.box(i);
            if (cloudTiles.quads(i) == 0 || !inView.cubeInFrustum(b.x0, b.y0, b.z0, b.x1, b.y1, b.z1)) continue;
            cloudQuadsDrawn += cloudMesh.drawShown(cloudTiles.runs(i), meshX, meshY, meshZ, cloudTiles.firstQuad(i));
        }
    } else if (cloudMesh.isValid()) {
        const GuardBand band;
        cloudMesh.render();
        cloudQuadsDrawn = cloudMesh.getIndexCount() / 6;
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();

    glFogf(GL_FOG_START, view.renderDistance * 0.7f);
    glFogf(GL_FOG_END, view.renderDistance);
    // Everything else is drawn in the front of the depth range from now on,
    // so the clouds, whose depths follow a projection of their own, stay
    // behind the world: a cave's roof or a far hill is never painted over.
    if (depthRange) glDepthRange(0.0, WORLD_DEPTH_FAR);
}

void SkyRenderer::renderShadows(Level* level, Entity* camera, const std::vector<Entity*>& entities,
                                const std::vector<TileEntity*>& tileEntities, const Vec3& offset,
                                float partialTick, const std::function<void()>& setupView) {
    // After false nothing may be drawn: shadowPlan has not been filled for this frame.
    if (prepareShadows(level, camera, entities, tileEntities, offset, partialTick, setupView)) drawShadows();
}

bool SkyRenderer::prepareShadows(Level* level, Entity* camera, const std::vector<Entity*>& entities,
                                 const std::vector<TileEntity*>& tileEntities, const Vec3& offset,
                                 float partialTick, const std::function<void()>& setupView) {
    // Without a caster the stencil stays clear and the overlay would darken
    // nothing, yet a software GL would still test most of the window's
    // pixels against it.
    shadowOverlayDrawn = false;
    shadowOverlayPixels = 0;
    shadowCasters.clear();
    preparedCasters = 0;
    // This test must match the loops below: a burning entity casts nothing, and a tile entity has
    // no such check.
    const bool anyCaster =
        std::any_of(entities.begin(), entities.end(),
                    [](Entity* e) { return e->getShadowRadius() != 0.0f && !e->isOnFire(); }) ||
        std::any_of(tileEntities.begin(), tileEntities.end(),
                    [](TileEntity* te) { return te->getShadowRadius() != 0.0f; });
    if (!anyCaster && skipWithoutCaster) {
        shadowStream.clear();
        return false;
    }
    shadowOverlayDrawn = true;
    const Color4 colour = SkyMaths::shadowColour(level->getSkyColor(camera, partialTick), level->getSunriseColor(partialTick));
    shadowOverlayBuilt = SkyMaths::shadowOverlayStale(shadowOverlay.isValid(), colour, shadowColour);
    if (shadowOverlayBuilt) _buildShadowOverlay(colour);

    // Two-sided stencil (GL 2.0) lets one draw do every caster's two passes.
    const bool oneDraw = oneShadowDraw && epoxy_gl_version() >= 20;
    // The overlay's window rectangle: a pixel no volume covers keeps a clear
    // stencil, which the overlay leaves as it is.
    shadowPlan.oneDraw = oneDraw;
    shadowPlan.bounded = boundOverlay && oneDraw;
    shadowPlan.overlayInView = true;
    GLint* overlayRect = shadowPlan.overlayRect;
    std::fill(overlayRect, overlayRect + 4, 0);
    // The volumes' model-view, and the overlay's two matrices in the
    // camera's view, read here and loaded where the shadows are drawn.
    glPushMatrix();
    // Casters stay in world coordinates and the offset goes into the matrix instead, so the eye
    // taken from that matrix is in world coordinates too.
    glTranslatef(-offset.x, -offset.y, -offset.z);
    float* modelview = shadowPlan.volumeView;
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    glPopMatrix();
    const Vec3 eye = oneDraw ? CameraMaths::eyeOfModelview(modelview) : Vec3(0.0f, 0.0f, 0.0f);
    shadowStream.clear();
    float clip[16] = {};
    const bool bounded = shadowPlan.bounded;
    // Reads the caller's projection, so it must come before the identity is loaded further down.
    if (bounded) clipOf(modelview, clip);
    ScreenBounds area(clip);
    // Each caster goes either to shadowStream for the one draw or to shadowCasters for a pair of
    // passes. Both were emptied above, so drawShadows finds casters in one of them at most.
    auto cast = [&](float r, const Vec3& at) {
        ++preparedCasters;
        if (bounded) {
            float box[6];
            shadowStream.boxOf(at, r, box);
            area.add(box[0], box[1], box[2], box[3], box[4], box[5]);
        }
        if (oneDraw) shadowStream.add(at, r, eye);
        else shadowCasters.push_back({r, at});
    };
    for (Entity* e : entities) {
        const float r = e->getShadowRadius();
        if (r == 0.0f || e->isOnFire()) continue;
        cast(r, Vec3(lerp(e->lastTickX, e->x, partialTick),
                     lerp(e->lastTickY, e->y, partialTick) - e->positionHeight + e->groundThickness,
                     lerp(e->lastTickZ, e->z, partialTick)));
    }
    for (TileEntity* te : tileEntities) {
        const float r = te->getShadowRadius();
        if (r != 0.0f) cast(r, Vec3(te->x + 0.5f, static_cast<float>(te->y), te->z + 0.5f));
    }
    if (bounded) {
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        // No volume reached a pixel of the view: the stencil is clear.
        shadowPlan.overlayInView = area.pixels(viewport[0], viewport[1], viewport[2], viewport[3], overlayRect[0],
                                               overlayRect[1], overlayRect[2], overlayRect[3]);
    }
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // setupView builds its matrices on two identities and must leave both stacks as deep as it
    // found them, since the pops below match only the two pushes above. The results are copied, so
    // the caller's matrices come back unchanged.
    setupView();
    glGetFloatv(GL_MODELVIEW_MATRIX, shadowPlan.overlayView);
    glMatrixMode(GL_PROJECTION);
    glGetFloatv(GL_PROJECTION_MATRIX, shadowPlan.overlayProjection);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    return true;
}

// Marks the stencil with the volumes, then darkens the marked pixels. Nothing here clears the
// stencil, so it must hold 0 when this is called.
void SkyRenderer::drawShadows() {
    DisableState texturing(GL_TEXTURE_2D);
    // The volumes are tested against the world's depth, so the world must be drawn first, and they
    // must not write depth of their own.
    glDepthMask(GL_FALSE);
    EnableState stencil(GL_STENCIL_TEST);
    glPushMatrix();
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    {
        EnableState offsetFill(GL_POLYGON_OFFSET_FILL);
        glLoadMatrixf(shadowPlan.volumeView);
        if (shadowPlan.oneDraw) _renderShadowStream();
        for (const Caster& c : shadowCasters) _renderShadow(c.radius, c.position);
    }
    glCullFace(GL_BACK);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPopMatrix();

    glShadeModel(GL_SMOOTH);
    {
        EnableState blending(GL_BLEND);
        // The overlay is a box around the camera, so neither the world's depth nor the way its
        // walls face may reject it.
        DisableState depth(GL_DEPTH_TEST);
        DisableState cull(GL_CULL_FACE);
        EnableClientState colours(GL_COLOR_ARRAY);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadMatrixf(shadowPlan.overlayProjection);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadMatrixf(shadowPlan.overlayView);
        glStencilFunc(GL_EQUAL, 1, 255);
        if (shadowPlan.bounded) _renderShadowOverlayIn(shadowPlan.overlayInView ? shadowPlan.overlayRect : nullptr);
        else _renderShadowOverlayIn(nullptr, false);
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }
    glShadeModel(GL_FLAT);
    glDepthMask(GL_TRUE);
}

// The stencil operation comes from the volume passes, the rest from drawShadows itself; a change
// to what they leave set must be made here as well.
void SkyRenderer::leaveShadowState() {
    // As drawShadows leaves the state it changes.
    glCullFace(GL_BACK);
    glShadeModel(GL_FLAT);
    glStencilFunc(GL_EQUAL, 1, 255);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void SkyRenderer::_renderShadowOverlayIn(const GLint* rect, bool bounded) {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (!bounded) {
        shadowOverlayPixels = static_cast<long>(viewport[2]) * viewport[3];
        shadowOverlay.render();
        return;
    }
    // No volume is in view: nothing is drawn, and shadowOverlayPixels stays at the 0
    // prepareShadows gave it.
    if (rect == nullptr) return;
    // Inside a scissor already set (a screen's clipping area), both hold.
    GLint box[4] = {rect[0], rect[1], rect[2], rect[3]};
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    GLint before[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, before);
    if (scissored) {
        // Rectangles are x, y, width, height: 100, 100, 200, 200 within a clip of 0, 0, 150, 400
        // leaves 100, 100, 50, 200, which is 10000 pixels. Edges that only touch count as empty.
        const GLint x0 = std::max(box[0], before[0]), y0 = std::max(box[1], before[1]);
        const GLint x1 = std::min(box[0] + box[2], before[0] + before[2]);
        const GLint y1 = std::min(box[1] + box[3], before[1] + before[3]);
        if (x1 <= x0 || y1 <= y0) return;
        box[0] = x0, box[1] = y0, box[2] = x1 - x0, box[3] = y1 - y0;
    }
    shadowOverlayPixels = static_cast<long>(box[2]) * box[3];
    glScissor(box[0], box[1], box[2], box[3]);
    {
        // If the test was already on, 0 leaves it alone, so it is not turned off at the end of the
        // block.
        EnableState scissor(scissored ? 0u : GL_SCISSOR_TEST);
        shadowOverlay.render();
    }
    // The box is state of its own and goes back even when the test was off.
    glScissor(before[0], before[1], before[2], before[3]);
}

void SkyRenderer::_renderShadowStream() {
    if (shadowStream.vertexCount() == 0) return;
    // The faces turned away mark, the faces turned towards clear, as the two
    // culled passes of _renderShadow do.
    DisableState cull(GL_CULL_FACE);
    glStencilFuncSeparate(GL_BACK, GL_ALWAYS, 1, 255);
    glStencilFuncSeparate(GL_FRONT, GL_ALWAYS, 0, 255);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // With no buffers bound, the pointers below are read from the program's own memory, so
    // shadowStream must not change until the draws are made.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glVertexPointer(3, GL_FLOAT, 0, shadowStream.getPoints().data());
    const unsigned* indices = shadowStream.getIndices().data();
    const int count = shadowStream.vertexCount();
    // Beside other threads only a first draw after a change of state takes
    // its turn at their gate: the first caster goes on its own, the rest in
    // the state it set. The same triangles in the same order either way.
    const int first = GateTurn::beside() ? std::min(count, shadowStream.cornersPerCaster()) : count;
    {
        const GateTurn turn;
        glDrawElements(GL_TRIANGLES, first, GL_UNSIGNED_INT, indices);
    }
    // Marks and clears write the same stencil bits, so the order of the triangles decides the
    // result and a split must keep it.
    if (first < count) glDrawElements(GL_TRIANGLES, count - first, GL_UNSIGNED_INT, indices + first);
    glStencilFunc(GL_ALWAYS, 0, 255);
}

// shadowVolume faces inwards, so culling front faces leaves its near side, which writes 1 where it
// is in front of the world. The second pass draws the far side, which writes 0 where that too is
// in front. With a volume from 8 to 12 away, a surface at 10 keeps the 1, one at 20 is marked and
// then cleared, and one at 5 is not marked.
void SkyRenderer::_renderShadow(float radius, const Vec3& position) {
    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);
    // The depth scales with the width: a radius of 0.5 makes the cone reach 1.5 below the caster.
    glScalef(radius, radius, radius);
    glStencilFunc(GL_ALWAYS, 1, 255);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glCullFace(GL_FRONT);
    shadowVolume.render();
    glCullFace(GL_BACK);
    glStencilFunc(GL_ALWAYS, 0, 255);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    shadowVolume.render();
    glPopMatrix();
}

// The first three have no stale test that would build them again, so they are built here. The
// clouds and the overlay are only dropped: an invalid mesh counts as stale at its next use.
void SkyRenderer::onAppResumed() {
    generateSky();
    _buildStarsMesh();
    _buildShadowVolume();
    cloudMesh.reset();
    shadowOverlay.reset();
}
