#pragma once

#include "client/model/ChestModel.h"
#include "client/renderer/tileentity/TileEntityRenderer.h"

class ChestTileEntity;

// Draws a chest with its opening lid; of two joined chests the master draws
// one long chest over both blocks and the other draws nothing.
class ChestRenderer : public TileEntityRenderer {
public:
    // What one draw of a chest does, worked out without GL.
    struct Pose {
        bool drawn = false;
        bool large = false;
        bool placed = false;    // in a level: turned by its facing and lit
        float yRotDegrees = 0;  // turn about the block centre
        float offsetX = 0;      // shift of the long chest towards its partner
        float lidXRot = 0;      // radians
        const char* texture = nullptr;
    };

    ChestRenderer();

    void render(TileEntity* te, float x, float y, float z, float partialTick, bool fancy) override;

    static Pose pose(const ChestTileEntity& chest, float partialTick);
    // The chest's turn for its facing data (2..5); other values do not turn it.
    static float facingAngle(int facing);
    // The lid swings open fast and slows towards a right angle.
    static float lidRotation(float openness);

    ChestModel chestModel;
    ChestModel largeChestModel;
};
