/*
 * Builds the biomes and answers which one suits a climate. initBiomes() creates the objects, then
 * recalc() runs the rule in _getBiome() once for each cell of a 64 by 64 grid, and getBiome()
 * afterwards only reads that grid. The static pointers own the biomes while the grid merely
 * borrows them, so both are cleared together by teardownBiomes(). A lookup before initBiomes() or
 * after teardown gives null.
 */
#include "world/level/biome/Biome.h"

#include <algorithm>

#include "world/entity/MobCategory.h"
#include "world/level/biome/FlatBiome.h"
#include "world/level/biome/ForestBiome.h"
#include "world/level/biome/RainforestBiome.h"
#include "world/level/biome/SwampBiome.h"
#include "world/level/biome/TaigaBiome.h"
#include "world/tile/Tile.h"

Biome* Biome::rainForest = nullptr;
Biome* Biome::swampland = nullptr;
Biome* Biome::seasonalForest = nullptr;
Biome* Biome::forest = nullptr;
Biome* Biome::savanna = nullptr;
Biome* Biome::shrubland = nullptr;
Biome* Biome::taiga = nullptr;
Biome* Biome::desert = nullptr;
Biome* Biome::plains = nullptr;
Biome* Biome::iceDesert = nullptr;
Biome* Biome::tundra = nullptr;
Biome* Biome::map[64 * 64] = {};
int Biome::defaultTotalFriendlyWeight = 0;
int Biome::defaultTotalEnemyWeight = 0;
const Biome::MobList Biome::_emptyMobList;

namespace {

// Mob type ids of the spawn lists.
enum : int { CHICKEN = 10, COW = 11, PIG = 12, SHEEP = 13 };
enum : int { ZOMBIE = 32, CREEPER = 33, SKELETON = 34, SPIDER = 35 };

// The fallback id serves while the tile object does not exist yet, so biomes can be built before
// the tiles.
unsigned char idOf(const Tile* tile, int fallback) {
    return (unsigned char)(tile != nullptr ? tile->id : fallback);
}

int totalWeight(const Biome::MobList& list) {
    int sum = 0;
    for (const Biome::MobSpawnerData& d : list) sum += d.randomWeight;
    return sum;
}

} // namespace

// Each biome starts with the full default lists, and subclasses or clearMobs() trim them
// afterwards. The static totals are rewritten with the same sums by every construction: 8 + 12 + 6
// + 4 = 30 for monsters and 12 + 10 + 10 + 8 = 40 for creatures. They describe the defaults, not a
// list that was changed later.
Biome::Biome() : topMaterial(idOf(Tile::grass, 2)), material(idOf(Tile::dirt, 3)) {
    creatureList = {{12, SHEEP, 2, 3}, {10, PIG, 1, 3}, {10, CHICKEN, 2, 4}, {8, COW, 2, 3}};
    monsterList = {{8, SPIDER, 2, 3}, {12, ZOMBIE, 2, 4}, {6, SKELETON, 1, 3}, {4, CREEPER, 1, 1}};
    defaultTotalEnemyWeight = totalWeight(monsterList);
    defaultTotalFriendlyWeight = totalWeight(creatureList);
}

Biome::~Biome() = default;

// Warmer climates shift the hue down and raise the saturation. A temperature of 1.2 gives t = 0.4,
// so hue 0.602 and saturation 0.54; beyond 3 either way the colour stops changing.
Color4 Biome::getSkyColor(float temp) {
    const float t = std::clamp(temp / 3.0f, -1.0f, 1.0f);
    Color4 c;
    c.fromHSB((float)(0.62222 - t * 0.05), 0.5f + (float)(t * 0.1), 1.0f);
    return c;
}

// Categories are told apart by address, so a copy of MobCategory::monster would get the empty
// list. The reference points into this biome and shows later changes to its lists.
const Biome::MobList& Biome::getMobs(const MobCategory& category) {
    if (&category == &MobCategory::monster) return monsterList;
    if (&category == &MobCategory::creature) return creatureList;
    if (&category == &MobCategory::waterCreature) return waterCreatureList;
    return _emptyMobList;
}

Biome* Biome::setColor(int rgb) {
    color = rgb;
    return this;
}

Biome* Biome::setLeafColor(int rgb) {
    leafColor = rgb;
    return this;
}

Biome* Biome::setName(const std::string& text) {
    name = text;
    return this;
}

Biome* Biome::setTemperatureAndDownfall(float t, float d) {
    temperature = t;
    downfall = d;
    return this;
}

Biome* Biome::clearMobs(bool creatures, bool waterCreatures, bool monsters) {
    if (creatures) creatureList.clear();
    if (waterCreatures) waterCreatureList.clear();
    if (monsters) monsterList.clear();
    return this;
}

