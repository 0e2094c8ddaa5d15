/*
 * Lays rails next to one another and reads back the data value, which encodes the shape each rail
 * has taken. Placing a rail through set() shapes it and may reshape its neighbours at once, so the
 * order of placement is part of each scenario; setRaw() is used where a given shape must stay as
 * written. Further tests cover lost support, client levels, junctions switched by a signal, and
 * the Rail helper that keeps a rail's list of partners. The last one registers a probe tile that
 * records which positions are notified when a rail is removed.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/support/BuiltWorld.h"
#include "world/tile/BaseRailTile.h"

using namespace testworld;

namespace {

constexpr int Y = 2; // the floor is at y 1

class RailTileTest : public BuiltWorldTest {};

struct Cell {
    // Offsets from the rail under test, so {1, 1, 0} is one east and one up.
    int dx, dy, dz;
    char kind; // 'r' rail, 'g' golden rail, 's' stone, '!' a powered signal source
};

} // namespace

TEST_F(RailTileTest, ShapeByNeighbourLayout) {
    // The rail under test goes last, at (10, Y, 10), after the cells around it.
    struct Row {
        const char* name;
        // Placed in the order listed, so a stone has to come before the rail that rests on it.
        std::vector<Cell> around;
        bool golden;
        // 0 runs north-south and 1 east-west; 2 to 5 rise to the east, west, north and south; 6 to
        // 9 are the curves south-east, south-west, north-west and north-east. With three or four
        // neighbours several curves fit, and a signal picks a different one: the T goes from 6 to
        // 7.
        int expected;
    } rows[] = {
        {"lone", {}, false, 0},
        {"east neighbour", {{1, 0, 0, 'r'}}, false, 1},
        {"north neighbour", {{0, 0, -1, 'r'}}, false, 0},
        {"raised east", {{1, 0, 0, 's'}, {1, 1, 0, 'r'}}, false, 2},
        {"raised west", {{-1, 0, 0, 's'}, {-1, 1, 0, 'r'}}, false, 3},
        {"raised north", {{0, 0, -1, 's'}, {0, 1, -1, 'r'}}, false, 4},
        {"raised south", {{0, 0, 1, 's'}, {0, 1, 1, 'r'}}, false, 5},
        {"raised both ways east-west: 3 wins",
         {{1, 0, 0, 's'}, {1, 1, 0, 'r'}, {-1, 0, 0, 's'}, {-1, 1, 0, 'r'}}, false, 3},
        {"raised both ways north-south: 5 wins",
         {{0, 0, -1, 's'}, {0, 1, -1, 'r'}, {0, 0, 1, 's'}, {0, 1, 1, 'r'}}, false, 5},
        {"south and east", {{0, 0, 1, 'r'}, {1, 0, 0, 'r'}}, false, 6},
        {"south and west", {{0, 0, 1, 'r'}, {-1, 0, 0, 'r'}}, false, 7},
        {"north and west", {{0, 0, -1, 'r'}, {-1, 0, 0, 'r'}}, false, 8},
        {"north and east", {{0, 0, -1, 'r'}, {1, 0, 0, 'r'}}, false, 9},
        {"T south east west", {{0, 0, 1, 'r'}, {1, 0, 0, 'r'}, {-1, 0, 0, 'r'}}, false, 6},
        {"T south east west, signal",
         {{0, 0, 1, 'r'}, {1, 0, 0, 'r'}, {-1, 0, 0, 'r'}, {0, 1, 0, '!'}}, false, 7},
        {"crossing", {{0, 0, 1, 'r'}, {0, 0, -1, 'r'}, {1, 0, 0, 'r'}, {-1, 0, 0, 'r'}}, false,
         6},
        {"crossing, signal",
         {{0, 0, 1, 'r'}, {0, 0, -1, 'r'}, {1, 0, 0, 'r'}, {-1, 0, 0, 'r'}, {0, 1, 0, '!'}},
         false, 8},
        {"golden: north and east make no curve", {{0, 0, -1, 'r'}, {1, 0, 0, 'r'}}, true, 1},
        {"golden: raised east", {{1, 0, 0, 's'}, {1, 1, 0, 'r'}}, true, 2},
        {"golden: raised west", {{-1, 0, 0, 's'}, {-1, 1, 0, 'r'}}, true, 3},
        {"golden lone", {}, true, 0},
    };
    for (const Row& row : rows) {
        // Gives the row a fresh world; rails left from the row before would join the new layout.
        SetUp();
        for (const Cell& c : row.around) {
            Tile* tile = c.kind == 'r'   ? Tile::rail
                         : c.kind == 'g' ? Tile::goldenRail
                         : c.kind == 's' ? Tile::rock
                                         : Tile::tiles[BuiltTiles::SIGNAL];
            set(10 + c.dx, Y + c.dy, 10 + c.dz, tile, c.kind == '!' ? 1 : 0);
        }
        set(10, Y, 10, row.golden ? Tile::goldenRail : Tile::rail);
        EXPECT_EQ(level->getData(10, Y, 10), row.expected) << row.name;
    }
}

TEST_F(RailTileTest, NeighboursAreReshapedToJoin) {
    set(10, Y, 10, Tile::rail);
    set(11, Y, 10, Tile::rail);
    // Laid alone, this rail had shape 0. Placing the second one rewrote it.
    EXPECT_EQ(level->getData(10, Y, 10), 1) << "the lone rail turns east-west";
    EXPECT_EQ(level->getData(11, Y, 10), 1);

    // A neighbour with one partner still takes a second: south of (10,10)
    // with east and west partners around makes a curve for the new rail.
    set(10, Y, 11, Tile::rail);
    EXPECT_EQ(level->getData(10, Y, 11), 0);
    // The rail went from 1 to 6 because its second end was still free; the new rail to the south
    // took it.
    EXPECT_EQ(level->getData(10, Y, 10), 6) << "east and south join in a curve";
}

TEST_F(RailTileTest, FullNeighbourIsLeftAlone) {
    set(9, Y, 10, Tile::rail);
    set(10, Y, 10, Tile::rail);
    set(11, Y, 10, Tile::rail);
    // The rest of the test depends on this rail already using both of its ends.
    ASSERT_EQ(level->getData(10, Y, 10), 1);
    set(10, Y, 11, Tile::rail);
    EXPECT_EQ(level->getData(10, Y, 10), 1) << "a rail with two partners keeps its shape";
    EXPECT_EQ(level->getData(10, Y, 11), 0) << "and is not counted as a neighbour";
}

TEST_F(RailTileTest, RunOfRailsKeepsEveryJoint) {
    // A straight run laid one by one: each middle rail keeps both partners.
    for (int x = 5; x <= 9; x++) set(x, Y, 10, Tile::rail);
    for (int x = 5; x <= 9; x++) EXPECT_EQ(level->getData(x, Y, 10), 1) << x;
    // A curve at the end still forms after the run is complete.
    set(9, Y, 11, Tile::rail);
    // The last rail of the run had only x 8 as a partner, so it could still take the one to the
    // south.
    EXPECT_EQ(level->getData(9, Y, 10), 7) << "west and south";
}

TEST_F(RailTileTest, SupportAndSlopes) {
    // A slope rising east, and a flat rail with the same neighbour below.
    set(11, Y, 10, Tile::rock);
    set(11, Y + 1, 10, Tile::rail);
    set(10, Y, 10, Tile::rail);
    // Without a real slope here, the removal below would not test the raised side.
    ASSERT_EQ(level->getData(10, Y, 10), 2);
    set(21, Y, 10, Tile::rock);
    set(20, Y, 10, Tile::rail);

    set(21, Y, 10, nullptr);
    EXPECT_EQ(level->getTile(20, Y, 10), Tile::rail->id) << "a flat rail needs only its floor";

    set(11, Y, 10, nullptr);
    EXPECT_EQ(level->getTile(10, Y, 10), 0) << "the slope lost its raised side";
    // The one removed stone carried both rails: it was the floor of this one and the raised side
    // of the slope.
    EXPECT_EQ(level->getTile(11, Y + 1, 10), 0) << "the raised rail lost its floor";
    EXPECT_EQ(drops(Tile::rail->id), 2);

    EXPECT_FALSE(Tile::rail->mayPlace(level.get(), 30, Y + 5, 30)) << "no floor";
    EXPECT_TRUE(Tile::rail->mayPlace(level.get(), 30, Y, 30));
}

TEST_F(RailTileTest, ClientLevelShapesNothing) {
    // Replaces the fixture's level with a client one. The same two rails placed in the fixture's
    // usual level would both end at 1.
    level = makeLevel(true);
    set(10, Y, 10, Tile::rail);
    set(11, Y, 10, Tile::rail);
    EXPECT_EQ(level->getData(10, Y, 10), 0);
    EXPECT_EQ(level->getData(11, Y, 10), 0);
    // Sends the notice to a cell with nothing beneath it, where a rail has no support; on a client
    // this must not create a drop.
    Tile::rail->neighborChanged(level.get(), 10, Y + 3, 10, 0, 0, 0, 0);
    EXPECT_EQ(dropEntities(), 0);
}

TEST_F(RailTileTest, ShapesBoxesAndTextures) {
    struct Row {
        int data;
        float height;
    } rows[] = {{0, 0.125f}, {1, 0.125f}, {2, 0.625f}, {5, 0.625f}, {6, 0.125f}, {9, 0.125f}};
    setRaw(10, Y, 10, Tile::rail);
    for (const Row& row : rows) {
        // Writes the shape directly, so that it is not worked out again from the neighbours.
        level->setDataNoUpdate(10, Y, 10, row.data);
        // The bounds are stored in the Tile object that all rails of this kind share, so maxY has
        // to be read before another position updates it.
        Tile::rail->updateShape(level.get(), 10, Y, 10);
        // Flat rails and curves are 2/16 high, slopes 10/16.
        EXPECT_FLOAT_EQ(Tile::rail->maxY, row.height) << row.data;
        // Null means that there is no collision box, so entities pass through the rail.
        EXPECT_EQ(Tile::rail->getAABB(level.get(), 10, Y, 10), nullptr);
    }
    // Goes past 9, the highest shape, to show that each possible value still yields a texture.
    for (int data = 0; data < 16; data++) {
        EXPECT_TRUE(tiles.textures.is(Tile::goldenRail->getTexture(1, data), "rail_golden_powered",
                                      0))
            << data;
        EXPECT_TRUE(tiles.textures.is(Tile::rail->getTexture(1, data),
                                      data > 5 ? "rail_normal_turned" : "rail_normal", 0))
            << data;
    }
    EXPECT_TRUE(BaseRailTile::isRail(Tile::rail->id));
    EXPECT_TRUE(BaseRailTile::isRail(Tile::goldenRail->id));
    EXPECT_FALSE(BaseRailTile::isRail(Tile::rock->id));
}

TEST_F(RailTileTest, APartnerIsRecordedOnce) {
    // A rail that already lists its partner keeps one entry when the partner
    // connects again, so it still has room for a second partner.
    set(10, Y, 10, Tile::rail);
    set(11, Y, 10, Tile::rail);
    BaseRailTile::Rail west(level.get(), 10, Y, 10);
    BaseRailTile::Rail east(level.get(), 11, Y, 10);
    // The east-west shape has two ends, but only x 11 holds a rail, so one connection is left.
    west.removeSoftConnections();
    ASSERT_EQ(west.connections.size(), 1u);
    west.connectTo(&east);
    // The repeat is the point of the test: a second entry for the same partner would fill the list
    // and shut out another rail.
    west.connectTo(&east);
    EXPECT_EQ(west.connections.size(), 1u);
    EXPECT_TRUE(west.canConnectTo(&east));
    // No rail has been laid at this position; the helper is built for the bare cell to ask whether
    // one could join.
    BaseRailTile::Rail south(level.get(), 10, Y, 11);
    EXPECT_TRUE(west.canConnectTo(&south)) << "one partner leaves room for another";
    // Counts the rails that are really there, so the empty cell to the south adds nothing.
    EXPECT_EQ(west.countPotentialConnections(), 1);
}

namespace {

// Counts the neighbour notices that reach each position.
class ProbeTile : public Tile {
public:
    explicit ProbeTile(int id) : Tile(id, Material::stone) {}
    void neighborChanged(Level*, int x, int y, int z, int, int, int, int) override {
        heard.push_back(pos(x, y, z));
    }
    // Keeps one entry per notice, repeats included, until a test clears it.
    std::vector<std::string> heard;
};

} // namespace

TEST_F(RailTileTest, JunctionSwitchesWhenASignalSourceChanges) {
    set(10, Y, 11, Tile::rail);
    set(11, Y, 10, Tile::rail);
    set(9, Y, 10, Tile::rail);
    set(10, Y, 10, Tile::rail);
    // South, east and west are all taken, so two curves are possible and a signal can choose
    // between them.
    ASSERT_EQ(level->getData(10, Y, 10), 6);
    Tile* signal = Tile::tiles[BuiltTiles::SIGNAL];
    set(10, Y + 1, 10, signal, 0);
    EXPECT_EQ(level->getData(10, Y, 10), 6) << "placing an unpowered source changes nothing";
    // Flag 3 notifies the neighbours, and that is how the rail below learns of the new power
    // state.
    level->setData(10, Y + 1, 10, 1, 3);
    EXPECT_EQ(level->getData(10, Y, 10), 7) << "powered: the other curve";
    level->setData(10, Y + 1, 10, 0, 3);
    EXPECT_EQ(level->getData(10, Y, 10), 6);

    // A plain tile's notice does not switch it.
    setRaw(10, Y + 1, 10, nullptr);
    set(20, Y, 20, Tile::rail);
    level->updateNeighborsAt(10, Y + 1, 10, Tile::rock->id);
    EXPECT_EQ(level->getData(10, Y, 10), 6);
}

TEST_F(RailTileTest, RemovalNotices) {
    ProbeTile probe(BuiltTiles::SIGNAL + 1);
    probe.init();
    struct Row {
        const char* name;
        Tile** rail;
        int data;
        // A slope also notifies the cells around the one above it, which reaches Y + 2. A golden
        // rail notifies around its own cell and the one below, which reaches (11, Y, 10) and Y -
        // 2. A plain flat rail does neither.
        std::vector<std::string> probes; // the probe cells that hear of the removal
    } rows[] = {
        {"flat rail", &Tile::rail, 0, {}},
        {"slope", &Tile::rail, 2, {pos(10, Y + 2, 10)}},
        {"golden rail", &Tile::goldenRail, 1, {pos(10, Y - 2, 10), pos(11, Y, 10)}},
    };
    for (const Row& r : rows) {
        SetUp();
        probe.heard.clear();
        // Probes above the cell above, below the cell below and beside.
        setRaw(10, Y + 2, 10, &probe);
        setRaw(10, Y - 2, 10, &probe);
        setRaw(11, Y, 10, &probe);
        setRaw(10, Y, 10, *r.rail);
        level->setDataNoUpdate(10, Y, 10, r.data);
        // Drops whatever was heard during the setup, so that only the removal counts.
        probe.heard.clear();
        // This call sends no notices of its own, as the flat rail row shows, so what the probes
        // hear comes from the rail's own removal code.
        level->setTileNoUpdate(10, Y, 10, 0);
        std::vector<std::string> heard = probe.heard;
        // The order of the notices is not part of the rule, so both lists are sorted. Repeats stay
        // in, so a position notified twice would still fail.
        std::sort(heard.begin(), heard.end());
        std::vector<std::string> expected = r.probes;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(heard, expected) << r.name;
    }
    // The probe is a local object, so its slot in the global table has to be cleared before it is
    // destroyed, or later tests would find a dangling pointer.
    Tile::tiles[probe.id] = nullptr;
}
