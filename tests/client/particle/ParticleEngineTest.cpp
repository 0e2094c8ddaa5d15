/*
 * Tests the engine that creates, files, ticks, recycles and tesselates particles. A spawn goes
 * into the live list of its atlas; a tick moves the dead from there to a pool for their type, and
 * the next spawn of that type takes from the pool before anything new is made. Several tests set
 * lifetime to 0 to force a particle out at the next engine tick. Spawning already runs one
 * particle tick, so the spawn point is read from prevX, prevY and prevZ and not from x, y and z.
 */
#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "client/particle/MobFlameParticle.h"
#include "client/particle/TerrainParticle.h"
#include "client/particle/support/ParticleWorld.h"
#include "world/item/Item.h"
#include "world/tile/Tile.h"

namespace particles {
namespace {

// Adds one stone tile to the fixture's level as the target for destroy and crack.
class ParticleEngineTest : public ParticleTest {
protected:
    // A stone tile in open air, so fragments fly free.
    static constexpr int TX = 8, TY = 100, TZ = 8;
    void SetUp() override {
        // Must come first, because it provides the level that the next line writes to.
        ParticleTest::SetUp();
        level->setTileNoUpdate(TX, TY, TZ, Tile::rock->id);
    }
};

TEST_F(ParticleEngineTest, TypesWithoutAKindMakeNothing) {
    // Gaps between the known types as well as values at both ends, -1 and 16, which must not be
    // used as an index into the pools.
    for (int type : {0, 7, 11, 12, 16, -1}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(engine->instance(ParticleType(type), 8.5f, AIR_Y, 8.5f, 0, 0, 0, 0), nullptr);
        EXPECT_EQ(engine->create(ParticleType(type)), nullptr);
    }
    EXPECT_EQ(engine->countParticles(), "0");
    EXPECT_EQ(engine->liveCount(Particle::PARTICLE_ATLAS), 0);
}

TEST_F(ParticleEngineTest, ParticlesAreFiledUnderTheirAtlas) {
    struct Case {
        const char* name;
        int type;
        const std::string* atlas;
    };
    const Case cases[] = {{"bubble", 1, &Particle::PARTICLE_ATLAS},  {"crit", 2, &Particle::PARTICLE_ATLAS},
                          {"smoke", 3, &Particle::PARTICLE_ATLAS},   {"explode", 4, &Particle::PARTICLE_ATLAS},
                          {"flame", 5, &Particle::PARTICLE_ATLAS},   {"lava", 6, &Particle::PARTICLE_ATLAS},
                          {"red dust", 8, &Particle::PARTICLE_ATLAS}, {"item", 9, &Particle::ITEMS_ATLAS},
                          {"snowball", 10, &Particle::ITEMS_ATLAS},  {"mob flame", 13, &MobFlameParticle::FLAME_ATLAS},
                          {"heart", 14, &Particle::PARTICLE_ATLAS},  {"terrain", 15, &Particle::TERRAIN_ATLAS}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument means different things by kind: a tile id for terrain, an item id for
        // the item crumbs. An id of the wrong sort could give a particle that is removed at birth.
        Particle* p = engine->instance(ParticleType(c.type), 8.5f, AIR_Y, 8.5f, 0, 0, 0, c.type == 15 ? Tile::rock->id : Item::snowBall->id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->particleType, c.type);
        // Lava may already have popped a smoke puff behind itself.
        const std::vector<Particle*> list = engine->liveList(*c.atlas);
        // Counts this one pointer and not the list's length, because particles of earlier cases
        // stay in the list.
        EXPECT_EQ(std::count(list.begin(), list.end(), p), 1);
    }
}

// The pools are last in, first out, and a reused particle keeps what its
// kind fixed at construction but nothing of its last life.
TEST_F(ParticleEngineTest, RetiredParticleIsTheNextOneHandedOut) {
    Particle* first = spawn(5);
    Particle* second = spawn(5);
    // Both die in the same tick and are pooled in list order, first and then second, which puts
    // second on top.
    first->lifetime = 0;
    second->lifetime = 0;
    engine->tick();
    EXPECT_EQ(engine->pooledCount(ParticleType(5)), 2);
    EXPECT_EQ(engine->countParticles(), "0");
    // The pooled object stays allocated, so the test can still write to it. These values must be
    // overwritten by the next spawn.
    first->red = 0.1f;
    first->size = 50;
    // A copy, taken before the reuse, to compare with what the object holds afterwards.
    const TextureUVCoordinateSet uv = second->uv;
    Particle* again = spawn(5);
    EXPECT_EQ(again, second) << "the last one pooled";
    EXPECT_EQ(spawn(5), first);
    EXPECT_EQ(engine->pooledCount(ParticleType(5)), 0);
    EXPECT_EQ(first->red, 1.0f);
    EXPECT_LE(first->size, 2.0f);
    EXPECT_GT(first->lifetime, 0);
    EXPECT_TRUE(first->ignoresCollision) << "the flame's own flag survives reuse";
    EXPECT_EQ(again->uv.u0, uv.u0);
    EXPECT_EQ(again->uv.v1, uv.v1);
}

// A steady stream keeps cycling the same objects once the pools are warm.
TEST_F(ParticleEngineTest, SteadyStreamReusesTheSameObjects) {
    std::set<Particle*> seen;
    for (int i = 0; i < 50; i++) seen.insert(spawn(3));
    for (int round = 0; round < 20; round++) {
        // Retires the whole list at once, so the 50 spawns that follow find exactly 50 smokes
        // pooled and need no new object.
        for (Particle* p : engine->liveList(Particle::PARTICLE_ATLAS)) p->lifetime = 0;
        engine->tick();
        for (int i = 0; i < 50; i++) EXPECT_TRUE(seen.count(spawn(3)) == 1);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST_F(ParticleEngineTest, TickDropsTheDeadAndKeepsTheOrderOfTheRest) {
    std::vector<Particle*> made;
    for (int i = 0; i < 6; i++) made.push_back(spawn(5));
    // The dead include the front of the list and two neighbours, 2 and 3. Removing while walking
    // forward tends to skip the element after a removed one, which this pattern would reveal.
    for (int i : {0, 2, 3}) made[i]->lifetime = 0;
    for (int i : {1, 4, 5}) made[i]->lifetime = 100;
    engine->tick();
    EXPECT_EQ(engine->liveList(Particle::PARTICLE_ATLAS), (std::vector<Particle*>{made[1], made[4], made[5]}));
    EXPECT_EQ(engine->pooledCount(ParticleType(5)), 3);
}

// Lava pops smoke through the level while the engine walks its list; the
// smoke joins the same list and nothing is lost or visited twice.
TEST_F(ParticleEngineTest, ParticlesSpawnedDuringTheTickJoinTheList) {
    // Lava at this point has an age of 1 and reaches 6 after the five ticks, below the shortest
    // lava life of 16 that the kinds test expects, so the count of 40 must hold.
    for (int i = 0; i < 40; i++) spawn(6);
    for (int i = 0; i < 5; i++) engine->tick();
    int lava = 0, smoke = 0;
    for (Particle* p : engine->liveList(Particle::PARTICLE_ATLAS)) {
        lava += p->particleType == 6;
        smoke += p->particleType == 3;
        EXPECT_FALSE(p->removed);
    }
    EXPECT_EQ(lava, 40) << "young lava lives on";
    EXPECT_GT(smoke, 40);
}

TEST_F(ParticleEngineTest, DestroyBurstsEighteenFragmentsFromTheUpperTwoLayers) {
    level->setTileAndDataNoUpdate(TX, TY, TZ, Tile::rock->id, 0);
    // The tile is cut into 3 x 3 x 3 cells and the upper two layers give 3 * 3 * 2 = 18 fragments.
    engine->destroy(TX, TY, TZ);
    const std::vector<Particle*> bits = engine->liveList(Particle::TERRAIN_ATLAS);
    ASSERT_EQ(bits.size(), 18u);
    EXPECT_EQ(engine->pooledCount(ParticleType(15)), 0) << "all new with an empty pool";
    std::set<std::tuple<int, int, int>> cells;
    float meanX = 0, meanZ = 0;
    for (Particle* p : bits) {
        EXPECT_EQ(static_cast<TerrainParticle*>(p)->tile, Tile::rock);
        // Spawn points (where the spawn's tick started) on the thirds' centres.
        const int i = static_cast<int>((p->prevX - TX) * 3), k = static_cast<int>((p->prevY - TY) * 3),
                  j = static_cast<int>((p->prevZ - TZ) * 3);
        EXPECT_NEAR(p->prevX, TX + (i + 0.5f) / 3, 1e-4);
        EXPECT_NEAR(p->prevY, TY + (k + 0.5f) / 3, 1e-4);
        // A set, so two fragments in one cell would leave fewer than 18 entries.
        cells.insert({i, k, j});
        meanX += p->motionX / 18;
        meanZ += p->motionZ / 18;
    }
    EXPECT_EQ(cells.size(), 18u) << "one fragment per cell";
    for (const auto& [i, k, j] : cells) {
        EXPECT_GE(k, 1) << "the bottom layer gets none";
        EXPECT_LE(k, 2);
        EXPECT_TRUE(i >= 0 && i <= 2 && j >= 0 && j <= 2);
    }
    // The motions point out of the centre, so the sideways ones cancel.
    EXPECT_NEAR(meanX, 0.0f, 0.05f);
    EXPECT_NEAR(meanZ, 0.0f, 0.05f);
}

TEST_F(ParticleEngineTest, DestroyAndCrackOfAirMakeNothing) {
    // The position above the stone is air.
    engine->destroy(TX, TY + 1, TZ);
    engine->crack(TX, TY + 1, TZ, 1);
    EXPECT_EQ(engine->countParticles(), "0");
}

TEST_F(ParticleEngineTest, CrackPutsTheCrumbJustOutsideTheStruckFace) {
    struct Case {
        const char* name;
        int face;
        int axis;      // 0 x, 1 y, 2 z
        float outside; // expected coordinate on that axis
    };
    const Case cases[] = {{"down", 0, 1, TY - 0.1f},  {"up", 1, 1, TY + 1.1f},   {"north", 2, 2, TZ - 0.1f},
                          {"south", 3, 2, TZ + 1.1f}, {"west", 4, 0, TX - 0.1f}, {"east", 5, 0, TX + 1.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->crack(TX, TY, TZ, c.face);
        // Crumbs of earlier cases are still in the list; the newest is at the back.
        Particle* p = engine->liveList(Particle::TERRAIN_ATLAS).back();
        const float at[3] = {p->prevX, p->prevY, p->prevZ};
        const int base[3] = {TX, TY, TZ};
        EXPECT_NEAR(at[c.axis], c.outside, 1e-4);
        for (int axis = 0; axis < 3; axis++) {
            if (axis == c.axis) continue;
            // Along the face the crumb keeps 0.1 away from the tile's edges, so x lies between 8.1
            // and 8.9 when the top is struck.
            EXPECT_GE(at[axis], base[axis] + 0.1f - 1e-4);
            EXPECT_LE(at[axis], base[axis] + 0.9f + 1e-4);
        }
        EXPECT_FLOAT_EQ(p->boxWidth, 0.2f * 0.6f) << "scaled";
        // The fastest spawn is 0.18 and crack cuts it to a fifth, 0.036. The motion on y is left
        // out because it carries the upward kick.
        EXPECT_LT(std::fabs(p->motionX), 0.18f * 0.2f + 1e-4) << "slowed";
    }
}

TEST_F(ParticleEngineTest, CrackFollowsTheTilesShape) {
    level->setTileAndDataNoUpdate(TX, TY, TZ, Tile::stoneSlabHalf->id, 0);
    engine->crack(TX, TY, TZ, 1);
    Particle* p = engine->liveList(Particle::TERRAIN_ATLAS).back();
    // Measured from the top of the tile's own shape: a maxY of 0.5 gives 100.6, where a full block
    // gives 101.1.
    EXPECT_NEAR(p->prevY, TY + Tile::stoneSlabHalf->maxY + 0.1f, 1e-4);
}

TEST_F(ParticleEngineTest, ClearEmptiesListsAndPools) {
    for (int i = 0; i < 5; i++) spawn(5);
    engine->destroy(TX, TY, TZ);
    // Puts one smoke in a pool, so that clear() has both live lists and a pool to empty.
    spawn(3)->lifetime = 0;
    engine->tick();
    ASSERT_GT(engine->pooledCount(ParticleType(3)), 0);
    engine->clear();
    EXPECT_EQ(engine->countParticles(), "0");
    for (int type = 0; type < ParticleEngine::TYPE_COUNT; type++) EXPECT_EQ(engine->pooledCount(ParticleType(type)), 0);
    // Ticking right after clear() must cope with empty lists.
    engine->tick();
    engine->setLevel(nullptr);
    engine->destroy(TX, TY, TZ);
    EXPECT_EQ(engine->countParticles(), "0") << "no level, nothing to break";
}

// The GL-free half of drawing: the camera statics and one quad per live
// particle of the atlas, in list order.
TEST_F(ParticleEngineTest, TesselatesEveryLiveParticleOfAnAtlas) {
    Player camera;
    camera.level = level.get();
    camera.setPos(8.5f, AIR_Y, 2.0f);
    // The previous y is one lower, so half way through the tick the camera is at AIR_Y - 0.5.
    camera.prevX = 8.5f, camera.prevY = AIR_Y - 1, camera.prevZ = 2.0f;
    // A yaw of 90 degrees has cosine 0 and sine 1, which are the values expected of xa and za; a
    // level pitch leaves ya at 1.
    camera.yaw = 90, camera.pitch = 0;
    for (int i = 0; i < 7; i++) spawn(5);
    engine->destroy(TX, TY, TZ);
    const ParticleEngine::CameraAxes axes = ParticleEngine::setCamera(&camera, 0.5f);
    EXPECT_FLOAT_EQ(Particle::yOff, AIR_Y - 0.5f);
    EXPECT_NEAR(axes.xa, 0.0f, 1e-4);
    EXPECT_NEAR(axes.za, 1.0f, 1e-4);
    EXPECT_NEAR(axes.ya, 1.0f, 1e-4);
    Tesselator& t = Tesselator::instance;
    // The tesselator is shared, so a batch left open by earlier drawing is dropped before a new
    // one begins.
    t.cancel();
    t.begin(0);
    engine->tesselate(Particle::PARTICLE_ATLAS, t, 0.5f, axes);
    EXPECT_EQ(t.getVertexCount(), 7 * 4);
    engine->tesselate(Particle::TERRAIN_ATLAS, t, 0.5f, axes);
    // The count runs on from the first atlas: 7 flames and 18 fragments make 25 quads, so 100
    // vertices.
    EXPECT_EQ(t.getVertexCount(), 25 * 4);
    const Tesselator::Batch batch = t.finishBatch();
    EXPECT_EQ(batch.indexCount, 25u * 6) << "quads as two triangles";
    Particle::playerViewDir = Vec3(0, 0, 0);
    Particle::xOff = Particle::yOff = Particle::zOff = 0;
}

} // namespace
} // namespace particles
