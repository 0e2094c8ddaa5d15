/*
 * Checks how sign text is cut, saved and replaced, and how signs behave as placed blocks. Text
 * passes through a CompoundTag under Text1 to Text4, which map to lines[0] to lines[3]. Loading
 * and received updates follow the same rules: they replace all four lines, cut each to 15 code
 * points and end editing.
 */
#include <string>

#include <gtest/gtest.h>

#include "nbt/CompoundTag.h"
#include "world/support/RealLevel.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/SignTileEntity.h"

using namespace testworld;

namespace {

class SignTileEntityTest : public RealLevelTest {};

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; i++) out += s;
    return out;
}

} // namespace

// The multi-byte rows tell code points from bytes: 15 two-byte letters are 30 bytes and must stay
// whole, and 16 three-byte letters shrink from 48 bytes to 45 without splitting a letter.
TEST_F(SignTileEntityTest, LinesAreCutTo15CodePointsOnLoad) {
    struct Row {
        const char* name;
        std::string saved;
        std::string loaded;
    } rows[] = {
        {"20 letters", repeat("a", 20), repeat("a", 15)},
        {"15 letters", repeat("b", 15), repeat("b", 15)},
        {"15 two-byte letters", repeat("\xc3\xa9", 15), repeat("\xc3\xa9", 15)},
        {"16 three-byte letters", repeat("\xe2\x82\xac", 16), repeat("\xe2\x82\xac", 15)},
        {"empty", "", ""},
    };
    for (const Row& r : rows) {
        CompoundTag tag;
        tag.putString("id", "Sign");
        tag.putString("Text1", r.saved);
        tag.putString("Text2", "two");
        SignTileEntity sign;
        EXPECT_TRUE(sign.isEditable()) << "a new sign is editable";
        sign.load(&tag);
        EXPECT_EQ(sign.lines[0], r.loaded) << r.name;
        EXPECT_EQ(sign.lines[1], "two");
        EXPECT_EQ(sign.lines[2], "") << "a missing key is an empty line";
        EXPECT_FALSE(sign.isEditable());
    }
}

TEST_F(SignTileEntityTest, SavesTextKeysAndUpdatesKeepThePosition) {
    level->setTileAndData(4, GROUND, 4, Tile::sign->id, 3, 3);
    auto* sign = static_cast<SignTileEntity*>(level->getTileEntity(4, GROUND, 4));
    ASSERT_NE(sign, nullptr);
    for (int i = 0; i < 4; i++) sign->lines[i] = "line " + std::to_string(i + 1);
    CompoundTag tag;
    ASSERT_TRUE(sign->save(&tag));
    EXPECT_EQ(tag.getString("id"), "Sign");
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(tag.getString("Text" + std::to_string(i + 1)), "line " + std::to_string(i + 1));
    }
    // The update carries a false position and only Text3. The position must be ignored, and the
    // lines without a key become empty instead of keeping their old text.
    CompoundTag update;
    update.putInt("x", 90);
    update.putInt("y", 10);
    update.putInt("z", 90);
    update.putString("Text3", repeat("z", 40));
    sign->onUpdatePacket(&update);
    EXPECT_EQ(sign->x, 4) << "received data never moves a sign";
    EXPECT_EQ(sign->y, GROUND);
    EXPECT_EQ(sign->lines[2], repeat("z", 15));
    EXPECT_EQ(sign->lines[0], "");
    EXPECT_FALSE(sign->isEditable());
}

TEST_F(SignTileEntityTest, ShadowOnlyUnderStandingSignsAndWallSignsStay) {
    level->setTileAndData(4, GROUND, 4, Tile::sign->id, 0, 3);
    // The block goes in first so that the wall sign beside it has something to hang on.
    level->setTile(6, GROUND, 6, Tile::rock->id, 3);
    level->setTileAndData(7, GROUND, 6, Tile::wallSign->id, 5, 3);
    TileEntity* standing = level->getTileEntity(4, GROUND, 4);
    TileEntity* wall = level->getTileEntity(7, GROUND, 6);
    ASSERT_NE(standing, nullptr);
    ASSERT_NE(wall, nullptr);
    EXPECT_FLOAT_EQ(standing->getShadowRadius(), 0.2f);
    EXPECT_FLOAT_EQ(wall->getShadowRadius(), 0.0f);
    EXPECT_FALSE(wall->isRemoved()) << "the chunk keeps a wall sign's tile entity";

    // A sign tile entity checks the block at its position when placed. Nothing was put at this
    // spot, so it marks itself removed.
    SignTileEntity stray;
    stray.setLevelAndPos(level.get(), 10, GROUND + 5, 10);
    EXPECT_TRUE(stray.isRemoved()) << "no sign there";
}
