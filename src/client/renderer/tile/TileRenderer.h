#pragma once

#include "client/renderer/texture/TextureUVCoordinateSet.h"

class BaseRailTile;
class FenceGateTile;
class FenceTile;
class LevelSource;
class Material;
class StairTile;
class ThinFenceTile;
class TileSnapshot;
class Tile;
class WallTile;

// Turns tiles into textured, shaded quads in Tesselator::instance. In the
// world path the caller has begun a quad batch and set the tesselator's
// offset; positions are world tile coordinates and nothing here begins,
// draws or ends a batch. The object paths (renderGuiTile, renderTile) run on
// a renderer over no level and draw their own batch.
//
// All per-tile state (fixed texture, culling, face rotations, mirroring,
// per-vertex colour) is set and cleared within one call, so nothing leaks
// from one tile to the next. One instance serves one build at a time.
class TileRenderer {
public:
    // Over a TileSnapshot the hottest tile look-ups skip the virtual calls.
    explicit TileRenderer(LevelSource* levelSource = nullptr);

    // World path: draws the tile at the cell; true when anything was emitted.
    bool tesselateInWorld(Tile* tile, int x, int y, int z);
    // The same with every texture replaced by uv (the crack overlay).
    bool tesselateInWorld(Tile* tile, int x, int y, int z, const TextureUVCoordinateSet& uv);
    // The same with every face drawn whatever hides it.
    bool tesselateInWorldNoCulling(Tile* tile, int x, int y, int z);

    bool tesselateBlockInWorld(Tile* tile, int x, int y, int z);
    bool tesselateBlockInWorldWithAmbienceOcclusion(Tile* tile, int x, int y, int z, float r, float g,
                                                    float b);
    bool tesselateTreeInWorld(Tile* tile, int x, int y, int z);

    // Crossed, flat and flame shapes.
    bool tesselateCrossInWorld(Tile* tile, int x, int y, int z);
    bool tesselateRowInWorld(Tile* tile, int x, int y, int z);
    bool tesselateStemInWorld(Tile* tile, int x, int y, int z);
    bool tesselateTorchInWorld(Tile* tile, int x, int y, int z);
    bool tesselateFireInWorld(Tile* tile, int x, int y, int z);
    bool tesselateLadderInWorld(Tile* tile, int x, int y, int z);
    bool tesselateRailInWorld(BaseRailTile* tile, int x, int y, int z);
    void tesselateCrossTexture(Tile* tile, int data, float x, float y, float z);
    void tesselateRowTexture(Tile* tile, int data, float x, float y, float z);
    void tesselateStemTexture(Tile* tile, int data, float height, float x, float y, float z);
    void tesselateStemDirTexture(Tile* tile, int data, int dir, float height, float x, float y, float z);
    void tesselateTorch(Tile* tile, float x, float y, float z, float tiltX, float tiltZ);

    // Liquids.
    bool tesselateWaterInWorld(Tile* tile, int x, int y, int z);
    // Surface height at the corner shared by cells x-1..x and z-1..z.
    float getWaterHeight(int x, int y, int z, const Material* material);

    // Box-built shapes.
    bool tesselateStairsInWorld(StairTile* tile, int x, int y, int z);
    bool tesselateFenceInWorld(FenceTile* tile, int x, int y, int z);
    bool tesselateFenceGateInWorld(FenceGateTile* tile, int x, int y, int z);
    bool tesselateWallInWorld(WallTile* tile, int x, int y, int z);
    bool tesselateDoorInWorld(Tile* tile, int x, int y, int z);
    bool tesselateBedInWorld(Tile* tile, int x, int y, int z);
    bool tesselateCactusInWorld(Tile* tile, int x, int y, int z);
    bool tesselateCactusInWorld(Tile* tile, int x, int y, int z, float r, float g, float b);
    bool tesselateThinFenceInWorld(ThinFenceTile* tile, int x, int y, int z);

    // Face emitters: one quad of the tile's current shape placed at (x, y, z).
    void renderFaceDown(Tile* tile, float x, float y, float z, const TextureUVCoordinateSet& uv);
    void renderFaceUp(Tile* tile, float x, float y, float z, const TextureUVCoordinateSet& uv);
    void renderNorth(Tile* tile, float x, float y, float z, const TextureUVCoordinateSet& uv);
    void renderSouth(Tile* tile, float x, float y, float z, const TextureUVCoordinateSet& uv);
    void renderWest(Tile* tile, float x, float y, float z, const TextureUVCoordinateSet& uv);
    void renderEast(Tile* tile, float x, float y, float z, const TextureUVCoordinateSet& uv);
    // Gives the face its position-hashed rotation when the tile's mask asks
    // for one and no rotation is set yet.
    void _randomizeFaceDirection(Tile* tile, int face, float x, float y, float z);

    // Object paths (icons, held and carried tiles), on a renderer over no level.
    void renderGuiTile(Tile* tile, int data, float brightness, float alpha);
    void renderTile(Tile* tile, int data, bool normals);

    // Whether the object paths draw the shape as a 3-D object.
    static bool canRender(int shape);

    // The 32-bit position hash the random face rotation and plant jitter use.
    static int positionHash(int x, int y, int z);
    // Rotation 0..3 a randomised face gets at the cell.
    static int randomFaceRotation(int x, int y, int z);

    bool emitNormals = false;
    LevelSource* levelSource;
    TextureUVCoordinateSet fixedTexture;
    bool useFixedTexture = false;
    bool mirrorSideTexture = false;
    bool noCulling = false;
    bool perVertexColour = false;
    float cornerRed[4] = {0, 0, 0, 0};
    float cornerGreen[4] = {0, 0, 0, 0};
    float cornerBlue[4] = {0, 0, 0, 0};
    int faceRotation[6] = {0, 0, 0, 0, 0, 0};

private:
    // The source again when it is a section snapshot, read without virtual calls.
    TileSnapshot* snapshot;
    bool isBuriedCube(Tile* tile, int x, int y, int z) const;
    template <typename Kind>
    bool drawAs(bool (TileRenderer::*draw)(Kind*, int, int, int), Tile* tile, int x, int y, int z);
    const TextureUVCoordinateSet& pick(const TextureUVCoordinateSet& uv) const {
        return useFixedTexture ? fixedTexture : uv;
    }
    void emitQuad(const float (*corner)[3], const float (*uvs)[2]);
    void flatFace(Tile* tile, int face, float brightness, float r, float g, float b);
    float flatBrightness(Tile* tile, int x, int y, int z, int face);
    void drawBox(Tile* tile, int x, int y, int z, float x0, float y0, float z0, float x1, float y1,
                 float z1);
    void emitFace(int face, Tile* tile, float x, float y, float z, const TextureUVCoordinateSet& uv);
    void crossedPanels(const TextureUVCoordinateSet& uv, float x, float y, float z, float height,
                       float vBottom);
    void panel(float ax, float az, float bx, float bz, float yb, float yt, float uS, float uE,
               float v0, float v1, bool mirrored);
};
