/*
 * Activates a reactor core through use() and checks what that leaves behind: the return value, the
 * message sent to the user, the data value of the core and its tile entity. The fixture lays a
 * 3x3x3 structure around the core, and the table test lays it anew for each row before changing a
 * cell, a player's position or the height. The second test covers the game type, a core that
 * already carries data, the textures and an empty player list. The level holds plain pointers to
 * players that live on the stack, so the tests empty that list before the players go.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/support/BuiltWorld.h"
#include "world/tile/NetherReactor.h"
#include "world/tile/entity/NetherReactorTileEntity.h"

using namespace testworld;

namespace {

class NetherReactorTileTest : public BuiltWorldTest {
protected:
    // Builds the reactor structure around a core at (x, y, z).
    void build(int x, int y, int z) {
        // One string per layer from the bottom up, indexed as x * 3 + z. Index 4 of the middle
        // string is 'r'; there i, j and k are all 1, so the offsets cancel and the core lands
        // exactly on (x, y, z).
        const char* layers[3] = {"gcgcccgcg", "c.c.r.c.c", ".c.ccc.c."};
        for (int i = 0; i < 3; i++) {
            for (int j = 0; j < 3; j++) {
                for (int k = 0; k < 3; k++) {
                    // A dot leaves this null, and set() with null empties the cell, so the gaps of
                    // the pattern are cleared as well.
                    Tile* t = nullptr;
                    switch (layers[i][j * 3 + k]) {
                    case 'g': t = Tile::goldBlock; break;
                    case 'c': t = Tile::stoneBrick; break;
                    case 'r': t = Tile::netherReactor; break;
                    default: break;
                    }
                    set(x + j - 1, y + i - 1, z + k - 1, t);
                }
            }
        }
    }
    NetherReactor* core() { return static_cast<NetherReactor*>(Tile::netherReactor); }
};

} // namespace

TEST_F(NetherReactorTileTest, StartsWithTheRightStructure) {
    const int x = 20, y = 10, z = 20;
    struct Row {
        const char* name;
        int changeDx, changeDy, changeDz; // a cell of the structure to spoil
        Tile** spoilWith;
        int coreY;
        float otherDx, otherFootDy; // a second player relative to the core; NaN: none
        bool started;
        const char* message;
    } rows[] = {
        {"correct", 0, 0, 0, nullptr, y, 0, 0, true, "Active!"},
        {"a corner below is cobblestone", -1, -1, -1, &Tile::stoneBrick, y, 0, 0, false,
         "Not the correct pattern!"},
        {"an air cell holds stone", 0, 0, -1, &Tile::rock, y, 0, 0, false,
         "Not the correct pattern!"},
        {"a top corner holds gold", 1, 1, 1, &Tile::goldBlock, y, 0, 0, false,
         "Not the correct pattern!"},
        {"a player six tiles away", 0, 0, 0, nullptr, y, 5.5f, 0, false,
         "All players need to be close to the reactor."},
        {"a player at x + 5", 0, 0, 0, nullptr, y, 4.5f, 0, true, "Active!"},
        {"a player standing one above", 0, 0, 0, nullptr, y, 0, 1, true, "Active!"},
        {"a player standing two above", 0, 0, 0, nullptr, y, 0, 2, false,
         "All players need to be close to the reactor."},
        {"core at 101", 0, 0, 0, nullptr, 101, 0, 0, false,
         "The nether reactor needs to be built lower down."},
        {"core at 100", 0, 0, 0, nullptr, 100, 0, 0, true, "Active!"},
        {"core at 1", 0, 0, 0, nullptr, 1, 0, 0, false,
         "The nether reactor needs to be built higher up."},
        {"core at 2", 0, 0, 0, nullptr, 2, 0, 0, true, "Active!"},
    };
    for (const Row& r : rows) {
        // Runs again on top of gtest's own call, so that a cell spoiled for one row does not reach
        // the next.
        SetUp();
        build(x, r.coreY, z);
        if (r.spoilWith != nullptr) set(x + r.changeDx, r.coreY + r.changeDy, z + r.changeDz, *r.spoilWith);
        TestPlayer user;
        user.x = x + 0.5f;
        // A player's y is at eye height: the feet are at y - positionHeight, here coreY + 1.62 -
        // 1.62 = coreY, level with the core.
        user.y = r.coreY + 1.62f;
        user.positionHeight = 1.62f;
        user.z = z + 0.5f;
        TestPlayer other; // players are not copyable: they own their inventory
        other.x = user.x;
        other.y = user.y;
        other.positionHeight = user.positionHeight;
        other.z = user.z;
        // With x = 20 the user stands at 20.5, so 5.5 puts the other player at 26.0 (too far) and
        // 4.5 at 25.0 (still close).
        other.x += r.otherDx;
        other.y += r.otherFootDy;
        level->players = {&user, &other};

        EXPECT_EQ(core()->use(level.get(), x, r.coreY, z, &user), r.started) << r.name;
        // Has to be an ASSERT, since the next line reads messages[0].
        ASSERT_EQ(user.messages.size(), 1u) << r.name;
        EXPECT_EQ(user.messages[0], r.message) << r.name;
        EXPECT_EQ(level->getData(x, r.coreY, z), r.started ? 1 : 0) << r.name;
        EXPECT_TRUE(other.messages.empty());
        level->players.clear();
    }
}

TEST_F(NetherReactorTileTest, CreativeAndUsedCores) {
    const int x = 20, y = 10, z = 20;
    build(x, y, z);
    TestPlayer user;
    user.x = x;
    user.y = y + user.positionHeight; // feet on the core's layer
    user.z = z;
    level->players = {&user};

    level->getLevelData()->setGameType(1);
    EXPECT_FALSE(core()->use(level.get(), x, y, z, &user));
    EXPECT_TRUE(user.messages.empty()) << "creative: not even a message";

    level->getLevelData()->setGameType(0);
    // Data 2 is overwritten: a successful use() takes the core back to 1.
    level->setData(x, y, z, 2, 2);
    EXPECT_TRUE(core()->use(level.get(), x, y, z, &user)) << "the phase is not looked at";
    EXPECT_EQ(user.messages.back(), "Active!");
    EXPECT_EQ(level->getData(x, y, z), 1);
    TileEntity* te = level->getTileEntity(x, y, z);
    // Confirms the type before the static_cast below relies on it.
    ASSERT_TRUE(TileEntity::isType(te, 3));
    EXPECT_TRUE(static_cast<NetherReactorTileEntity*>(te)->isInitialized);
    level->players.clear();

    // Data 1 and 2 have their own frames; the other values tried, 3 and 15 included, fall back to
    // frame 0.
    struct Tex {
        int data, frame;
    } texs[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {15, 0}};
    for (const Tex& t : texs) {
        for (int face = 0; face < 6; face++) {
            EXPECT_TRUE(tiles.textures.is(core()->getTexture(face, t.data), "reactor_core_stage_x",
                                          t.frame))
                << t.data;
        }
    }
    EXPECT_TRUE(NetherReactor::allPlayersCloseToReactor(level.get(), x, y, z)) << "no players";
}
