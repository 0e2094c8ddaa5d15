#pragma once

#include <memory>
#include <vector>

#include "math/TilePos.h"
#include "world/tile/Tile.h"

// A thin floor tile that joins neighbouring rails into runs, slopes and
// curves. The data value is the shape (0..9):
//   0 north-south, 1 east-west, 2..5 slopes rising east, west, north, south,
//   6..9 curves east+south, west+south, west+north, east+north.
// Rails that use the data bit (golden rails) take no curves, and only
// data & 7 is their shape.
class BaseRailTile : public Tile {
public:
    // The connection state of the rail at one position, built for one
    // operation and thrown away afterwards.
    class Rail {
    public:
        Rail(Level* level, int x, int y, int z);

        void updateConnections(int data);
        std::shared_ptr<Rail> getRail(const TilePos& pos);
        void removeSoftConnections();
        bool connectsTo(const Rail* other) const;
        bool canConnectTo(const Rail* other) const;
        bool hasConnection(int x, int y, int z) const;
        bool hasRail(int x, int y, int z);
        int countPotentialConnections();
        bool hasNeighborRail(int x, int y, int z);
        void connectTo(const Rail* other);
        void place(bool hasSignal, bool force);

        TilePos pos() const { return TilePos(x, y, z); }

        Level* level;
        int x, y, z;
        bool usesDataBit;
        std::vector<TilePos> connections;

    private:
        int eastWestShape();
        int northSouthShape();
    };

    BaseRailTile(int id, bool usesDataBit);

    bool isCubeShaped() override;
    int getRenderShape() override;
    void updateShape(LevelSource* source, int x, int y, int z) override;
    AABB* getAABB(Level* level, int x, int y, int z) override;
    bool isSolidRender() override;
    bool mayPlace(Level* level, int x, int y, int z) override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;
    void onPlace(Level* level, int x, int y, int z) override;
    void onRemove(Level* level, int x, int y, int z) override;
    int getResourceCount(Random* random) override;
    HitResult clip(Level* level, int x, int y, int z, const Vec3& from, const Vec3& to) override;
    int getRenderLayer() override;
    float getThickness() override;
    virtual void updateState(Level* level, int x, int y, int z, int data, int shape,
                             int changedId);

    bool blocksLight() const { return false; }
    bool isUsesDataBit() const { return usesDataBit; }
    void updateDir(Level* level, int x, int y, int z, bool force);

    static bool isRail(int id);
    static bool isRail(Level* level, int x, int y, int z);

protected:
    // The shape a data value stands for.
    int shapeOf(int data) const { return usesDataBit ? (data & 7) : data; }

    bool usesDataBit;
};
