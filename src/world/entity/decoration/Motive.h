#pragma once

#include <string>
#include <vector>

// One picture of the painting sheet: its name, size in sheet pixels (16 a
// tile), top-left pixel, and whether random placement may choose it.
class Motive {
public:
    Motive(std::string name, int width, int height, int u, int v, unsigned char selectable);

    // Every picture in table order.
    static std::vector<Motive const*> getAllMotivesAsList();
    // The picture with exactly that name, or the default picture.
    static Motive const* getMotiveByName(std::string const& name);

    const std::string name;
    const int width, height;
    const int u, v;
    const bool selectable;

    static const Motive Kebab, Aztec, Spire, Aztec2, Bomb, Plant, Wasteland, Pool, Seaside, Sea,
        Sunset, Mossdale, Wanderer, Figure, Match, Bust, Stage, Void, SkullAndRoses, Fighters,
        Pointer, Pigscene, BurningSkull, Skeleton, DonkeyKong, Earth, Wind, Fire, Water;
    static Motive const* const DefaultImage;
};
