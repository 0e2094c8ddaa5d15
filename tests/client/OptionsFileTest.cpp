#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "client/Options.h"
#include "client/OptionsFile.h"
#include "client/support/WatchingGame.h"
#include "platform/DesktopAppPlatform.h"
#include "TempFolderTest.h"

namespace {

using Option = Options::Option;

class SmallScreenPlatform : public DesktopAppPlatform {
public:
    SmallScreenPlatform() : DesktopAppPlatform("unused") {}
    float getPixelsPerMillimeter() override { return 3.0f; }
};

const char* const DEFAULT_FILE =
    "mp_username:Rowan\n"
    "game_difficulty:2\n"
    "game_thirdperson:0\n"
    "gfx_pixeldensity:3\n"
    "mp_server_visible:1\n"
    "ctrl_sensitivity:0.5\n"
    "ctrl_invertmouse:0\n"
    "ctrl_islefthanded:0\n"
    "ctrl_usetouchscreen:0\n"
    "ctrl_usetouchjoypad:0\n"
    "feedback_vibration:1\n"
    "gfx_renderdistance:2\n"
    "gfx_fancygraphics:1\n"
    "gfx_fancyskies:1\n"
    "gfx_animatetextures:1\n"
    "gfx_hidegui:0\n"
    "audio_sound:1\n"
    "old_game_version_major:0\n"
    "old_game_version_minor:8\n"
    "old_game_version_patch:1\n"
    "old_game_version_beta:0\n";

class OptionsFileTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        game.supportsNonTouchscreen = true;
        game.setPlatform(&platform);
        start();
    }
    // A fresh start of the program: defaults, then the file.
    void start() {
        game.options.init(&game, root);
        game.options.update();
    }
    std::string file() const { return readFile(at("options.txt")); }
    void writeOptions(const std::string& text) const { writeFile(at("options.txt"), text); }

    SmallScreenPlatform platform;
    WatchingGame game;
    Options& options = game.options;
};

TEST_F(OptionsFileTest, FirstStartWritesTheDefaultsByteForByte) {
    EXPECT_FALSE(std::filesystem::exists(at("options.txt")));
    options.validateVersion();
    EXPECT_EQ(game.calls, std::vector<std::string>{"updated 0.0.0.0"});
    EXPECT_EQ(file(), DEFAULT_FILE);
    EXPECT_FALSE(std::filesystem::exists(at("options.txt.tmp")));

    // Read back, nothing differs; saving again gives the same bytes.
    game.calls.clear();
    start();
    options.validateVersion();
    EXPECT_TRUE(game.calls.empty());
    options.save();
    EXPECT_EQ(file(), DEFAULT_FILE);
    options.save();
    EXPECT_EQ(file(), DEFAULT_FILE);
}

TEST_F(OptionsFileTest, ChangedValuesRoundTrip) {
    options.set(&Option::NAME, std::string("Ash Grey"));
    options.set(&Option::DIFFICULTY, 0);
    options.set(&Option::SOUND, 0.35f);
    options.set(&Option::PIXELS_PER_MILLIMETER, 7.25f);
    options.set(&Option::RENDER_DISTANCE, 3);
    options.thirdPersonView = true;
    options.invertYMouse = true;
    options.hideGui = true;
    options.fancySkies = false;
    options.serverVisible = false;
    options.isLeftHanded = true;
    options.destroyVibration = false;
    options.animateTextures = false;
    options.fancyGraphics = false;
    options.save();
    const std::string saved = file();

    start();
    EXPECT_EQ(options.getStringValue(&Option::NAME), "Ash Grey");
    EXPECT_EQ(options.difficulty, 0);
    EXPECT_FLOAT_EQ(options.soundVolume, 0.35f);
    EXPECT_FLOAT_EQ(options.pixelsPerMillimeter, 7.25f);
    EXPECT_EQ(options.viewDistance, 3);
    EXPECT_TRUE(options.thirdPersonView && options.invertYMouse && options.hideGui && options.isLeftHanded);
    EXPECT_FALSE(options.fancySkies || options.serverVisible || options.destroyVibration || options.animateTextures ||
                 options.fancyGraphics);
    options.save();
    EXPECT_EQ(file(), saved);
}

TEST_F(OptionsFileTest, SensitivityDoesNotDriftOverSaveAndLoad) {
    for (float chosen : {0.5f, 0.0f, 1.0f, 0.123457f, 0.9f}) {
        options.set(&Option::SENSITIVITY, chosen);
        const float look = options.getLookSensitivity();
        for (int cycle = 0; cycle < 10; ++cycle) {
            options.save();
            start();
        }
        EXPECT_FLOAT_EQ(options.getProgressValue(&Option::SENSITIVITY), chosen) << chosen;
        EXPECT_FLOAT_EQ(options.getLookSensitivity(), look) << chosen;
    }
}

