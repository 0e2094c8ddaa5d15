#pragma once

class Biome;
class Level;

// Gives every column its climate and biome from the level's seed.
class BiomeSource {
public:
    explicit BiomeSource(Level* level);
    virtual ~BiomeSource();

    // Null until the biome table is built.
    virtual Biome* getBiome(int x, int z);

protected:
    Level* level;
};
