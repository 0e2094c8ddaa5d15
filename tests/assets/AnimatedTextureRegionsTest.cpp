#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AssetImage.h"
#include "client/renderer/texture/DynamicTexture.h"
#include "client/renderer/texture/TextureAtlas.h"

namespace {

class StillFrame : public DynamicTexture {
public:
    StillFrame(const TextureUVCoordinateSet& uv, int replicate) : DynamicTexture(uv, replicate) {}
    void tick() override {}
};

// The animations of the generated terrain atlas land exactly on their cells
// (the flowing ones on their 32 x 32 blocks), as the metadata reads in the
// game: inset, then rounded back by the upload.
TEST(AnimatedTextureRegions, FramesCoverTheirCellsOfTheGeneratedAtlas) {
    TextureAtlas atlas("images/terrain.meta");
    ASSERT_TRUE(atlas.loadFromText(AssetImage::readFile(AssetImage::assetRoot() + "/images/terrain.meta")));
    const AssetImage image = AssetImage::load("images/terrain-atlas.tga");
    ASSERT_TRUE(image.ok());
    struct Row {
        const char* entry;
        int replicate;
    };
    const std::vector<Row> rows = {
        {"fire", 1}, {"still_water", 1}, {"flowing_water", 2}, {"still_lava", 1}, {"flowing_lava", 2}};
    for (const Row& r : rows) {
        const TextureUVCoordinateSet& uv = atlas.getTextureItem(r.entry).getUV(0);
        ASSERT_EQ(atlas.getTextureItem(r.entry).getName(), r.entry);
        EXPECT_EQ(static_cast<int>(uv.width), image.width) << r.entry;
        const DynamicTexture::Region region = StillFrame(uv, r.replicate).getUploadRegion();
        const int side = 16 * r.replicate;
        EXPECT_EQ(region.width, side) << r.entry;
        EXPECT_EQ(region.height, side) << r.entry;
        EXPECT_EQ(region.x % side, 0) << r.entry;
        EXPECT_EQ(region.y % side, 0) << r.entry;
        // The cell's own first corner, before the inset.
        EXPECT_NEAR(region.x, uv.u0 * uv.width, 0.1) << r.entry;
        EXPECT_NEAR(region.y, uv.v0 * uv.height, 0.1) << r.entry;
    }
}

}  // namespace