TEST_F(OptionsFileTest, TokenRules) {
    struct Row {
        const char* name;
        std::string text;
        std::vector<std::string> tokens;
    };
    const std::vector<Row> rows = {
        {"key and value", "a:b\n", {"a", "b"}},
        {"empty value gives one token", "mp_username:\ngame_difficulty:0\n", {"mp_username", "game_difficulty", "0"}},
        {"more colons more tokens", "mp_username:a:b\n", {"mp_username", "a", "b"}},
        {"trailing blanks stripped, leading kept", "ctrl_invertmouse: YES \t\r\n", {"ctrl_invertmouse", " YES"}},
        {"short lines skipped", "a\n\n:\nxy:z\nab", {"xy", "z"}},
        {"three characters with the newline kept", "ab\n", {"ab"}},
        {"two characters and newline kept", "a:b", {"a", "b"}},
        {"empty pieces dropped", "::x::y:\n", {"x", "y"}},
        {"no final newline", "k:v", {"k", "v"}},
        {"long line read in pieces", std::string(127, 'k') + "tail:v\n", {std::string(127, 'k'), "tail", "v"}},
    };
    OptionsFile reader;
    reader.setSettingsFolderPath(root);
    for (const Row& r : rows) {
        writeOptions(r.text);
        EXPECT_EQ(reader.getOptionStrings(), r.tokens) << r.name;
    }
    std::filesystem::remove(at("options.txt"));
    EXPECT_TRUE(reader.getOptionStrings().empty());
}

TEST_F(OptionsFileTest, ReadingValues) {
    struct Row {
        const char* name;
        std::string text;
        std::function<bool(const Options&)> check;
    };
    const std::vector<Row> rows = {
        {"empty name takes the next key as name", "mp_username:\ngame_difficulty:0\n",
         [](const Options& o) { return o.username == "game_difficulty" && o.difficulty == 2; }},
        {"name with colon is cut", "mp_username:a:b\n", [](const Options& o) { return o.username == "a"; }},
        {"difficulty 1 reads as 2", "game_difficulty:1\n", [](const Options& o) { return o.difficulty == 2; }},
        {"difficulty 0 stays", "game_difficulty:0\n", [](const Options& o) { return o.difficulty == 0; }},
        {"difficulty YES is 1, so 2", "game_difficulty:YES\n", [](const Options& o) { return o.difficulty == 2; }},
        {"density 2.5 reads as 3", "gfx_pixeldensity:2.5\n", [](const Options& o) { return o.pixelsPerMillimeter == 3.0f; }},
        {"density 40 reads as 12", "gfx_pixeldensity:40\n", [](const Options& o) { return o.pixelsPerMillimeter == 12.0f; }},
        {"density nan ignored", "gfx_pixeldensity:nan\n", [](const Options& o) { return o.pixelsPerMillimeter == 3.0f; }},
        {"bool trimmed", "ctrl_invertmouse: YES \n", [](const Options& o) { return o.invertYMouse; }},
        {"bool true word", "gfx_hidegui:true\n", [](const Options& o) { return o.hideGui; }},
        {"bool NO", "gfx_fancyskies:NO\n", [](const Options& o) { return !o.fancySkies; }},
        {"bool junk leaves the value", "gfx_fancyskies:maybe\n", [](const Options& o) { return o.fancySkies; }},
        {"int with leading space", "gfx_renderdistance: 1\n", [](const Options& o) { return o.viewDistance == 1; }},
        {"render distance clamped", "gfx_renderdistance:9\n", [](const Options& o) { return o.viewDistance == 3; }},
        {"render distance negative clamped", "gfx_renderdistance:-4\n", [](const Options& o) { return o.viewDistance == 0; }},
        {"render distance junk ignored", "gfx_renderdistance:far\n", [](const Options& o) { return o.viewDistance == 2; }},
        {"sound clamped", "audio_sound:5\n", [](const Options& o) { return o.soundVolume == 1.0f; }},
        {"sound negative clamped", "audio_sound:-1\n", [](const Options& o) { return o.soundVolume == 0.0f; }},
        {"sound false word", "audio_sound:false\n", [](const Options& o) { return o.soundVolume == 0.0f; }},
        {"sensitivity clamped", "ctrl_sensitivity:3\n", [](const Options& o) { return o.sensitivity == 1.0f; }},
        {"touch screen 1 reads off", "ctrl_usetouchscreen:1\n", [](const Options& o) { return !o.useTouchscreen; }},
        {"joypad off without touch screen", "ctrl_usetouchjoypad:1\n", [](const Options& o) { return !o.useTouchJoypad; }},
        {"unknown key ignored", "game_ordercraftable:1\nmp_username:Kay\n", [](const Options& o) { return o.username == "Kay"; }},
        {"odd token count leaves last key", "mp_username:Kay\ngame_difficulty\n",
         [](const Options& o) { return o.username == "Kay" && o.difficulty == 2; }},
        {"name control bytes dropped", "mp_username:K\x01y\n", [](const Options& o) { return o.username == "Ky"; }},
        {"versions read", "old_game_version_major:1\nold_game_version_minor:2\nold_game_version_patch:3\nold_game_version_beta:4\n",
         [](const Options& o) {
             return o.lastMajorVersion == 1 && o.lastMinorVersion == 2 && o.lastPatchVersion == 3 && o.lastBetaVersion == 4;
         }},
    };
    for (const Row& r : rows) {
        writeOptions(r.text);
        start();
        EXPECT_TRUE(r.check(options)) << r.name;
    }
}

