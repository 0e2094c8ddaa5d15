/*
 * Holds the fixed table of pictures and finds them by name. The entries are static objects shared
 * by pointer, so callers compare and keep pointers without owning them. getAllMotivesAsList
 * gathers them for both the name lookup and random placement.
 */
#include "world/entity/decoration/Motive.h"

#include <utility>

Motive::Motive(std::string name, int width, int height, int u, int v, unsigned char selectable)
    : name(std::move(name)), width(width), height(height), u(u), v(v), selectable(selectable != 0) {}

// The numbers are width, height, left and top in sheet pixels.
const Motive Motive::Kebab("Kebab", 16, 16, 0, 0, 1);
const Motive Motive::Aztec("Aztec", 16, 16, 16, 0, 1);
const Motive Motive::Spire("Spire", 16, 16, 32, 0, 1);
const Motive Motive::Aztec2("Aztec2", 16, 16, 48, 0, 1);
const Motive Motive::Bomb("Bomb", 16, 16, 64, 0, 1);
const Motive Motive::Plant("Plant", 16, 16, 80, 0, 1);
const Motive Motive::Wasteland("Wasteland", 16, 16, 96, 0, 1);
const Motive Motive::Pool("Pool", 32, 16, 0, 32, 1);
const Motive Motive::Seaside("Seaside", 32, 16, 32, 32, 1);
const Motive Motive::Sea("Sea", 32, 16, 64, 32, 1);
const Motive Motive::Sunset("Sunset", 32, 16, 96, 32, 1);
const Motive Motive::Mossdale("Mossdale", 32, 16, 128, 32, 1);
const Motive Motive::Wanderer("Wanderer", 16, 32, 0, 64, 1);
const Motive Motive::Figure("Figure", 16, 32, 16, 64, 1);
const Motive Motive::Match("Match", 32, 32, 0, 128, 1);
const Motive Motive::Bust("Bust", 32, 32, 32, 128, 1);
const Motive Motive::Stage("Stage", 32, 32, 64, 128, 1);
const Motive Motive::Void("Void", 32, 32, 96, 128, 1);
const Motive Motive::SkullAndRoses("SkullAndRoses", 32, 32, 128, 128, 1);
const Motive Motive::Fighters("Fighters", 64, 32, 0, 96, 1);
const Motive Motive::Pointer("Pointer", 64, 64, 0, 192, 1);
const Motive Motive::Pigscene("Pigscene", 64, 64, 64, 192, 1);
const Motive Motive::BurningSkull("BurningSkull", 64, 64, 128, 192, 1);
// This picture is 48 pixels high from row 64, so the next one in the same column starts at 64 + 48
// = 112.
const Motive Motive::Skeleton("Skeleton", 64, 48, 192, 64, 1);
const Motive Motive::DonkeyKong("DonkeyKong", 64, 48, 192, 112, 1);
// The final 0 on these four keeps them out of random placement, though a lookup by name still
// finds them.
const Motive Motive::Earth("Earth", 32, 32, 0, 160, 0);
const Motive Motive::Wind("Wind", 32, 32, 32, 160, 0);
const Motive Motive::Fire("Fire", 32, 32, 64, 160, 0);
const Motive Motive::Water("Water", 32, 32, 96, 160, 0);

// This is just an address, fixed before any constructor runs, so it can be read early, but the
// picture it points to must be built before its fields are used.
Motive const* const Motive::DefaultImage = &Motive::Kebab;

// A new picture must be added here as well as defined above, or neither lookup nor placement will
// see it.
std::vector<Motive const*> Motive::getAllMotivesAsList() {
    return {&Kebab,    &Aztec,   &Spire,  &Aztec2,       &Bomb,     &Plant,   &Wasteland, &Pool,
            &Seaside,  &Sea,     &Sunset, &Mossdale,     &Wanderer, &Figure,  &Match,     &Bust,
            &Stage,    &Void,    &SkullAndRoses,         &Fighters, &Pointer, &Pigscene,
            &BurningSkull,       &Skeleton,              &DonkeyKong,         &Earth,
            &Wind,     &Fire,    &Water};
}

Motive const* Motive::getMotiveByName(std::string const& name) {
    for (Motive const* m : getAllMotivesAsList()) {
        if (m->name == name) return m;
    }
    return DefaultImage;
}
