/*
 * Checks what the separate kinds of particle add to the base: the texture cell they show, colour,
 * size, lifetime, light, collision and when they die. Texture checks draw a particle into the
 * tesselator, take the rectangle its texture coordinates cover and look that up in ProbeSheet, so
 * no image file or GL is needed. Range checks repeat seeded spawns and compare the extremes with
 * the kind's bounds. The last group follows a flame that is tied to a burning entity by id.
 * Spawning already runs one tick, which several expected values take into account.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "client/particle/BreakingItemParticle.h"
#include "client/particle/CritParticle2.h"
#include "client/particle/MobFlameParticle.h"
#include "client/particle/RedDustParticle.h"
#include "client/particle/SmokeParticle.h"
#include "client/particle/TerrainParticle.h"
#include "client/particle/support/ParticleWorld.h"
#include "world/item/Item.h"
#include "world/tile/Tile.h"

namespace particles {
namespace {

// A generated stand-in for particles.png: every texel names its own cell of
// the 16 x 16 grid, so a texture coordinate read from the Tesselator tells
// which cell a particle shows.
struct ProbeSheet {
    static constexpr int SIZE = 256;
    std::vector<unsigned char> rgba = std::vector<unsigned char>(SIZE * SIZE * 4);
    ProbeSheet() {
        for (int y = 0; y < SIZE; y++)
            for (int x = 0; x < SIZE; x++) {
                // Four bytes per texel, row by row.
                unsigned char* p = &rgba[(y * SIZE + x) * 4];
                // Red holds the column and green the row, both 0 to 15. Texel (20, 70) gets 1 and
                // 4, which cellAt turns into 4 * 16 + 1 = 65.
                p[0] = static_cast<unsigned char>(x / 16);
                p[1] = static_cast<unsigned char>(y / 16);
                p[2] = 0;
                p[3] = 255;
            }
    }
    // The cell of the texel under (u, v); -1 off the sheet.
    int cellAt(float u, float v) const {
        // Floor and not a plain cast, which would round a slightly negative coordinate up to texel
        // 0 and hide that it is off the sheet. A coordinate of exactly 1 gives 256 and counts as
        // off the sheet too.
        const int x = static_cast<int>(std::floor(u * SIZE)), y = static_cast<int>(std::floor(v * SIZE));
        if (x < 0 || y < 0 || x >= SIZE || y >= SIZE) return -1;
        const unsigned char* p = &rgba[(y * SIZE + x) * 4];
        return p[1] * 16 + p[0];
    }
};

struct UVRect {
    float u0, v0, u1, v1;
};

// Bounding rectangle of the texture coordinates, whatever order or mirroring the corners have. It
// starts inside out so the first vertex sets all four sides; an empty list would leave it that
// way.
UVRect rectOf(const std::vector<Vertex>& v) {
    UVRect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vertex& x : v) {
        r.u0 = std::min(r.u0, x.u), r.v0 = std::min(r.v0, x.v);
        r.u1 = std::max(r.u1, x.u), r.v1 = std::max(r.v1, x.v);
    }
    return r;
}

class ParticleKindsTest : public ParticleTest {
protected:
    // The one cell every texel just inside the rectangle's corners falls in,
    // or -2 when they disagree (the rectangle spans several cells).
    int cellShown(Particle& p, float a = 0.0f) {
        const std::vector<Vertex> v = drawn(p, a);
        // -3 stands for anything but a single quad, for example a particle that draws nothing.
        if (v.size() != 4) return -3;
        const UVRect r = rectOf(v);
        // A quarter of a texel. The right and bottom edges of a cell are the first texel of the
        // next one: u = 0.0625 is texel 16, already column 1. Stepping inside keeps the lookup in
        // the cell.
        const float e = 0.25f / ProbeSheet::SIZE;
        const int cell = probe.cellAt(r.u0 + e, r.v0 + e);
        for (float u : {r.u0 + e, r.u1 - e})
            for (float vv : {r.v0 + e, r.v1 - e})
                if (probe.cellAt(u, vv) != cell) return -2;
        return cell;
    }

    ProbeSheet probe;
};

TEST_F(ParticleKindsTest, EachKindShowsItsOwnCellOfTheParticleSheet) {
    struct Case {
        const char* name;
        int type;
        int cell;
    };
    // Cells count row by row, 16 to a row: 65 is row 4, column 1, and 80 is row 5, column 0.
    const Case cases[] = {{"bubble", 1, 32},  {"crit", 2, 65},  {"flame", 5, 48},
                          {"lava drop, one cell", 6, 49}, {"heart", 14, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Particle* p = spawn(c.type);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->atlasName, Particle::PARTICLE_ATLAS);
        EXPECT_EQ(cellShown(*p), c.cell);
        // Reads the vertices that cellShown has just drawn, so it has to follow that call. One
        // cell of 16 is 0.0625 wide.
        EXPECT_NEAR(rectOf(vertices()).u1 - rectOf(vertices()).u0, 0.0625f, 1e-4) << "one cell wide";
    }
}

// Smoke, explosion and red dust run through cells 7 … 0 as they age; the
// last live tick (age = lifetime) and a zero lifetime stay on cell 0.
TEST_F(ParticleKindsTest, AnimatedKindsStepThroughTheFirstRowAndStopAtItsEnd) {
    struct Case {
        const char* name;
        int age, lifetime, cell;
    };
    // The cell is 7 - age * 8 / lifetime: age 10 of 40 gives 7 - 2 = 5. At age 8 of 8 that would
    // be -1, and a lifetime of 0 would divide by zero; both must end on cell 0.
    const Case cases[] = {{"newborn", 0, 8, 7},        {"half way", 4, 8, 3},  {"last cell", 7, 8, 0},
                          {"last live tick", 8, 8, 0}, {"long life", 10, 40, 5}, {"no lifetime", 1, 0, 0}};
    for (int type : {3, 4, 8}) {
        Particle* p = spawn(type);
        ASSERT_NE(p, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " of type " + std::to_string(type));
            p->lifetime = c.lifetime;
            if (type == 3) {
                p->age = c.age; // smoke picks its frame as it is drawn
            } else {
                // The tick raises the age before it picks the frame, so starting one lower lands
                // on the age of the case. Calling the particle's own tick keeps the engine from
                // retiring it between cases.
                p->age = c.age - 1; // the others as they tick
                p->tick();
            }
            EXPECT_EQ(cellShown(*p), c.cell);
        }
    }
}

TEST_F(ParticleKindsTest, MobFlameWalksDownItsStripAndStopsAtTheLastFrame) {
    struct Case {
        const char* name;
        int age;
        float a;
        float v0;
    };
    // The strip has 32 frames, each 1 / 32 = 0.03125 high. The last starts at 31 / 32 and ends at
    // 1, so going one frame further would leave the texture.
    const Case cases[] = {{"first frame", 0, 0.0f, 0.0f},
                          {"between ticks", 12, 0.5f, 16 * 0.03125f},
                          {"last live tick, one past the strip", 25, 0.0f, 31 * 0.03125f}};
    Particle* p = spawn(13);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->atlasName, MobFlameParticle::FLAME_ATLAS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the age is enough, since this kind works out its frame when drawn, from the age
        // plus the partial tick.
        p->age = c.age;
        const UVRect r = rectOf(drawn(*p, c.a));
        EXPECT_FLOAT_EQ(r.u0, 0.0f);
        EXPECT_FLOAT_EQ(r.u1, 1.0f);
        EXPECT_FLOAT_EQ(r.v0, c.v0);
        EXPECT_FLOAT_EQ(r.v1, c.v0 + 0.03125f);
    }
}

TEST_F(ParticleKindsTest, TerrainFragmentShowsASliverOfTheTilesFace) {
    Particle* p = spawn(15, 8.5f, AIR_Y, 8.5f, Tile::rock->id);
    ASSERT_NE(p, nullptr);
    const TextureUVCoordinateSet face = Tile::rock->getTexture(2, 0);
    // The sliver starts at jitter / 4 of the face and is 1 / 64 of it wide. Jitter stays below 3,
    // so it ends before 0.75 + 1 / 64 of the face and cannot reach into the neighbouring texture.
    const UVRect r = rectOf(drawn(*p));
    EXPECT_GE(r.u0, face.u0);
    EXPECT_GE(r.v0, face.v0);
    EXPECT_LE(r.u1, face.u1);
    EXPECT_LE(r.v1, face.v1);
    EXPECT_NEAR(r.u1 - r.u0, (face.u1 - face.u0) / 64, 1e-6);
    EXPECT_NEAR(r.u0, face.u0 + p->uvJitterU / 4 * (face.u1 - face.u0), 1e-6);
    EXPECT_EQ(p->atlasName, Particle::TERRAIN_ATLAS);
    EXPECT_FLOAT_EQ(p->gravity, Tile::rock->particleGravity);
}

TEST_F(ParticleKindsTest, TerrainFragmentsTakeTheTileColourExceptGrass) {
    const int x = 8, y = 100, z = 8;
    struct Case {
        const char* name;
        Tile* tile;
    };
    const Case cases[] = {{"grass, untinted", Tile::grass}, {"leaves", Tile::leaves}, {"stone", Tile::rock}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Half a block is added so that the spawn point falls in the block whose coordinates
        // getColor is given below.
        auto* p = static_cast<TerrainParticle*>(spawn(15, x + 0.5f, y + 0.5f, z + 0.5f, c.tile->id));
        ASSERT_EQ(p->tile, c.tile);
        // Grass fragments stay white, so the biome colour is not expected there. The colour is
        // packed as 0xRRGGBB and each byte is divided by 255.
        const int colour = c.tile == Tile::grass ? 0xffffff : c.tile->getColor(level.get(), x, y, z);
        EXPECT_FLOAT_EQ(p->red, ((colour >> 16) & 255) / 255.0f);
        EXPECT_FLOAT_EQ(p->green, ((colour >> 8) & 255) / 255.0f);
        EXPECT_FLOAT_EQ(p->blue, (colour & 255) / 255.0f);
    }
}

// Ids the registries hold nothing for give a particle that shows nothing
// and leaves at the next engine tick, instead of reading a null entry.
TEST_F(ParticleKindsTest, EmptyRegistryEntriesMakeNoVisibleCrumb) {
    struct Case {
        const char* name;
        int type, data;
    };
    // Covers an empty slot inside each table, an id beyond its end and a negative one, as each
    // needs its own guard before the lookup.
    const Case cases[] = {{"tile 0", 15, 0},          {"unused tile id", 15, 254},  {"tile id past 255", 15, 300},
                          {"unused item id", 9, 511}, {"item id past the table", 9, 600}, {"negative item id", 10, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Particle* p = spawn(c.type, 8.5f, AIR_Y, 8.5f, c.data);
        // The spawn still returns an object, already flagged as removed, so callers need not
        // handle null for a bad id.
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->removed);
        EXPECT_TRUE(drawn(*p).empty());
    }
    engine->tick();
    EXPECT_EQ(engine->countParticles(), "0");
}

TEST_F(ParticleKindsTest, ItemCrumbShowsPartOfTheItemsIcon) {
    auto* p = static_cast<BreakingItemParticle*>(spawn(9, 8.5f, AIR_Y, 8.5f, Item::snowBall->id));
    ASSERT_EQ(p->item, Item::snowBall);
    const TextureUVCoordinateSet icon = *Item::snowBall->getIcon(0, 0, false);
    const std::vector<Vertex> v = drawn(*p);
    ASSERT_EQ(v.size(), 4u);
    // Vertex 1 has the low corner and vertex 3 the high one. The crumb starts at jitter / 4 of the
    // icon and runs to the icon's far edge, unlike a terrain fragment, which is a fixed sliver. A
    // jitter of 2 shows the second half.
    EXPECT_FLOAT_EQ(v[1].u, icon.u0 + p->uvJitterU / 4 * (icon.u1 - icon.u0));
    EXPECT_FLOAT_EQ(v[1].v, icon.v0 + p->uvJitterV / 4 * (icon.v1 - icon.v0));
    EXPECT_FLOAT_EQ(v[3].u, icon.u1);
    EXPECT_FLOAT_EQ(v[3].v, icon.v1);
    EXPECT_EQ(p->atlasName, Particle::ITEMS_ATLAS);
    // An item has no gravity value used here; the crumb takes that of the snow tile.
    EXPECT_FLOAT_EQ(p->gravity, Tile::snow->particleGravity);
}

// Kinds drawn at full brightness and kinds that pass through tiles.
TEST_F(ParticleKindsTest, GlowingKindsIgnoreTheLightAndFlamesPassThroughTiles) {
    struct Case {
        const char* name;
        int type;
        bool fullBright, collides;
    };
    const Case cases[] = {{"flame", 5, true, false}, {"lava", 6, true, true},  {"mob flame", 13, true, false},
                          {"smoke", 3, false, true}, {"heart", 14, false, true}, {"crit", 2, false, true}};
    // Inside the stone: the level light there is dark.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Particle* p = spawn(c.type, 8.5f, 30.5f, 8.5f);
        ASSERT_NE(p, nullptr);
        // Compares with exactly 1, the value a kind returns when it ignores the level's light.
        EXPECT_EQ(p->getBrightness(0) == 1.0f, c.fullBright);
        EXPECT_EQ(p->ignoresCollision, !c.collides);
    }
}

// Each kind's lifetime and size over many seeded spawns stay inside the
// bounds their rules give, and the draws spread across them.
TEST_F(ParticleKindsTest, KindsDrawLifetimeAndSizeFromTheirRanges) {
    struct Case {
        const char* name;
        int type, data;
        int lifeMin, lifeMax;
        float sizeMin, sizeMax;
    };
    // Where data is a scale it stretches both ranges: red dust goes from 8 to 40 ticks up to 16 to
    // 80 at scale 2, and its size from 0.75 to 1.5 up to 1.5 to 3.
    const Case cases[] = {
        {"smoke", 3, 0, 8, 40, 0.75f, 1.5f},          {"explosion", 4, 0, 18, 82, 1.0f, 7.0f},
        {"flame", 5, 0, 12, 44, 1.0f, 2.0f},          {"lava", 6, 0, 16, 80, 0.2f, 4.4f},
        {"red dust", 8, 0, 8, 40, 0.75f, 1.5f},       {"red dust at scale 2", 8, 2, 16, 80, 1.5f, 3.0f},
        {"heart", 14, 0, 4, 40, 1.5f, 3.0f},          {"crit at scale 2", 2, 2, 8, 20, 1.5f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start values outside any real result, so the first spawn replaces them.
        int lifeLow = 1 << 30, lifeHigh = 0;
        float sizeLow = 1e9f, sizeHigh = 0;
        for (int i = 0; i < 3000; i++) {
            Particle* p = spawn(c.type, 8.5f, AIR_Y, 8.5f, c.data);
            lifeLow = std::min(lifeLow, p->lifetime), lifeHigh = std::max(lifeHigh, p->lifetime);
            sizeLow = std::min(sizeLow, p->size), sizeHigh = std::max(sizeHigh, p->size);
        }
        // Keeps thousands of particles from piling up across the cases. Only numbers were kept
        // from the loop, so no pointer is used after this.
        engine->clear();
        EXPECT_GE(lifeLow, c.lifeMin);
        EXPECT_LE(lifeHigh, c.lifeMax);
        EXPECT_GE(sizeLow, c.sizeMin - 1e-5f);
        EXPECT_LT(sizeHigh, c.sizeMax + 1e-5f);
        // For smoke the shortest life seen must be at most 8 + 32 / 8 = 12. Together with the
        // spread checks this catches a kind that stays within bounds but hardly varies.
        EXPECT_LE(lifeLow, c.lifeMin + (c.lifeMax - c.lifeMin) / 8) << "short lives are common";
        EXPECT_GT(lifeHigh - lifeLow, (c.lifeMax - c.lifeMin) / 3) << "spread";
        EXPECT_GT(sizeHigh - sizeLow, (c.sizeMax - c.sizeMin) / 3) << "spread";
    }
}

TEST_F(ParticleKindsTest, SmokeScaleStretchesSizeAndLifetime) {
    seed(7);
    auto* plain = static_cast<SmokeParticle*>(spawn(3, 8.5f, AIR_Y, 8.5f, 0));
    const float plainSize = plain->baseSize;
    const int plainLife = plain->lifetime;
    // The same seed repeats the same draws, so the two smokes differ just by the scale.
    seed(7);
    // The scale is given in hundredths: 250 means 2.5.
    auto* big = static_cast<SmokeParticle*>(spawn(3, 8.5f, AIR_Y, 8.5f, 250));
    EXPECT_FLOAT_EQ(big->baseSize, plainSize * 2.5f);
    // Lifetimes are cut to whole ticks. The plain one loses up to one tick, which the scale turns
    // into as much as 2.5: 10.9 is stored as 10 and gives 25, while 10.9 * 2.5 is stored as 27.
    EXPECT_NEAR(big->lifetime, plainLife * 2.5f, 2.5f);
    for (int i = 0; i < 500; i++) {
        auto* s = static_cast<SmokeParticle*>(spawn(3));
        EXPECT_LE(s->red, 0.5f);
        EXPECT_TRUE(s->red == s->green && s->green == s->blue) << "grey";
    }
}

TEST_F(ParticleKindsTest, CritOfScaleZeroLivesFourToTenTicks) {
    int shortest = 1000, longest = 0;
    for (int i = 0; i < 2000; i++) {
        auto* p = static_cast<CritParticle2*>(spawn(2));
        shortest = std::min(shortest, p->lifetime);
        longest = std::max(longest, p->lifetime);
        EXPECT_GE(p->red, 0.6f);
        EXPECT_LE(p->red, 0.9f);
    }
    // The short end is common enough that 2000 spawns are expected to hit it exactly, while the
    // long end is checked as a range.
    EXPECT_EQ(shortest, 4);
    EXPECT_GE(longest, 9); // 10 needs a draw of exactly 0
    EXPECT_LE(longest, 10);
}

TEST_F(ParticleKindsTest, CritDriftsFromGreyTowardsRed) {
    auto* p = static_cast<CritParticle2*>(spawn(2));
    // With the tick of the spawn this makes four. Green and blue fade at different speeds, blue
    // faster, which gives the order checked below.
    for (int i = 0; i < 3; i++) p->tick();
    EXPECT_GT(p->red, p->green);
    EXPECT_GT(p->green, p->blue);
}

TEST_F(ParticleKindsTest, RedDustStaysPureRed) {
    struct Case {
        const char* name;
        float xa, ya, za;
        int data;
    };
    const Case cases[] = {{"still", 0, 0, 0, 0}, {"thrown", 1, 2, -3, 0}, {"scaled", 0, 1, 0, 3}, {"negative", 0, 0, 0, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes to the engine directly to pass a direction. The thrown and negative cases show that
        // neither direction nor scale leaks into green and blue.
        Particle* p = engine->instance(ParticleType(8), 8.5f, AIR_Y, 8.5f, c.xa, c.ya, c.za, c.data);
        EXPECT_EQ(p->green, 0.0f);
        EXPECT_EQ(p->blue, 0.0f);
        // The lowest product of the factors is 0.6 * 0.6 * 0.8 = 0.288.
        EXPECT_GT(p->red, 0.6f * 0.6f * 0.8f - 1e-6f);
        EXPECT_LE(p->red, 1.0f);
    }
}

TEST_F(ParticleKindsTest, BubbleDiesOnLeavingWater) {
    Particle* dry = spawn(1);
    EXPECT_TRUE(dry->removed) << "flagged by the tick inside its own spawn";
    // A column of water around the spawn point, tall enough that the bubble is still in it after
    // its ticks.
    for (int y = 96; y <= 104; y++) level->setTileNoUpdate(8, y, 8, Tile::water->id);
    Particle* wet = spawn(1);
    EXPECT_FALSE(wet->removed);
    engine->tick();
    // Both bubbles were in the list; the tick retires the dry one and keeps the wet one.
    EXPECT_EQ(engine->liveCount(Particle::PARTICLE_ATLAS), 1);
}

TEST_F(ParticleKindsTest, HeartFloatsStraightUpAtItsScale) {
    seed(3);
    Particle* plain = spawn(14);
    const float plainSize = plain->size;
    EXPECT_LT(std::fabs(plain->motionX), 0.01f);
    // The upward kick of 0.1 damped once by 0.86, with a small rest of the random motion as
    // tolerance.
    EXPECT_NEAR(plain->motionY, 0.1f * 0.86f, 0.002f); // after the spawn's own tick
    seed(3);
    Particle* big = spawn(14, 8.5f, AIR_Y, 8.5f, 4);
    // Dividing by 1.5 and multiplying by 3 doubles the plain size; the common seed makes the
    // underlying draw equal.
    EXPECT_FLOAT_EQ(big->size, plainSize / 1.5f * 3.0f);
}

// A burning entity whose flame sits on it; isOnFire is its own flag, as a
// client's mob reads it from the synchronised values.
class Burning : public Entity {
public:
    explicit Burning(Level* level) : Entity(level) {}
    bool isOnFire() override { return onFire; }
    // Separate from fireTicks, so a test can let the timer run low or put the fire out without
    // touching the other.
    bool onFire = true;
};

class MobFlameTest : public ParticleKindsTest {
protected:
    // Spawns the flame at the entity and then ties it. setEntity has to follow the spawn, which
    // knows nothing of the entity.
    MobFlameParticle* flameOn(Burning* e) {
        auto* p = static_cast<MobFlameParticle*>(spawn(13, e->x, e->y, e->z));
        p->setEntity(e);
        return p;
    }
    Burning* burning() {
        // The level owns the entity once it is added and frees it after removal, so the tests do
        // not delete it.
        auto* e = new Burning(level.get());
        e->setPos(8.5f, AIR_Y, 8.5f);
        e->fireTicks = 100;
        level->addEntity(e);
        return e;
    }
};

TEST_F(MobFlameTest, RidesAlongWithItsBurningEntity) {
    Burning* e = burning();
    MobFlameParticle* p = flameOn(e);
    ASSERT_EQ(p->entity, e->entityId);
    // The flame keeps its offset from the entity, so after one tick it has made the same jump of
    // 2.
    e->setPos(e->x + 2, e->y, e->z);
    p->tick();
    EXPECT_FLOAT_EQ(p->x, e->x + p->offsetX);
    EXPECT_FALSE(p->removed);
}

TEST_F(MobFlameTest, LetsGoOrDiesWhenTheFireOrEntityEnds) {
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas in the table convert to because they capture
        // nothing.
        void (*change)(Burning&);
        bool removed;
    };
    const Case cases[] = {
        {"fire nearly out: burns out in place", [](Burning& e) { e.fireTicks = 1; }, false},
        {"entity dead: burns out in place", [](Burning& e) { e.remove(); }, false},
        {"fire out on a living entity: gone at once", [](Burning& e) { e.onFire = false; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Burning* e = burning();
        MobFlameParticle* p = flameOn(e);
        c.change(*e);
        // Taken before the tick: letting go must leave the flame where it was, even in the tick
        // that notices the change.
        const float x = p->x;
        p->tick();
        EXPECT_EQ(p->entity, 0);
        EXPECT_EQ(p->removed, c.removed);
        // Moves the entity away after the flame has let go; a flame still tied would jump by 3.
        e->setPos(e->x + 3, e->y, e->z);
        p->tick();
        EXPECT_EQ(p->x, x) << "no longer follows";
    }
}

// The flame holds the entity's runtime id: once the level has freed the
// entity the flame finds nothing and burns out where it is.
TEST_F(MobFlameTest, OutlivesTheEntityTheLevelFreed) {
    Burning* e = burning();
    MobFlameParticle* p = flameOn(e);
    e->remove();
    // Removal merely flags the entity. The level's own ticks take it out and free it, and the
    // lookup by id then gives null, where a stored pointer would dangle.
    level->tickEntities();
    level->tickEntities();
    ASSERT_EQ(level->getEntity(p->entity), nullptr);
    p->tick();
    EXPECT_EQ(p->entity, 0);
    EXPECT_FALSE(p->removed);
    // More ticks than the flame lives, so it ends by age, as an untied flame should.
    for (int i = 0; i < 30; i++) p->tick();
    EXPECT_TRUE(p->removed);
}

} // namespace
} // namespace particles
