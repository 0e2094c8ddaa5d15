#pragma once

#include <string>

#include "world/tile/entity/TileEntity.h"

// The four text lines of a standing or wall sign.
class SignTileEntity : public TileEntity {
public:
    static constexpr int NUM_LINES = 4;
    // Longer lines are cut when they are loaded or received.
    static constexpr int MAX_LINE_LENGTH = 15;

    SignTileEntity();

    bool shouldSave() override;
    bool save(CompoundTag* tag) override;
    void load(CompoundTag* tag) override;
    // Takes the lines of received data; the sign stays where it is, whatever
    // position the data names.
    void onUpdatePacket(CompoundTag* tag) override;
    float getShadowRadius() override;
    // A sign attached where no standing sign is marks itself removed; the
    // chunk clears the mark again for a wall sign.
    void setLevelAndPos(Level* level, int x, int y, int z) override;

    bool isEditable() const { return editable; }
    void setEditable(bool value) { editable = value; }

    std::string lines[NUM_LINES];
    int selectedLine = -1;

private:
    void readLines(CompoundTag* tag);

    bool editable = true;
};
