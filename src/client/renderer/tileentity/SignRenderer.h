#pragma once

#include <string>

#include "client/model/SignModel.h"
#include "client/renderer/tileentity/TileEntityRenderer.h"

class SignTileEntity;
class Tile;

// Draws a sign's board (on its post when standing) and its four lines of
// black text, each centred on the board.
class SignRenderer : public TileEntityRenderer {
public:
    static constexpr int TEXT_COLOUR = static_cast<int>(0xFF000000u); // opaque black
    static constexpr float FIRST_LINE_Y = -20.0f;                      // font units
    static constexpr float LINE_SPACING = 10.0f;

    struct Pose {
        float yRotDegrees = 0;
        bool standing = false; // on a post; a wall sign is moved onto its wall
    };

    SignRenderer() = default;

    void render(TileEntity* te, float x, float y, float z, float partialTick, bool fancy) override;

    // A sign whose tile is unknown (no level) is drawn as a wall sign.
    static bool isStanding(const Tile* tile);
    // standing: the sign's tile is the standing sign; data: its tile data.
    static Pose pose(bool standing, int data);
    // Line i as drawn: the line being edited is marked "> line <".
    static std::string lineText(const SignTileEntity& sign, int i);
    static float lineY(int i) { return FIRST_LINE_Y + LINE_SPACING * static_cast<float>(i); }

    SignModel signModel;
};
