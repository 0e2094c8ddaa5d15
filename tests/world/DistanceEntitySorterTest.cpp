/*
 * Sorts five entities by distance from a point with the comparator and checks that the nearest
 * comes first, then that an entity does not sort before itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "world/entity/DistanceEntitySorter.h"
#include "world/entity/Entity.h"

namespace {

TEST(DistanceEntitySorter, NearestFirst) {
    std::vector<Entity> entities(5);
    const float positions[5][3] = {{10, 0, 0}, {1, 1, 1}, {-3, 0, 0}, {0, 0, 0.5f}, {0, -7, 0}};
    for (int i = 0; i < 5; ++i) entities[i].setPos(positions[i][0], positions[i][1], positions[i][2]);
    // The pointers refer into entities, so that vector must not grow once they are taken.
    std::vector<const Entity*> order;
    for (const Entity& e : entities) order.push_back(&e);

    // Around (0, 0, 1): squared distances 101, 2, 10, 0.25, 50.
    std::sort(order.begin(), order.end(), DistanceEntitySorter(0, 0, 1));
    const std::vector<const Entity*> expected = {&entities[3], &entities[1], &entities[2], &entities[4], &entities[0]};
    EXPECT_EQ(order, expected);

    const DistanceEntitySorter sorter(0, 0, 0);
    EXPECT_FALSE(sorter(&entities[0], &entities[0])) << "irreflexive";
}

}  // namespace
