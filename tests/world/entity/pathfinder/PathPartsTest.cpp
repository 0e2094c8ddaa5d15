/*
 * Tests the building blocks of a path search one at a time, with no level to walk through. A
 * NodePool hands out one Node for each position, a BinaryHeap orders nodes by totalCost and writes
 * each node's slot into its heapIndex, a CellMemo remembers answers about the cells around a
 * centre, and a Path copies a finished row of nodes. The pool and the memo are reused from search
 * to search, so many tests dirty them, call clear or begin, and look for leftovers. The heap works
 * on nodes it is handed by pointer, which the fixture owns.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "math/Random.h"
#include "world/entity/Entity.h"
#include "world/entity/pathfinder/BinaryHeap.h"
#include "world/entity/pathfinder/CellMemo.h"
#include "world/entity/pathfinder/Node.h"
#include "world/entity/pathfinder/NodePool.h"
#include "world/entity/pathfinder/Path.h"

namespace {

TEST(NodeTest, HashPacksThePositionIntoItsBits) {
    struct Row {
        int x, y, z;
        unsigned hash;
    };
    // The height fills the low byte, x starts at bit 8 and z at bit 24; a negative x sets bit 31
    // and a negative z sets bit 15. Height 300 keeps just its low byte, 300 - 256 = 44, so heights
    // 256 apart share a hash.
    const Row rows[] = {
        {0, 0, 0, 0u},
        {1, 2, 3, 2u | 1u << 8 | 3u << 24},
        {255, 127, 255, 127u | 255u << 8 | 255u << 24},
        {-1, 0, 0, 0x7fffu << 8 | 1u << 31},
        {0, 0, -1, 0xffu << 24 | 1u << 15},
        {0, 300, 0, 300u & 0xff},
    };
    for (const Row& r : rows) {
        EXPECT_EQ((unsigned)Node::createHash(r.x, r.y, r.z), r.hash) << r.x << "," << r.y << ","
                                                                    << r.z;
        EXPECT_EQ((unsigned)Node(r.x, r.y, r.z).hashCode(), r.hash);
    }
}

TEST(NodeTest, EveryPositionOfTheWorldHasItsOwnHash) {
    // With x and z from 0 to 255 the three fields do not overlap: y takes bits 0 to 7, x bits 8 to
    // 15 and z bits 24 to 31. Collisions need coordinates outside that range.
    std::set<int> seen;
    for (int x = 0; x < 256; x++) {
        for (int z = 0; z < 256; z++) {
            for (int y : {0, 1, 64, 127}) seen.insert(Node::createHash(x, y, z));
        }
    }
    EXPECT_EQ(seen.size(), 256u * 256u * 4u);
}

TEST(NodeTest, DistanceEqualityAndOpenSetState) {
    Node a(1, 2, 3), b(4, 6, 3), same(1, 2, 3);
    EXPECT_FLOAT_EQ(a.distanceTo(&b), 5.0f);
    EXPECT_TRUE(a.equals(&same));
    EXPECT_FALSE(a.equals(&b));
    EXPECT_FALSE(a.equals(nullptr));
    // Positions whose hashes collide are still different nodes.
    Node c(128, 0, 0), d(0, 0, -256);
    // Both hash to 1 << 15: x = 128 is bit 7 moved up by 8, while z = -256 has a zero low byte,
    // which leaves just its sign bit. The assertion makes sure the pair really collides, as
    // otherwise the next check would prove little.
    ASSERT_EQ(c.hashCode(), d.hashCode());
    EXPECT_FALSE(c.equals(&d));

    EXPECT_FALSE(a.inOpenSet());
    // Dirty the state a search leaves on a node, so that _init has something to undo. The node
    // must come out of it as if no search had touched it.
    a.heapIndex = 3;
    a.closed = true;
    a.cameFrom = &b;
    a._init();
    EXPECT_FALSE(a.inOpenSet());
    EXPECT_FALSE(a.closed);
    EXPECT_EQ(a.cameFrom, nullptr);
}

class BinaryHeapTest : public ::testing::Test {
protected:
    Node* node(float cost) {
        // The index serves as x, which gives each node its own position and makes nodes[i] the
        // i-th one created.
        nodes.push_back(std::make_unique<Node>((int)nodes.size(), 0, 0));
        nodes.back()->totalCost = cost;
        return nodes.back().get();
    }
    // Every node in the heap sits at its recorded slot under a parent that
    // costs no more.
    void expectConsistent(BinaryHeap& heap) {
        // The check empties the heap: each pop must return what peek showed, mark the node as out
        // of the heap with -1, and cost no less than the pop before. Callers must not expect any
        // nodes to be left.
        std::vector<Node*> out;
        while (!heap.isEmpty()) {
            Node* top = heap.peek();
            Node* popped = heap.pop();
            EXPECT_EQ(top, popped);
            EXPECT_EQ(popped->heapIndex, -1);
            if (!out.empty()) {
                EXPECT_LE(out.back()->totalCost, popped->totalCost);
            }
            out.push_back(popped);
        }
        // Popping an empty heap yields null.
        EXPECT_EQ(heap.pop(), nullptr);
    }
    // Owns the nodes whose bare pointers the heap holds. The unique_ptrs keep every node at its
    // address while the vector grows; a plain vector of nodes would move them under the heap.
    std::vector<std::unique_ptr<Node>> nodes;
};

TEST_F(BinaryHeapTest, PopsInCostOrderPastTheFirstCapacity) {
    BinaryHeap heap;
    Random random(7);
    // 3000 nodes share 500 possible costs, so ties are certain; that is why the order check
    // accepts equal neighbours. The fixed seed repeats the same costs on every run.
    for (int i = 0; i < 3000; i++) heap.insert(node((float)(random.genrand_int32() % 500)));
    EXPECT_EQ(heap.size(), 3000);
    for (auto& n : nodes) EXPECT_TRUE(n->inOpenSet());
    expectConsistent(heap);
    EXPECT_TRUE(heap.isEmpty());
}

// Pins down how ties are broken, since this decides which of several equally cheap nodes a search
// expands first, and so which of several equally short paths it returns.
TEST_F(BinaryHeapTest, EqualCostsPreferTheRightChild) {
    struct Row {
        std::vector<float> costs; // inserted in this order
        int topAfterPop;          // the node on top once the cheapest left
    };
    // After a pop the last node moves to the root and sinks. For {1, 3, 3, 5} the 5 lands over two
    // 3s and node 2, the right one, rises. For {1, 2, 4} the 4 lands over the lone 2, so node 1
    // rises.
    const Row rows[] = {
        // Two equal children under a dearer node: the right one moves up.
        {{1, 3, 3, 5}, 2},
        // A moving node that costs as much as both children stays on top.
        {{1, 3, 3, 3}, 3},
        // A lone left child moves up when it is cheaper.
        {{1, 4, 2}, 2},
        {{1, 2, 4}, 1},
    };
    for (const Row& row : rows) {
        // Start the numbering again, so that topAfterPop is an index into this row's costs. The
        // heap of the previous row is already gone, so nothing still points at the freed nodes.
        nodes.clear();
        BinaryHeap heap;
        for (float c : row.costs) heap.insert(node(c));
        EXPECT_EQ(heap.pop(), nodes[0].get());
        EXPECT_EQ(heap.peek(), nodes[(size_t)row.topAfterPop].get()) << row.costs.size();
    }
}

TEST_F(BinaryHeapTest, ChangeCostAndRemoveKeepTheOrder) {
    BinaryHeap heap;
    std::vector<Node*> all;
    for (float c : {5.f, 9.f, 3.f, 7.f, 8.f, 1.f, 6.f}) {
        all.push_back(node(c));
        heap.insert(all.back());
    }
    heap.changeCost(all[1], 0.5f); // 9 -> 0.5: the new top
    EXPECT_EQ(heap.peek(), all[1]);
    heap.changeCost(all[5], 10.f); // 1 -> 10: sinks
    heap.remove(all[2]);           // 3 leaves
    EXPECT_EQ(all[2]->heapIndex, -1);
    heap.remove(all[2]); // not in the heap: nothing happens
    EXPECT_EQ(heap.size(), 6);
    std::vector<float> order;
    while (!heap.isEmpty()) order.push_back(heap.pop()->totalCost);
    // From 5, 9, 3, 7, 8, 1, 6 the 9 became 0.5, the 1 became 10 and the 3 left, which leaves six
    // costs.
    EXPECT_EQ(order, (std::vector<float>{0.5f, 5.f, 6.f, 7.f, 8.f, 10.f}));

    heap.insert(all[0]);
    heap.clear();
    EXPECT_TRUE(heap.isEmpty());
    heap._init();
    EXPECT_EQ(heap.size(), 0);
}

TEST(NodePoolTest, OneNodePerPositionUntilCleared) {
    NodePool pool;
    Node* a = pool.get(1, 2, 3);
    EXPECT_EQ(pool.get(1, 2, 3), a);
    // Mark the node as used, so that the checks after clear would notice old state coming back
    // with the position.
    a->closed = true;
    a->heapIndex = 4;
    // Colliding hashes get their own nodes.
    Node* c = pool.get(128, 0, 0);
    Node* d = pool.get(0, 0, -256);
    EXPECT_NE(c, d);
    EXPECT_EQ(d->z, -256);
    EXPECT_EQ(pool.size(), 3);

    pool.clear();
    EXPECT_EQ(pool.size(), 0);
    Node* fresh = pool.get(1, 2, 3);
    EXPECT_FALSE(fresh->closed);
    EXPECT_FALSE(fresh->inOpenSet());
    EXPECT_EQ(fresh->cameFrom, nullptr);
}

// 80 by 80 positions make 6400 nodes, negative coordinates among them. Pointers handed out early
// must stay good while the pool grows, since nodes refer to each other through cameFrom.
TEST(NodePoolTest, ManyNodesStayDistinctAndFindable) {
    NodePool pool;
    std::vector<Node*> made;
    for (int x = -20; x < 60; x++) {
        for (int z = -20; z < 60; z++) made.push_back(pool.get(x, 64, z));
    }
    std::set<Node*> distinct(made.begin(), made.end());
    EXPECT_EQ(distinct.size(), made.size());
    // The second pass visits x and z in the same order as the first, so i runs along made in step
    // with it.
    size_t i = 0;
    for (int x = -20; x < 60; x++) {
        for (int z = -20; z < 60; z++) {
            Node* n = pool.get(x, 64, z);
            ASSERT_EQ(n, made[i++]);
            ASSERT_EQ(n->x, x);
            ASSERT_EQ(n->z, z);
        }
    }
}

TEST(NodePoolTest, ClearingAfterALargeSearchEmptiesEveryPosition) {
    NodePool pool;
    for (int x = 0; x < 100; x++) {
        for (int z = 0; z < 100; z++) pool.get(x, 64, z); // the table grows
    }
    pool.clear();
    EXPECT_EQ(pool.get(5, 64, 5)->x, 5);
    EXPECT_EQ(pool.size(), 1) << "nothing of the large search is left";
    // Filling the same 10000 positions again after two clears shows that the grown table still
    // finds room for each of them, with the right coordinates and no duplicates.
    pool.clear();
    for (int x = 0; x < 100; x++) {
        for (int z = 0; z < 100; z++) {
            const Node* n = pool.get(x, 64, z);
            ASSERT_EQ(n->x, x);
            ASSERT_EQ(n->z, z);
        }
    }
    EXPECT_EQ(pool.size(), 10000);
}

// add always makes a new node and returns its number, even for a position it has seen; get looks
// positions up and would not find these. A caller that mixes the two can therefore end up with two
// nodes for one position.
TEST(NodePoolTest, NodesAddedOutsideTheTableAreNumbered) {
    NodePool pool;
    const int first = pool.add(3, 64, 4);
    const int second = pool.add(3, 64, 4); // the caller keeps positions apart
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.nodeAt(first)->x, 3);
    EXPECT_EQ(pool.nodeAt(second)->z, 4);
    EXPECT_NE(pool.get(3, 64, 4), pool.nodeAt(first)) << "the table does not know them";
    for (int i = 0; i < 2000; i++) pool.add(i, 1, 1); // across several blocks
    EXPECT_EQ(pool.nodeAt(first)->x, 3) << "numbers stay valid as the pool grows";
    // Numbers run on in order of creation: first, then second, then the node that get made, so the
    // loop's adds begin at first + 3 and its last one, with x = 1999, is first + 3 + 1999.
    EXPECT_EQ(pool.nodeAt(first + 3 + 1999)->x, 1999);
}

TEST(CellMemoTest, EachCellKeepsItsAnswersForOneSearchOnly) {
    CellMemo memo;
    memo.begin(100, 64, 100);
    CellMemo::Cell* c = memo.cell(101, 60, 99);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(CellMemo::freeTest(c), CellMemo::UNKNOWN);
    EXPECT_EQ(CellMemo::reach(c, 0), CellMemo::UNKNOWN);
    EXPECT_EQ(CellMemo::reach(c, 1), CellMemo::UNKNOWN);
    // -1 means that no node is known for the cell; 0 is a real node number, as the first row below
    // shows.
    EXPECT_EQ(CellMemo::node(c), -1);

    struct Row {
        const char* name;
        int freeTest, reach0, reach1, node;
    };
    // The rows cover free tests from -4 to 2, reaches from -3 to 1 as well as NOWHERE, and node
    // numbers up to 65534. All are written to the same cell, so each value must fully replace the
    // one from the row before.
    const Row rows[] = {
        {"open, flat", 1, 0, 0, 0},
        {"blocked, climbed", 0, CellMemo::NOWHERE, 1, 7},
        {"trapdoor, a long drop", -4, -3, -2, 40000},
        {"water avoided", -1, CellMemo::NOWHERE, CellMemo::NOWHERE, 65534},
        {"lava", -2, -1, 1, 1},
        {"with care", 2, 0, 0, 12345},
        {"fence", -3, -3, CellMemo::NOWHERE, 3},
    };
    for (const Row& r : rows) {
        // The fields are set in different orders and do not disturb each other.
        CellMemo::setNode(c, r.node);
        CellMemo::setReach(c, 1, r.reach1);
        CellMemo::setFreeTest(c, r.freeTest);
        CellMemo::setReach(c, 0, r.reach0);
        EXPECT_EQ(CellMemo::freeTest(c), r.freeTest) << r.name;
        EXPECT_EQ(CellMemo::reach(c, 0), r.reach0) << r.name;
        EXPECT_EQ(CellMemo::reach(c, 1), r.reach1) << r.name;
        EXPECT_EQ(CellMemo::node(c), r.node) << r.name;
        EXPECT_EQ(memo.cell(101, 60, 99), c) << r.name << ": still known in the same search";
        EXPECT_EQ(CellMemo::freeTest(c), r.freeTest) << r.name;
    }

    // The next search, even around the same centre, knows nothing; so does
    // every one after the search numbers wrap.
    for (int search = 0; search < 66000; search++) {
        memo.begin(100, 64, 100);
        CellMemo::Cell* again = memo.cell(101, 60, 99);
        ASSERT_EQ(CellMemo::freeTest(again), CellMemo::UNKNOWN) << search;
        ASSERT_EQ(CellMemo::node(again), -1) << search;
        // Leave answers behind in every round, so that the next begin has something stale to hide.
        CellMemo::setFreeTest(again, 1);
        CellMemo::setNode(again, 9);
    }
}

// A search that gives the same conditions as the one before, around the
// same centre, finds that search's answers; never its node numbers.
TEST(CellMemoTest, AnswersAreKeptOnlyForASearchUnderTheSameConditions) {
    // The two ints merely lend their addresses, as two different levels. Each row below changes at
    // most one thing against base, so a failing row names the condition that was not compared.
    int levelA = 0, levelB = 0;
    const CellMemo::Conditions base{1, 2, 1, true, false, false, false, &levelA, 40};
    struct Row {
        const char* name;
        std::function<void(CellMemo::Conditions&)> vary;
        int cx;       // the next search's centre x
        bool alone;   // the next search keeps nothing for others
        bool kept;
    };
    const Row rows[] = {
        {"the same", [](CellMemo::Conditions&) {}, 100, false, true},
        {"another centre", [](CellMemo::Conditions&) {}, 101, false, false},
        {"a tile written since", [](CellMemo::Conditions& c) { c.tileWrites++; }, 100, false, false},
        {"a wider mover", [](CellMemo::Conditions& c) { c.sizeX = 2; }, 100, false, false},
        {"a taller mover", [](CellMemo::Conditions& c) { c.sizeY = 3; }, 100, false, false},
        {"a deeper mover", [](CellMemo::Conditions& c) { c.sizeZ = 2; }, 100, false, false},
        {"doors shut to it", [](CellMemo::Conditions& c) { c.passDoors = false; }, 100, false, false},
        {"doors opened by it", [](CellMemo::Conditions& c) { c.openDoors = true; }, 100, false, false},
        {"water avoided", [](CellMemo::Conditions& c) { c.avoidWater = true; }, 100, false, false},
        {"in lava", [](CellMemo::Conditions& c) { c.inLava = true; }, 100, false, false},
        {"another level", [&](CellMemo::Conditions& c) { c.level = &levelB; }, 100, false, false},
        {"a search of its own", [](CellMemo::Conditions&) {}, 100, true, false},
    };
    for (const Row& r : rows) {
        // A new memo for each row, so that no answers carry over from the row before.
        CellMemo memo;
        memo.begin(100, 64, 100, &base);
        CellMemo::Cell* c = memo.cell(103, 60, 99);
        CellMemo::setFreeTest(c, 1);
        CellMemo::setReach(c, 0, -2);
        CellMemo::setReach(c, 1, 1);
        CellMemo::setNode(c, 17);
        CellMemo::Conditions next = base;
        r.vary(next);
        memo.begin(r.cx, 64, 100, r.alone ? nullptr : &next);
        const CellMemo::Cell* again = memo.cell(103, 60, 99);
        EXPECT_EQ(CellMemo::freeTest(again), r.kept ? 1 : CellMemo::UNKNOWN) << r.name;
        EXPECT_EQ(CellMemo::reach(again, 0), r.kept ? -2 : CellMemo::UNKNOWN) << r.name;
        EXPECT_EQ(CellMemo::reach(again, 1), r.kept ? 1 : CellMemo::UNKNOWN) << r.name;
        EXPECT_EQ(CellMemo::node(again), -1) << r.name << ": node numbers are the search's own";
        // After a search of its own, the next one under the old conditions
        // finds nothing either: what that search found may hang on more.
        memo.begin(100, 64, 100, &base);
        if (!r.kept) {
            EXPECT_EQ(CellMemo::freeTest(memo.cell(103, 60, 99)), CellMemo::UNKNOWN) << r.name;
        }
    }

    // Kept through many searches, and still right once the numbers wrap.
    CellMemo memo;
    memo.begin(0, 64, 0, &base);
    CellMemo::setFreeTest(memo.cell(1, 64, 1), 0);
    for (int search = 0; search < 70000; search++) {
        memo.begin(0, 64, 0, &base);
        CellMemo::Cell* c = memo.cell(1, 64, 1);
        ASSERT_EQ(CellMemo::node(c), -1) << search;
        const int answer = CellMemo::freeTest(c);
        // Losing an answer is allowed, since it can be worked out again; a wrong one is not. The
        // stored 0 is a real answer and must stay distinct from UNKNOWN.
        ASSERT_TRUE(answer == 0 || answer == CellMemo::UNKNOWN) << search;
        if (answer == CellMemo::UNKNOWN) CellMemo::setFreeTest(c, 0);
        CellMemo::setNode(c, search % 1000);
    }
}

TEST(CellMemoTest, OnlyTheCubeAroundTheCentreIsKept) {
    CellMemo memo;
    memo.begin(-10, 64, 300);
    const int r = CellMemo::REACH;
    struct Row {
        int dx, dy, dz;
        bool inside;
    };
    // The cube is half open, from -r up to r - 1 on each axis, so it is 2r cells wide. Outside it
    // cell returns null, which a caller has to check before using the cell.
    const Row rows[] = {
        {0, 0, 0, true},          {-r, -r, -r, true},       {r - 1, r - 1, r - 1, true},
        {r, 0, 0, false},         {0, r, 0, false},         {0, 0, r, false},
        {-r - 1, 0, 0, false},    {0, -r - 1, 0, false},    {0, 0, -r - 1, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(memo.cell(-10 + row.dx, 64 + row.dy, 300 + row.dz) != nullptr, row.inside)
            << row.dx << "," << row.dy << "," << row.dz;
    }
}

class PathTest : public ::testing::Test {
protected:
    static Path make(const std::vector<std::vector<int>>& points) {
        std::vector<Node> store;
        // Fill the store completely before taking any address: emplace_back may move the nodes as
        // the vector grows, and pointers taken earlier would dangle. The store itself dies on
        // return, which works because Path makes its own copies.
        for (const auto& p : points) store.emplace_back(p[0], p[1], p[2]);
        std::vector<Node*> ptrs;
        for (Node& n : store) ptrs.push_back(&n);
        return Path(ptrs);
    }
};

TEST_F(PathTest, CopiesItsNodesAndLinksThemToEachOther) {
    std::vector<Node*> ptrs;
    {
        auto owned = std::make_unique<Node>(4, 5, 6);
        owned->costFromStart = 2.5f;
        ptrs.push_back(owned.get());
        Path path(ptrs);
        owned.reset(); // the path does not refer to the search's nodes
        EXPECT_EQ(path.get(0)->x, 4);
        EXPECT_FLOAT_EQ(path.get(0)->costFromStart, 2.5f);
    }
    Path path = make({{1, 64, 1}, {1, 64, 2}, {2, 64, 2}});
    EXPECT_EQ(path.get(0)->cameFrom, nullptr);
    // The source nodes were never linked, so the path sets cameFrom itself, from each copy to the
    // copy before it.
    EXPECT_EQ(path.get(2)->cameFrom, path.get(1));
}

TEST_F(PathTest, PointsIndexAndSize) {
    Path path = make({{1, 64, 1}, {1, 64, 2}, {2, 65, 2}});
    Entity slim;
    Entity wide;
    wide.boxWidth = 1.4f;
    EXPECT_EQ(path.getSize(), 3);
    EXPECT_FALSE(path.isDone());
    Vec3 p = path.currentPos(&slim);
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    EXPECT_FLOAT_EQ(p.y, 64.0f);
    EXPECT_FLOAT_EQ(p.z, 1.5f);
    p = path.getPos(&wide, 2);
    // The offset is half the footprint in whole tiles: a width of 1.4 takes two, so x = 2 becomes
    // 2 + 2 * 0.5 = 3, whereas the slim entity gets 1 + 0.5.
    EXPECT_FLOAT_EQ(p.x, 3.0f); // a footprint of two tiles steers to its middle
    EXPECT_FLOAT_EQ(p.z, 3.0f);
    path.next();
    // Without an entity the bare node position comes back, with no shift to the middle: 2.0 and
    // not 2.5.
    EXPECT_FLOAT_EQ(path.currentPos().z, 2.0f);
    EXPECT_EQ(path.getIndex(), 1);
    EXPECT_EQ(path.last()->y, 65);

    path.setSize(1); // the index passed the shortened end
    EXPECT_TRUE(path.isDone());
    EXPECT_EQ(path.last()->z, 1);
    path.setSize(-1);
    EXPECT_TRUE(path.isDone());
    EXPECT_EQ(path.last(), nullptr);
    // Shortening hides nodes without dropping them, so a larger size brings all three back.
    path.setSize(10); // never more than the nodes it has
    EXPECT_EQ(path.getSize(), 3);
}

TEST_F(PathTest, EndsInComparesTheTruncatedPoint) {
    Path path = make({{1, 64, 1}, {2, 64, 1}, {3, 64, 1}});
    struct Row {
        Vec3 point;
        bool in, inXZ;
    };
    // The end is (3, 64, 1). 3.9 truncates to 3 and matches; a height of 66 fails endsIn while
    // endsInXZ ignores it; 2.5 truncates to 2 and fails both.
    const Row rows[] = {
        {Vec3(3.9f, 64.2f, 1.5f), true, true},
        {Vec3(3.2f, 66.0f, 1.0f), false, true},
        {Vec3(2.5f, 64.0f, 1.0f), false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(path.endsIn(&r.point), r.in) << r.point.x << "," << r.point.y;
        EXPECT_EQ(path.endsInXZ(&r.point), r.inXZ) << r.point.x << "," << r.point.y;
    }
    // The end follows the size, not the stored nodes: it is now (2, 64, 1), which holds the point
    // at 2.5. With size 0 there is no end, and both tests answer false.
    path.setSize(2);
    const Vec3 middle(2.5f, 64.5f, 1.5f);
    EXPECT_TRUE(path.endsIn(&middle));
    path.setSize(0);
    EXPECT_FALSE(path.endsIn(&middle));
    EXPECT_FALSE(path.endsInXZ(&middle));
}

TEST_F(PathTest, SameAsLooksAtPositionsOnly) {
    Path a = make({{1, 64, 1}, {2, 64, 1}});
    Path b = make({{1, 64, 1}, {2, 64, 1}});
    // Move b's index and cut its size; neither may count in the comparison, as both paths still
    // store the same two positions.
    b.next();
    b.setSize(1);
    Path other = make({{1, 64, 1}, {2, 65, 1}});
    Path longer = make({{1, 64, 1}, {2, 64, 1}, {3, 64, 1}});
    Path empty1 = make({});
    Path empty2 = make({});
    EXPECT_TRUE(a.sameAs(&b));
    EXPECT_FALSE(a.sameAs(&other));
    EXPECT_FALSE(a.sameAs(&longer));
    EXPECT_FALSE(a.sameAs(nullptr));
    EXPECT_TRUE(empty1.sameAs(&empty2));
    EXPECT_TRUE(empty1.isDone());
}

} // namespace