TEST_F(OptionsFileTest, JoypadSurvivesOnATouchDevice) {
    game.supportsNonTouchscreen = false;  // a touch-only device: touch controls always on
    writeOptions("ctrl_usetouchjoypad:1\nctrl_usetouchscreen:1\n");
    start();
    EXPECT_TRUE(options.useTouchJoypad);
    EXPECT_FALSE(options.useTouchscreen);
}

TEST_F(OptionsFileTest, ReadHelpers) {
    struct Row {
        const char* text;
        bool boolOk, boolValue;
        bool intOk;
        int intValue;
        bool floatOk;
        float floatValue;
    };
    const std::vector<Row> rows = {
        {"1", true, true, true, 1, true, 1.0f},       {" YES ", true, true, false, -7, false, -7.0f},
        {"YES", true, true, true, 1, true, 1.0f},     {"NO", true, false, true, 0, true, 0.0f},
        {"true", true, true, true, 1, true, 1.0f},    {"false", true, false, true, 0, true, 0.0f},
        {"0.5", false, false, true, 0, true, 0.5f},   {" 12", false, false, true, 12, true, 12.0f},
        {"x", false, false, false, -7, false, -7.0f}, {"", false, false, false, -7, false, -7.0f},
        {"inf", false, false, false, -7, false, -7.0f},
    };
    for (const Row& r : rows) {
        bool b = false;
        int i = -7;
        float f = -7.0f;
        EXPECT_EQ(Options::readBool(r.text, b), r.boolOk) << r.text;
        if (r.boolOk) {
            EXPECT_EQ(b, r.boolValue) << r.text;
        }
        EXPECT_EQ(Options::readInt(r.text, i), r.intOk) << r.text;
        EXPECT_EQ(i, r.intValue) << r.text;
        EXPECT_EQ(Options::readFloat(r.text, f), r.floatOk) << r.text;
        EXPECT_FLOAT_EQ(f, r.floatValue) << r.text;
    }
    std::vector<std::string> lines;
    Options::addOptionToSaveOutput(lines, "f", 0.493073f);
    Options::addOptionToSaveOutput(lines, "g", 12.0f);
    Options::addOptionToSaveOutput(lines, "b", true);
    Options::addOptionToSaveOutput(lines, "i", -3);
    Options::addOptionToSaveOutput(lines, "s", std::string("t"));
    EXPECT_EQ(lines, (std::vector<std::string>{"f:0.493073", "g:12", "b:1", "i:-3", "s:t"}));
}

TEST_F(OptionsFileTest, SaveFailuresAreSilentAndKeepTheOldFile) {
    options.validateVersion();
    const std::string before = file();
    // The settings folder is gone: nothing is written, values stay in memory.
    Options elsewhere;
    elsewhere.init(&game, root + "/missing/folder");
    elsewhere.toggle(&Option::HIDE_GUI, 1);
    EXPECT_TRUE(elsewhere.hideGui);
    EXPECT_FALSE(std::filesystem::exists(root + "/missing"));
    // A leftover temporary file does not disturb the next save.
    writeFile(at("options.txt.tmp"), "half a file");
    options.toggle(&Option::HIDE_GUI, 1);
    EXPECT_NE(file(), before);
    EXPECT_NE(file().find("gfx_hidegui:1\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(at("options.txt.tmp")));
}

TEST_F(OptionsFileTest, VersionCheck) {
    struct Row {
        const char* name;
        std::string stored;
        std::vector<std::string> calls;
    };
    const std::vector<Row> rows = {
        {"same version", "old_game_version_major:0\nold_game_version_minor:8\nold_game_version_patch:1\nold_game_version_beta:0\n", {}},
        {"older patch", "old_game_version_minor:8\nold_game_version_patch:0\n", {"updated 0.8.0.0"}},
        {"beta differs", "old_game_version_minor:8\nold_game_version_patch:1\nold_game_version_beta:2\n", {"updated 0.8.1.2"}},
        {"first start", "", {"updated 0.0.0.0"}},
    };
    for (const Row& r : rows) {
        writeOptions(r.stored);
        start();
        game.calls.clear();
        options.validateVersion();
        EXPECT_EQ(game.calls, r.calls) << r.name;
        EXPECT_EQ(options.lastMinorVersion, 8) << r.name;
        EXPECT_EQ(options.lastPatchVersion, 1) << r.name;
        if (!r.calls.empty()) {
            EXPECT_NE(file().find("old_game_version_patch:1\nold_game_version_beta:0\n"), std::string::npos) << r.name;
        }
    }
}

}  // namespace
