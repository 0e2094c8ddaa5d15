/*
 * Takes pictures through the level with a LevelRenderer attached to it, and looks at what reaches
 * a platform that records the request in place of storing an image. Checked are the file name, the
 * picture size taken from the game, and that the view settings come back as they were. The fixture
 * wires game, player and renderer together by raw pointers, so the order of setting up and taking
 * down matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "client/Cubeshire.h"
#include "client/renderer/LevelEffects.h"
#include "client/renderer/LevelRenderer.h"
#include "client/renderer/support/ChunkWorld.h"
#include "world/entity/TripodCamera.h"
#include "world/entity/player/Player.h"

namespace {

// A platform that keeps the pictures it is handed.
class PicturePlatform : public AppPlatform {
public:
    std::string getImagePath(const std::string& name, bool) override { return name; }
    void loadPNG(ImageData&, const std::string&, bool) override {}
    // Keeps the arguments and writes no file, so a test can count the pictures and read their
    // paths and sizes.
    void saveScreenshot(const std::string& path, int width, int height) override {
        saved.push_back({path, width, height});
    }
    struct Picture {
        std::string path;
        int width, height;
    };
    std::vector<Picture> saved;
};

// A level renderer listening to the flat test world, with no GL: the
// picture's drawing is the game renderer's and is left out here.
class TripodPictureTest : public levelrender::ChunkWorldTest {
protected:
    void SetUp() override {
        // The base class goes first because the player and the renderer below are given its level.
        ChunkWorldTest::SetUp();
        game = std::make_unique<Cubeshire>();
        game->setPlatform(&platform);
        game->dataPath = "/home/someone/data";
        // These two numbers come back as the width and height of the saved picture.
        game->width = 854;
        game->height = 480;
        player = std::make_unique<Player>(level.get(), false);
        game->cameraTarget = player.get();
        renderer = std::make_unique<LevelRenderer>(game.get(), nullptr);
        // Set before the level is attached, so that no mesh of that level is handed to the default
        // upload, as there is no GL here.
        renderer->setMeshUpload(levelrender::keepOnCpu);
        renderer->setLevel(level.get());
    }
    void TearDown() override {
        // The renderer lets go of the level while both still exist; the base class takes its world
        // down last. The game's pointers to the player and the platform are cleared in between.
        renderer->setLevel(nullptr);
        renderer.reset();
        game->cameraTarget = nullptr;
        game->setPlatform(nullptr);
        ChunkWorldTest::TearDown();
    }

    // Declared before the game, so it is destroyed after the game that points to it.
    PicturePlatform platform;
    std::unique_ptr<Cubeshire> game;
    std::unique_ptr<Player> player;
    std::unique_ptr<LevelRenderer> renderer;
};

TEST_F(TripodPictureTest, PicturesAreNamedByTheDataFolderAndARunningNumber) {
    struct Case {
        const char* name;
        long long timeMs;
        const char* file;
    } cases[] = {
        {"early: four digits at least", 7, "/d/games/com.tarvok/img_0007.jpg"},
        {"four digits", 1234, "/d/games/com.tarvok/img_1234.jpg"},
        {"more digits are kept", 987654, "/d/games/com.tarvok/img_987654.jpg"},
    };
    // The number is the time in milliseconds, padded with zeros to four digits and never cut: 7
    // gives img_0007, 987654 keeps its six digits.
    for (const Case& c : cases) EXPECT_EQ(LevelEffects::pictureName("/d", c.timeMs), c.file) << c.name;
}

TEST_F(TripodPictureTest, ThePictureGoesToThePlatformAndTheViewIsPutBack) {
    // The two cases start from opposite settings, so putting back fixed values instead of the
    // earlier ones would fail in one of them.
    struct Case {
        const char* name;
        bool hideGui, thirdPerson;
    } cases[] = {{"first person with the HUD", false, false}, {"third person, HUD hidden", true, true}};
    TripodCamera camera(level.get(), player.get(), 4.0f, 17.0f, 4.0f);
    for (const Case& c : cases) {
        // Emptied per case, so the count of one below means one picture for this call.
        platform.saved.clear();
        game->options.hideGui = c.hideGui;
        game->options.thirdPersonView = c.thirdPerson;
        level->takePicture(&camera, player.get());
        ASSERT_EQ(platform.saved.size(), 1u) << c.name;
        // The number depends on when the test runs, so a pattern stands in for it. The match has
        // to cover the whole path, which also pins the folder under dataPath.
        EXPECT_TRUE(std::regex_match(platform.saved[0].path,
                                     std::regex("/home/someone/data/games/com\\.tarvok/img_[0-9]{4,}\\.jpg")))
            << platform.saved[0].path;
        EXPECT_EQ(platform.saved[0].width, 854);
        EXPECT_EQ(platform.saved[0].height, 480);
        EXPECT_EQ(game->options.hideGui, c.hideGui) << c.name;
        EXPECT_EQ(game->options.thirdPersonView, c.thirdPerson) << c.name;
        // The picture is taken from the tripod camera, yet the game must be looking through the
        // player again afterwards.
        EXPECT_EQ(game->cameraTarget, player.get()) << c.name;
    }
}

} // namespace
