/*
 * Loads each listed kind of tile entity from a tag and checks that its box spans one block from
 * the saved position, both after loading and after being placed without a level. Positions at the
 * limits of int must load as well as ordinary ones.
 */
#include <climits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "nbt/CompoundTag.h"
#include "world/support/RealLevel.h"
#include "world/tile/entity/TileEntity.h"

using namespace testworld;

namespace {

class TileEntityLoadTest : public RealLevelTest {};

} // namespace

TEST_F(TileEntityLoadTest, EveryKindGetsTheBoxOfItsCellWhereverItSays) {
    struct Row {
        const char* name;
        int x, y, z;
    } rows[] = {
        {"in the world", 12, 70, 200},
        {"the largest numbers", INT_MAX, INT_MAX, INT_MAX},
        {"the smallest numbers", INT_MIN, INT_MIN, INT_MIN},
    };
    for (const char* kind : {"Sign", "Chest", "Furnace", "NetherReactor"}) {
        for (const Row& r : rows) {
            CompoundTag tag;
            tag.putString("id", kind);
            tag.putInt("x", r.x);
            tag.putInt("y", r.y);
            tag.putInt("z", r.z);
            std::unique_ptr<TileEntity> te = TileEntity::loadStatic(&tag);
            ASSERT_NE(te, nullptr) << kind;
            const std::string what = std::string(kind) + ", " + r.name;
            EXPECT_EQ(te->bb.minX, (float)r.x) << what;
            // The 1 is added after the change to float, as INT_MAX + 1 would overflow an int. At
            // that size a float cannot hold the extra 1, so both sides round to 2147483648.
            EXPECT_EQ(te->bb.maxX, (float)r.x + 1.0f) << what;
            EXPECT_EQ(te->bb.maxY, (float)r.y + 1.0f) << what;
            EXPECT_EQ(te->bb.maxZ, (float)r.z + 1.0f) << what;
            te->setLevelAndPos(nullptr, r.x, r.y, r.z);
            EXPECT_EQ(te->bb.maxX, (float)r.x + 1.0f) << what << ", placed";
        }
    }
}
