
/*
 * Renders a table of models into one window, a grid cell each, then reads every cell back to check
 * that enough pixels were covered and in enough different colours. A table entry joins a texture
 * file and a factory to the function that draws the result, so mobs, chests, the sign and the
 * minecart share one loop. Textures are decoded from the build directory when first asked for and
 * stay in the fixture's map until TearDown. All drawing is finished before the screenshot is
 * written and the cells are read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "client/model/ChestModel.h"
#include "client/model/ChickenModel.h"
#include "client/model/CowModel.h"
#include "client/model/CreeperModel.h"
#include "client/model/HumanoidModel.h"
#include "client/model/MinecartModel.h"
#include "client/model/PigModel.h"
#include "client/model/SheepModel.h"
#include "client/model/SignModel.h"
#include "client/model/SkeletonModel.h"
#include "client/model/SpiderModel.h"
#include "client/model/ZombieModel.h"
#include "math/Mth.h"
#include "platform/ImageDecoder.h"
#include "window/support/PixelDrawTest.h"

// Every model drawn with the game's own generated texture in a grid, turned
// to show three sides; the picture is kept as window-shots/models.png.
namespace {

// Without the variable, paths are relative to the working directory, so the test then has to run
// where assets/images can be found.
std::string buildDir() {
    const char* dir = std::getenv("CUBESHIRE_BUILD_DIR");
    return dir != nullptr ? dir : ".";
}

struct SceneEntry {
    const char* name;
    const char* texture; // below assets/images
    // A factory rather than a model: nothing is constructed until the loop reaches the entry,
    // after SetUp has prepared the context and Mth.
    std::function<std::unique_ptr<Model>()> make;
    // Draws the model at the current matrix (model units at 0.0625).
    std::function<void(Model&)> draw;
};

// No entity is passed, so the pose comes from these fixed numbers alone and the picture can be
// compared between runs.
void drawMob(Model& m) {
    m.attackAnim = 0.0f;
    m.baby = false;
    m.render(nullptr, 1.0f, 0.3f, 10.0f, 20.0f, 0.0f, 0.0625f);
}

class ModelSceneTest : public PixelDrawTest {
protected:
    void SetUp() override {
        PixelDrawTest::SetUp();
        Mth::init();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit is one pixel with y growing downwards; the deep z range keeps models from being
        // clipped once they are scaled up to pixels.
        glOrtho(0, gl.width, gl.height, 0, -2000, 2000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glEnable(GL_TEXTURE_2D);
        glAlphaFunc(GL_GREATER, 0.5f);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        // Must agree with the 0x4C7FCC skipped in the test: 0.3 × 255 = 76.5 is read back as 4C,
        // 0.5 as 7F and 0.8 as CC. Changing only one of the two would count the background as
        // model.
        glClearColor(0.3f, 0.5f, 0.8f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // The names are deleted before the base class tears down, while the context can still take the
    // call. The models are local to the test body and are already gone by now.
    void TearDown() override {
        for (auto& [name, texture] : textures) glDeleteTextures(1, &texture);
        PixelDrawTest::TearDown();
    }

    // Leaves the named texture bound, uploading it the first time. A failed decode returns false
    // and stores nothing in the map, so a later call would try the file again.
    bool bind(const std::string& name) {
        auto found = textures.find(name);
        if (found == textures.end()) {
            ImageData image;
            if (ImageDecoder::decodeFile(buildDir() + "/assets/images/" + name, 4, image) == 0) return false;
            GLuint texture = 0;
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            // Only level 0 is uploaded. The default minifying filter expects mipmaps and would
            // leave the texture incomplete, so it has to be replaced.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         image.pixels.get());
            found = textures.emplace(name, texture).first;
        }
        glBindTexture(GL_TEXTURE_2D, found->second);
        return true;
    }

    void save(const std::string& path) const { gl.saveScreenshot(path); }

    std::map<std::string, GLuint> textures;
};

TEST_F(ModelSceneTest, EveryModelDrawsTexturedInItsPlace) {
    const SceneEntry entries[] = {
        {"player", "mob/char.png", [] { return std::make_unique<HumanoidModel>(0.0f, 0.0f); }, drawMob},
        {"zombie", "mob/zombie.png", [] { return std::make_unique<ZombieModel>(); }, drawMob},
        {"skeleton", "mob/skeleton.png", [] { return std::make_unique<SkeletonModel>(); }, drawMob},
        {"creeper", "mob/creeper.png", [] { return std::make_unique<CreeperModel>(0.0f); }, drawMob},
        {"spider", "mob/spider.png", [] { return std::make_unique<SpiderModel>(); }, drawMob},
        {"cow", "mob/cow.png", [] { return std::make_unique<CowModel>(); }, drawMob},
        {"pig", "mob/pig.png", [] { return std::make_unique<PigModel>(0.0f); }, drawMob},
        {"woolly sheep", "mob/sheep_0.png", [] { return std::make_unique<SheepModel>(false); }, drawMob},
        {"shorn sheep", "mob/sheep.png", [] { return std::make_unique<SheepModel>(true); }, drawMob},
        {"chicken", "mob/chicken.png", [] { return std::make_unique<ChickenModel>(); }, drawMob},
        {"chest", "item/chest/normal.png", [] { return std::make_unique<ChestModel>(false); },
         [](Model& m) {
             // The cast relies on this entry's own factory making a ChestModel. Only the lid is
             // posed, as render() turns the lock to the same angle.
             static_cast<ChestModel&>(m).lid.xRot = -0.6f;
             m.render();
         }},
        {"large chest", "item/chest/double_normal.png", [] { return std::make_unique<ChestModel>(true); },
         [](Model& m) { m.render(); }},
        {"sign", "item/sign.png", [] { return std::make_unique<SignModel>(); }, [](Model& m) { m.render(); }},
        {"minecart", "entity/minecart.png", [] { return std::make_unique<MinecartModel>(); },
         [](Model& m) { m.render(nullptr, 0, 0, -0.1f, 0, 0, 0.0625f); }},
    };
    constexpr int COLUMNS = 5;
    // Three rows are fixed here: the 14 entries fill 5, 5 and 4 cells. A sixteenth entry would
    // fall below the window unless this divisor grows.
    const int cellW = gl.width / COLUMNS, cellH = gl.height / 3;
    std::vector<std::unique_ptr<Model>> models;
    for (size_t i = 0; i < std::size(entries); ++i) {
        const SceneEntry& e = entries[i];
        ASSERT_TRUE(bind(e.texture)) << e.name << ": " << e.texture;
        models.push_back(e.make());
        glPushMatrix();
        // The centre of the cell: entry 7 has column 7 % 5 = 2 and row 7 / 5 = 1, so it lands at
        // 2.5 cell widths and 1.5 cell heights. Vertices pass through these calls from the last to
        // the first: lift, scale, turn, tilt, then move to the cell.
        glTranslatef(cellW * (i % COLUMNS + 0.5f), cellH * (i / COLUMNS + 0.5f), 0.0f);
        glRotatef(-20.0f, 1, 0, 0); // seen a little from above
        glRotatef(150.0f, 0, 1, 0); // the face towards the viewer, turned to show a side
        // Three pixels per model unit; x mirrored as well as the window's y, so
        // that faces keep the winding the game's view gives them.
        glScalef(-48, 48, 48);
        // 0.75 is 12 model units at 0.0625, so feet at y 24 end up 12 units, or 36 pixels before
        // the tilt, below the cell's middle.
        glTranslatef(0, -0.75f, 0); // mobs stand on y 24: lift them into the cell
        e.draw(*models.back());
        glPopMatrix();
    }
    const std::string shots = buildDir() + "/window-shots";
    std::filesystem::create_directories(shots);
    // Saved ahead of the checks, so a failed expectation still leaves a picture to look at.
    save(shots + "/models.png");

    for (size_t i = 0; i < std::size(entries); ++i) {
        const int x0 = cellW * int(i % COLUMNS), y0 = cellH * int(i / COLUMNS);
        // readPixels counts rows from the bottom while y0 counts from the top. With a height of
        // 720 and cells of 240, the top row of cells is read from 480.
        const std::vector<unsigned char> px = gl.readPixels(x0, gl.height - y0 - cellH, cellW, cellH);
        int covered = 0;
        std::set<unsigned> colours;
        for (size_t p = 0; p < px.size(); p += 4) {
            const unsigned c = unsigned(px[p]) << 16 | unsigned(px[p + 1]) << 8 | px[p + 2];
            if (c == 0x4C7FCC) continue; // the clear colour
            ++covered;
            colours.insert(c);
        }
        // One flat colour would pass the coverage check, so three or more distinct colours are
        // asked for as well.
        EXPECT_GT(covered, 600) << entries[i].name;
        EXPECT_GT(colours.size(), 2u) << entries[i].name << ": textured";
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

} // namespace
