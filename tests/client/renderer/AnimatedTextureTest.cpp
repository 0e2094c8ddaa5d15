#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/renderer/texture/DynamicTexture.h"
#include "client/renderer/texture/FireTexture.h"
#include "client/renderer/texture/LavaField.h"
#include "client/renderer/texture/LavaSideTexture.h"
#include "client/renderer/texture/LavaTexture.h"
#include "client/renderer/texture/Textures.h"
#include "client/renderer/texture/WaterField.h"
#include "client/renderer/texture/WaterSideTexture.h"
#include "client/renderer/texture/WaterTexture.h"
#include "math/Mth.h"

namespace {

using Texel = DynamicTexture::Texel;

std::string show(const Texel& t) {
    return "(" + std::to_string(t.r) + ", " + std::to_string(t.g) + ", " + std::to_string(t.b) + ", " +
           std::to_string(t.a) + ")";
}

class AnimatedTextureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Mth::init(); }
};

// The fields start at zero, so the first frame of every kind is its colour
// of a cold cell, whatever the heat sources do during that first tick. The
// cache ticks each texture once as it takes it.
TEST_F(AnimatedTextureTest, FirstFramesAreTheColoursOfColdCells) {
    struct Row {
        const char* name;
        std::unique_ptr<DynamicTexture> texture;
        int replicate;
        Texel expected;
    };
    const TextureUVCoordinateSet uv(0, 0, 0.0625f, 0.0625f, 256, 256);
    std::vector<Row> rows;
    rows.push_back({"fire", std::make_unique<FireTexture>(uv), 1, {100, 0, 0, 0}});
    rows.push_back({"still water", std::make_unique<WaterTexture>(uv, uv), 1, {32, 50, 255, 146}});
    rows.push_back({"flowing water", std::make_unique<WaterSideTexture>(uv), 2, {32, 50, 255, 146}});
    rows.push_back({"still lava", std::make_unique<LavaTexture>(uv), 1, {155, 0, 0, 255}});
    rows.push_back({"flowing lava", std::make_unique<LavaSideTexture>(uv), 2, {155, 0, 0, 255}});

    Textures cache(nullptr, nullptr);
    for (Row& r : rows) {
        DynamicTexture* texture = r.texture.get();
        EXPECT_EQ(texture->getReplicate(), r.replicate) << r.name;
        EXPECT_EQ(texture->getPixelBytes(), r.replicate * r.replicate * 1024) << r.name;
        // Allocated zeroed: nothing drawn before the first tick.
        EXPECT_EQ(texture->getPixel(0), Texel()) << r.name;
        cache.addDynamicTexture(std::move(r.texture));
        for (int i = 0; i < 256; i++) {
            ASSERT_EQ(texture->getPixel(i), r.expected) << r.name << " pixel " << i << " " << show(texture->getPixel(i));
        }
    }
    ASSERT_EQ(cache.getDynamicTextures().size(), rows.size());
}

TEST_F(AnimatedTextureTest, CellColoursAtTheirLimits) {
    struct Row {
        const char* name;
        Texel (*colour)(float);
        float value;
        Texel expected;
    };
    const float belowHalf = 0.49999997f;
    const std::vector<Row> rows = {
        {"fire above the top is white", FireTexture::colour, 1.01f, {255, 255, 255, 255}},
        {"fire below zero is clear dark red", FireTexture::colour, -0.1f, {100, 0, 0, 0}},
        {"fire at exactly one half is opaque", FireTexture::colour, 0.5f, {177, 63, 0, 255}},
        {"fire just below one half is clear", FireTexture::colour, belowHalf, {177, 63, 0, 0}},
        {"fire at one", FireTexture::colour, 1.0f, {255, 255, 255, 255}},
        {"lava above the top", LavaField::colour, 1.5f, {255, 255, 128, 255}},
        {"lava below zero", LavaField::colour, -0.5f, {155, 0, 0, 255}},
        {"lava half way", LavaField::colour, 0.5f, {205, 63, 8, 255}},
        {"water above the top", WaterField::colour, 1.2f, {64, 114, 255, 196}},
        {"water below zero", WaterField::colour, -0.2f, {32, 50, 255, 146}},
        {"water half way", WaterField::colour, 0.5f, {40, 66, 255, 158}},
    };
    for (const Row& r : rows) {
        const Texel got = r.colour(r.value);
        EXPECT_EQ(got, r.expected) << r.name << ": " << show(got);
    }
}

// The flowing pictures are their field moved down: lava one row every third
// tick, water one row every tick.
TEST_F(AnimatedTextureTest, FlowingPicturesMoveDownByTheirSchedule) {
    const TextureUVCoordinateSet uv;
    LavaSideTexture lava(uv);
    WaterSideTexture water(uv);
    const int lavaRows[] = {0, 0, 1, 1, 1, 2, 2, 2, 3};
    for (int tick = 1; tick <= 9; tick++) {
        lava.tick();
        water.tick();
        ASSERT_EQ(lava.getTicks(), tick);
        for (int i = 0; i < 256; i++) {
            ASSERT_EQ(lava.getPixel(i), LavaField::colour(2.0f * lava.getField().value(i - 16 * lavaRows[tick - 1])))
                << "lava tick " << tick << " pixel " << i;
            ASSERT_EQ(water.getPixel(i), WaterField::colour(water.getField().value(i - 16 * tick)))
                << "water tick " << tick << " pixel " << i;
        }
    }
}

// Heat changes cell by cell, right after the cell's own new value: the last
// column and the last row read column 0 and row 0 already changed.
TEST_F(AnimatedTextureTest, LavaEdgeCellsReadTheFirstCellsHeatAlreadyChanged) {
    LavaField field;
    field.heatRate[0] = 1.0f;  // cell (0, 0) warms by 0.01 in this step
    field.step();
    const float fromOneWarmCell = 0.01f * 0.25f * 0.8f;
    struct Row {
        const char* name;
        int x, y;
        float expected;
    };
    const std::vector<Row> rows = {
        {"the warm cell itself reads its old heat", 0, 0, 0.0f},
        {"column 15 of row 0", 15, 0, fromOneWarmCell},
        {"row 15 of column 0", 0, 15, fromOneWarmCell},
        {"the far corner", 15, 15, fromOneWarmCell},
        {"a cell that never reads it", 1, 0, 0.0f},
    };
    for (const Row& r : rows) EXPECT_FLOAT_EQ(field.value(r.x + 16 * r.y), r.expected) << r.name;
    EXPECT_FLOAT_EQ(field.heat[0], 0.01f);
}

TEST_F(AnimatedTextureTest, FireRisesFromItsFuelRow) {
    FireTexture fire{TextureUVCoordinateSet()};
    // Fuel is at least 0.2 a cell; it reaches the shown rows from below, the
    // bottom row first, one row per tick.
    for (int t = 0; t < 5; t++) fire.tick();
    int litBottom = 0, litTop = 0;
    for (int x = 0; x < 16; x++) {
        litBottom += fire.getPixel(x + 15 * 16).r > 100;
        litTop += fire.getPixel(x).r > 100;
    }
    EXPECT_EQ(litBottom, 16);
    EXPECT_EQ(litTop, 0);
}

}  // namespace
