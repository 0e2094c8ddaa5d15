#include "window/GameFlowTest.h"

#include <fstream>

#include "world/level/storage/RegionFile.h"

// What the player is told about the world's files: a damaged world in the
// list, the repairs made while a world opened, and a disk too full to save.
namespace {

constexpr GameFlowTest::Point FirstRow{300, 140};

// A chat line: white letters on the chat's band at the top left (a band
// all cloud would be brighter).
bool chatText(const Region& r) { return r.nearWhite > 600 && r.red < 200; }
// The band of the chat's first line, in window pixels.
constexpr int ChatX0 = 4, ChatY0 = 82, ChatX1 = 420, ChatY1 = 104;
// The pause screen's line about a failed save: a light red text at its top.
bool redText(const Region& r) { return r.lightRed > 150; }

} // namespace

class WorldFilesFlowTest : public GameFlowTest {
protected:
    WorldFilesFlowTest() { startsAtOnce = false; }

    std::string worlds() const { return dataFolder() + "/cubeshireWorlds"; }
    static void write(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(WorldFilesFlowTest, AWorldWhoseLevelFilesCannotBeReadIsListedAsDamagedAndNeverOpened) {
    write(worlds() + "/Broken world/level.dat", "these bytes are no level data");
    write(worlds() + "/Broken world/chunks.dat", "kept as it is");
    startGame();
    ASSERT_FALSE(HasFatalFailure());
    click(TitlePlayButton);
    ASSERT_TRUE(waitFor("files-damaged-listed.png", 40, 110, 800, 185, redText)) << "the row's damaged line";
    click(FirstRow);
    // Still the play screen after the press: its edit mode answers.
    click(PlayEditButton);
    ASSERT_TRUE(waitFor("files-damaged-pressed.png", 765, 135, 785, 152,
                        [](const Region& r) { return r.red > 1.5 * r.green; }))
        << "the row's delete icon, on the play screen still";
    EXPECT_EQ(game->output().find("Generating level"), std::string::npos) << game->output();
    EXPECT_EQ(read(worlds() + "/Broken world/level.dat"), "these bytes are no level data");
    EXPECT_EQ(read(worlds() + "/Broken world/chunks.dat"), "kept as it is");
    EXPECT_FALSE(std::filesystem::exists(worlds() + "/Broken world/players")) << "nothing made in it";
    closeGame();
}

TEST_F(WorldFilesFlowTest, RepairsMadeWhileAWorldOpensAreToldOnEnteringIt) {
    startGame();
    ASSERT_FALSE(HasFatalFailure());
    makeWorld("files-repair", false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForHotbar("files-repair-world.png")) << game->output();
    closeGame();
    ASSERT_FALSE(HasFatalFailure());

    // entities.dat and level.dat damaged, one chunk record's length broken.
    const std::string world = worlds() + "/My World";
    write(world + "/entities.dat", "ENT");
    write(world + "/level.dat", "junk");
    {
        RegionFile region(world);
        ASSERT_TRUE(region.open());
        const long long at = (long long)(region.getEntry(8, 8) >> 8) * RegionFile::SECTOR_BYTES;
        region.close();
        std::fstream f(world + "/chunks.dat", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(at);
        f.write("\xff\xff\xff\x7f", 4);
    }
    startGame();
    ASSERT_FALSE(HasFatalFailure());
    click(TitlePlayButton);
    ASSERT_TRUE(waitFor("files-repair-listed.png", 40, 110, 800, 185, buttonGrey)) << "the world's row";
    click(FirstRow);
    ASSERT_TRUE(waitForHotbar("files-repair-entered.png")) << game->output();
    ASSERT_TRUE(waitFor("files-repair-told.png", ChatX0, ChatY0, ChatX1, ChatY1, chatText))
        << "the repairs in the chat\n" << game->output();
    EXPECT_TRUE(std::filesystem::exists(world + "/entities.dat.damaged"));
    const std::string out = game->output();
    EXPECT_NE(out.find("level.dat could not be read"), std::string::npos) << out;
    EXPECT_NE(out.find("entities.dat could not be read"), std::string::npos) << out;
    EXPECT_NE(out.find("made anew from the seed"), std::string::npos) << out;
    closeGame();
}

TEST_F(WorldFilesFlowTest, AFullDiskIsToldInTheChatAndOnThePauseScreenUntilTheWorldSavesAgain) {
    // The worlds live on a disk of 40 MB that only the game sees.
    std::filesystem::create_directories(worlds());
    game = std::make_unique<GameProcess>();
    ASSERT_TRUE(game->startOnSmallDisk(buildDir() + "/cubeshire", root, root + "/game-output.txt", worlds(),
                                       40u << 20));
    window = game->waitForWindow(Title);
    ASSERT_NE(window, 0u) << game->output();
    ImageData shot;
    ASSERT_TRUE(ScreenLook::waitForPicture(window, shots + "/files-full-start.png", shot)) << game->output();
    makeWorld("files-full", false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForHotbar("files-full-world.png")) << game->output();

    // The disk fills up; the game menu's save cannot be written.
    ASSERT_EQ(game->inGameMounts("fallocate -l $(( $(df --output=avail -B1 \"" + worlds() +
                                 "\" | tail -1) - 4096 )) \"" + worlds() + "/filler\""),
              0);
    ASSERT_TRUE(WindowTools::key(window, "Escape"));
    ASSERT_TRUE(waitFor("files-full-pause.png", 10, 10, 844, 60, redText)) << "the game menu tells it\n"
                                                                            << game->output();
    ASSERT_TRUE(game->waitForOutput("The world could not be saved: the disk is full", 30));
    ASSERT_TRUE(WindowTools::key(window, "Escape"));
    ASSERT_TRUE(waitFor("files-full-chat.png", ChatX0, ChatY0, ChatX1, ChatY1, chatText)) << "the chat tells it";

    // Room again: the next try saves the whole world.
    ASSERT_EQ(game->inGameMounts("rm \"" + worlds() + "/filler\""), 0);
    ASSERT_TRUE(game->waitForOutput("The world is saved again.", 60)) << game->output();
    ASSERT_TRUE(waitFor("files-full-saved.png", ChatX0, ChatY0, ChatX1, ChatY1, chatText)) << "the chat tells it";
    closeGame();
}
