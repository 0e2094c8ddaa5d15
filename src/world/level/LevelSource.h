#pragma once

class Biome;
class Material;

// The read interface of a world: what tiles, renderers and path finding ask
// of a position. The level and regions implement it.
class LevelSource {
public:
    virtual ~LevelSource() = default;

    virtual int getTile(int x, int y, int z) = 0;
    virtual bool isEmptyTile(int x, int y, int z) = 0;
    virtual float getBrightness(int x, int y, int z) = 0;
    virtual int getData(int x, int y, int z) = 0;
    virtual const Material* getMaterial(int x, int y, int z) = 0;
    virtual bool isSolidRenderTile(int x, int y, int z) = 0;
    virtual bool isSolidBlockingTile(int x, int y, int z) = 0;
    virtual Biome* getBiome(int x, int z) = 0;
};