// Tearing down first lets this run again without leaking the old table, but any Biome pointer kept
// from before then dangles.
void Biome::initBiomes() {
    teardownBiomes();
    rainForest = (new RainforestBiome())
                     ->setColor(0x537B09)
                     ->setName("Rainforest")
                     ->setLeafColor(0x537B09)
                     ->setTemperatureAndDownfall(1.2f, 0.9f);
    swampland = (new SwampBiome())
                    ->setColor(0x07F9B2)
                    ->setName("Swampland")
                    ->setLeafColor(0x8BAF48)
                    ->setTemperatureAndDownfall(0.8f, 0.9f);
    // Without further setters this biome keeps the default leaf colour and a temperature and
    // downfall of 0.5.
    seasonalForest = (new Biome())->setColor(0x056621)->setName("Seasonal Forest");
    forest = (new ForestBiome())
                 ->setColor(0x056621)
                 ->setName("Forest")
                 ->setLeafColor(0x4EBA31)
                 ->setTemperatureAndDownfall(0.7f, 0.8f);
    savanna = (new FlatBiome())
                  ->setColor(0xD9E023)
                  ->setName("Savanna")
                  ->setTemperatureAndDownfall(0.8f, 0.4f);
    shrubland = (new Biome())->setColor(0xA1AD20)->setName("Shrubland");
    taiga = (new TaigaBiome())
                ->setColor(0x0B6659)
                ->setName("Taiga")
                ->setLeafColor(0x04EBA3)
                ->setTemperatureAndDownfall(0.05f, 0.8f);
    desert = (new FlatBiome())
                 ->setColor(0xFA9418)
                 ->setName("Desert")
                 ->clearMobs(true, true, false)
                 ->setTemperatureAndDownfall(2.0f, 0.0f);
    plains = (new FlatBiome())
                 ->setColor(0x8DB360)
                 ->setName("Plains")
                 ->setTemperatureAndDownfall(0.8f, 0.4f);
    iceDesert = (new FlatBiome())
                    ->setColor(0xFFFFFF)
                    ->setName("Ice Desert")
                    ->clearMobs(true, false, false)
                    ->setSnowCovered()
                    ->setLeafColor(0xC4D339)
                    ->setTemperatureAndDownfall(0.0f, 0.5f);
    tundra = (new Biome())
                 ->setColor(0x163933)
                 ->setName("Tundra")
                 ->setSnowCovered()
                 ->setLeafColor(0xC4D339)
                 ->setTemperatureAndDownfall(0.05f, 0.8f);
    recalc();
}

// Temperature runs along a row and downfall picks the row; dividing by 63 makes the last cell
// stand for exactly 1.0. The cells copy the current static pointers, so this must run again
// whenever those change.
void Biome::recalc() {
    for (int i = 0; i < 64; i++) {
        for (int j = 0; j < 64; j++) map[j * 64 + i] = _getBiome(i / 63.0f, j / 63.0f);
    }
    const unsigned char sand = idOf(Tile::sand, 12);
    for (Biome* b : {desert, iceDesert}) {
        // Lets the grid be refilled while no biomes exist; it then holds nulls.
        if (b == nullptr) continue;
        b->topMaterial = sand;
        b->material = sand;
    }
}

void Biome::teardownBiomes() {
    for (Biome** b : {&rainForest, &swampland, &seasonalForest, &forest, &savanna, &shrubland,
                      &taiga, &desert, &plains, &iceDesert, &tundra}) {
        delete *b;
        *b = nullptr;
    }
    // The grid holds the same pointers that were just deleted.
    std::fill(std::begin(map), std::end(map), nullptr);
}

// Truncation picks the cell at or below the climate, so results near a threshold can differ from
// _getBiome(). For (0.5, 1.0) the column is 31, built from 31 / 63 = 0.492, and the grid says
// taiga where the rule itself would say forest.
Biome* Biome::getBiome(float temperature, float downfall) {
    const int t = std::clamp((int)(temperature * 63.0f), 0, 63);
    const int d = std::clamp((int)(downfall * 63.0f), 0, 63);
    return map[d * 64 + t];
}

// The tests run in order, each relying on those above having failed. Downfall counts only in
// proportion to temperature: (0.8, 0.9) gives 0.72, which is too warm for swampland and too wet
// for shrubland, hence forest.
Biome* Biome::_getBiome(float t, float d) {
    const float dd = t * d;
    // Widened so that the comparisons with double constants are exact: 0.7f is slightly below 0.7
    // and passes td < 0.7, which it would not against 0.7f.
    const double td = t, ddd = dd;
    if (td < 0.1) return tundra;
    if (ddd < 0.2) {
        if (t < 0.5f) return tundra;
        return td < 0.95 ? savanna : desert;
    }
    if (dd > 0.5f && td < 0.7) return swampland;
    if (t < 0.5f) return taiga;
    if (td < 0.97) return ddd < 0.35 ? shrubland : forest;
    if (ddd < 0.45) return plains;
    return ddd < 0.9 ? seasonalForest : rainForest;
}
