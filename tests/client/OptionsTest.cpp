#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "client/I18n.h"
#include "client/Options.h"
#include "client/User.h"
#include "client/support/WatchingGame.h"
#include "platform/DesktopAppPlatform.h"
#include "TempFolderTest.h"

namespace {

using Option = Options::Option;

class DensityPlatform : public DesktopAppPlatform {
public:
    explicit DensityPlatform(float ppm, bool touch = false) : DesktopAppPlatform("unused"), density(ppm), hasTouch(touch) {}
    float getPixelsPerMillimeter() override { return density; }
    bool supportsTouchscreen() override { return hasTouch; }

private:
    float density;
    bool hasTouch;
};

class OptionsTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        game.supportsNonTouchscreen = true;
        game.setPlatform(&platform);
        game.options.init(&game, root);
        game.calls.clear();
    }

    DensityPlatform platform{10.0f};
    WatchingGame game;
    Options& options = game.options;
};

TEST_F(OptionsTest, DescriptorsAndDefaults) {
    struct Row {
        const Option* option;
        int kind;
        const char* caption;
        int ordinal;
    };
    const std::vector<Row> rows = {
        {&Option::MUSIC, 1, "options.music", 0},
        {&Option::SOUND, 1, "options.sound", 1},
        {&Option::INVERT_MOUSE, 0, "options.invertMouse", 2},
        {&Option::SENSITIVITY, 1, "options.sensitivity", 3},
        {&Option::RENDER_DISTANCE, 3, "options.renderDistance", 4},
        {&Option::VIEW_BOBBING, 0, "options.viewBobbing", 5},
        {&Option::LIMIT_FRAMERATE, 0, "options.limitFramerate", 7},
        {&Option::DIFFICULTY, 3, "options.difficulty", 8},
        {&Option::GRAPHICS, 0, "options.graphics", 9},
        {&Option::GUI_SCALE, 3, "options.guiScale", 11},
        {&Option::THIRD_PERSON, 0, "options.thirdperson", 12},
        {&Option::HIDE_GUI, 0, "options.hidegui", 13},
        {&Option::SERVER_VISIBLE, 0, "options.servervisible", 14},
        {&Option::LEFT_HANDED, 0, "options.lefthanded", 15},
        {&Option::USE_TOUCHSCREEN, 0, "options.usetouchscreen", 16},
        {&Option::USE_TOUCH_JOYPAD, 0, "options.usetouchpad", 17},
        {&Option::DESTROY_VIBRATION, 0, "options.destroyvibration", 18},
        {&Option::FANCY_SKIES, 0, "options.fancyskies", 19},
        {&Option::ANIMATE_TEXTURES, 0, "options.animatetextures", 20},
        {&Option::PIXELS_PER_MILLIMETER, 1, "options.pixelspermilimeter", 21},
        {&Option::NAME, 2, "options.name", 22},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.option->kind, r.kind) << r.caption;
        EXPECT_EQ(r.option->getCaptionId(), r.caption);
        EXPECT_EQ(r.option->getId(), r.ordinal) << r.caption;
    }

    struct BoolRow {
        const Option* option;
        bool value;
    };
    for (const BoolRow& r : std::vector<BoolRow>{{&Option::INVERT_MOUSE, false},  {&Option::VIEW_BOBBING, true},
                                                 {&Option::LIMIT_FRAMERATE, false}, {&Option::GRAPHICS, true},
                                                 {&Option::THIRD_PERSON, false},  {&Option::HIDE_GUI, false},
                                                 {&Option::SERVER_VISIBLE, true}, {&Option::LEFT_HANDED, false},
                                                 {&Option::USE_TOUCHSCREEN, false}, {&Option::USE_TOUCH_JOYPAD, false},
                                                 {&Option::DESTROY_VIBRATION, true}, {&Option::FANCY_SKIES, true},
                                                 {&Option::ANIMATE_TEXTURES, true}, {&Option::MUSIC, false},
                                                 {&Option::NAME, false}, {nullptr, false}}) {
        EXPECT_EQ(options.getBooleanValue(r.option), r.value) << (r.option ? r.option->captionKey : "null");
    }
    EXPECT_FLOAT_EQ(options.getProgressValue(&Option::MUSIC), 1.0f);
    EXPECT_FLOAT_EQ(options.getProgressValue(&Option::SOUND), 1.0f);
    EXPECT_FLOAT_EQ(options.getProgressValue(&Option::SENSITIVITY), 0.5f);
    EXPECT_FLOAT_EQ(options.getProgressValue(&Option::PIXELS_PER_MILLIMETER), 10.0f);
    EXPECT_FLOAT_EQ(options.getProgressValue(&Option::DIFFICULTY), 0.0f);
    EXPECT_EQ(options.getIntValue(&Option::DIFFICULTY), 2);
    EXPECT_EQ(options.getIntValue(&Option::RENDER_DISTANCE), 2);
    EXPECT_EQ(options.getIntValue(&Option::GUI_SCALE), 0);
    EXPECT_EQ(options.getStringValue(&Option::NAME), "Rowan");
    EXPECT_EQ(options.getStringValue(&Option::MUSIC), "");
    EXPECT_EQ(options.getValues(&Option::DIFFICULTY), (std::vector<int>{0, 2}));
    EXPECT_EQ(options.getValues(&Option::RENDER_DISTANCE), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_TRUE(options.getValues(&Option::SOUND).empty());
    EXPECT_FLOAT_EQ(options.getProgrssMin(&Option::PIXELS_PER_MILLIMETER), 3.0f);
    EXPECT_FLOAT_EQ(options.getProgrssMax(&Option::PIXELS_PER_MILLIMETER), 12.0f);
    EXPECT_FLOAT_EQ(options.getProgrssMin(&Option::SOUND), 0.0f);
    EXPECT_FLOAT_EQ(options.getProgrssMax(&Option::SOUND), 1.0f);
    EXPECT_FLOAT_EQ(options.getProgrssMax(nullptr), 1.0f);
    EXPECT_EQ(options.getDescription(&Option::SOUND, "as is"), "as is");
    EXPECT_FLOAT_EQ(options.flySpeed, 1.0f);
}

TEST_F(OptionsTest, DefaultKeyMappings) {
    struct Row {
        const KeyMapping* mapping;
        const char* name;
        int key;
    };
    const std::vector<Row> rows = {
        {&options.keyUp, "key.forward", 19},        {&options.keyLeft, "key.left", 21},
        {&options.keyDown, "key.back", 20},         {&options.keyRight, "key.right", 22},
        {&options.keyJump, "key.jump", 23},         {&options.keyInventory, "key.inventory", 69},
        {&options.keyDrop, "key.drop", 81},         {&options.keyChat, "key.chat", 84},
        {&options.keyFog, "key.fog", 70},           {&options.keySneak, "key.sneak", 10},
        {&options.keyCraft, "key.crafting", 109},   {&options.keyDestroy, "key.destroy", 102},
        {&options.keyUse, "key.use", 103},          {&options.keyMenuNext, "key.menu.next", 20},
        {&options.keyMenuPrevious, "key.menu.previous", 19}, {&options.keyMenuOk, "key.menu.ok", 23},
        {&options.keyMenuCancel, "key.menu.cancel", 4},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.mapping->name, r.name);
        EXPECT_EQ(r.mapping->key, r.key) << r.name;
    }
    const std::vector<std::string> table = {"key.forward", "key.left",  "key.back",      "key.right",
                                            "key.jump",    "key.sneak", "key.drop",      "key.inventory",
                                            "key.chat",    "key.fog",   "key.destroy",   "key.use",
                                            "key.menu.next", "key.menu.previous", "key.menu.ok", "key.menu.cancel"};
    for (int i = 0; i < Options::KEY_MAPPING_COUNT; ++i) EXPECT_EQ(options.getKeyMapping(i)->name, table[i]) << i;
}

TEST_F(OptionsTest, SetKeyChangesTheIndexedMappingAndChecksTheIndex) {
    struct Row {
        int index, code;
        bool accepted;
        const KeyMapping* changed;
    };
    const std::vector<Row> rows = {
        {9, 72, true, &options.keyFog},  {5, 11, true, &options.keySneak}, {0, 87, true, &options.keyUp},
        {15, 27, true, &options.keyMenuCancel}, {16, 1, false, nullptr}, {-1, 1, false, nullptr},
        {1000, 1, false, nullptr},
    };
    for (const Row& r : rows) {
        options.initDefaultValues();
        std::vector<int> before;
        for (int i = 0; i < Options::KEY_MAPPING_COUNT; ++i) before.push_back(options.getKeyMapping(i)->key);
        const int craftBefore = options.keyCraft.key;
        EXPECT_EQ(options.setKey(r.index, r.code), r.accepted) << r.index;
        for (int i = 0; i < Options::KEY_MAPPING_COUNT; ++i) {
            const KeyMapping* m = options.getKeyMapping(i);
            EXPECT_EQ(m->key, m == r.changed ? r.code : before[i]) << r.index << " entry " << i;
        }
        EXPECT_EQ(options.keyCraft.key, craftBefore);
    }
    EXPECT_EQ(options.getKeyMapping(16), nullptr);
}

TEST_F(OptionsTest, ToggleCyclesAndAnnounces) {
    struct Row {
        const char* name;
        const Option* option;
        int start;  // int options: the start value
        int step;
        int expected;
        std::string call;
    };
    const std::vector<Row> rows = {
        {"difficulty 2 + 1", &Option::DIFFICULTY, 2, 1, 3, "bool options.difficulty 0"},
        {"difficulty 3 + 1 wraps", &Option::DIFFICULTY, 3, 1, 0, "bool options.difficulty 0"},
        {"render distance 0 - 1 wraps", &Option::RENDER_DISTANCE, 0, -1, 3, "bool options.renderDistance 0"},
        {"render distance 1 + 2", &Option::RENDER_DISTANCE, 1, 2, 3, "bool options.renderDistance 0"},
        {"gui scale 3 + 1", &Option::GUI_SCALE, 3, 1, 0, "bool options.guiScale 0"},
    };
    for (const Row& r : rows) {
        options.difficulty = options.viewDistance = options.guiScale = r.start;
        game.calls.clear();
        options.toggle(r.option, r.step);
        const int value = r.option == &Option::GUI_SCALE ? options.guiScale : options.getIntValue(r.option);
        EXPECT_EQ(value, r.expected) << r.name;
        EXPECT_EQ(game.calls, std::vector<std::string>{r.call}) << r.name;
    }

    game.calls.clear();
    options.toggle(&Option::HIDE_GUI, 1);
    options.toggle(&Option::HIDE_GUI, 1);
    options.toggle(&Option::GRAPHICS, 1);
    options.toggle(&Option::SOUND, 1);  // not a toggle: announced with false, nothing changes
    EXPECT_EQ(game.calls, (std::vector<std::string>{"bool options.hidegui 1", "bool options.hidegui 0",
                                                    "bool options.graphics 0", "bool options.sound 0"}));
    EXPECT_FLOAT_EQ(options.soundVolume, 1.0f);
    // Every toggle saves.
    EXPECT_NE(readFile(at("options.txt")).find("gfx_fancygraphics:0\n"), std::string::npos);
}

TEST_F(OptionsTest, SetStoresInRangeAndAnnounces) {
    struct Row {
        const char* name;
        const Option* option;
        float value;
        float expected;
    };
    const std::vector<Row> floats = {
        {"sound in range", &Option::SOUND, 0.25f, 0.25f},
        {"sound above range", &Option::SOUND, 5.0f, 1.0f},
        {"music below range", &Option::MUSIC, -2.0f, 0.0f},
        {"sensitivity", &Option::SENSITIVITY, 0.75f, 0.75f},
        {"density above", &Option::PIXELS_PER_MILLIMETER, 40.0f, 12.0f},
        {"density below", &Option::PIXELS_PER_MILLIMETER, 2.5f, 3.0f},
        {"density inside", &Option::PIXELS_PER_MILLIMETER, 7.5f, 7.5f},
        {"sound not a number is ignored", &Option::SOUND, std::nanf(""), 1.0f},
    };
    for (const Row& r : floats) {
        options.initDefaultValues();
        game.calls.clear();
        options.set(r.option, r.value);
        EXPECT_FLOAT_EQ(options.getProgressValue(r.option), r.expected) << r.name;
        ASSERT_EQ(game.calls.size(), 1u) << r.name;
        EXPECT_EQ(game.calls[0].rfind("float " + r.option->captionKey, 0), 0u) << r.name;
    }
    // The density change reaches the game's own copies.
    options.set(&Option::PIXELS_PER_MILLIMETER, 8.0f);
    EXPECT_FLOAT_EQ(game.pixelsPerMillimeter, 8.0f);
    EXPECT_FLOAT_EQ(game.invPixelsPerMillimeter, 0.125f);

    struct IntRow {
        const Option* option;
        int value, expected;
    };
    for (const IntRow& r : std::vector<IntRow>{{&Option::DIFFICULTY, 0, 0}, {&Option::DIFFICULTY, 7, 3},
                                                {&Option::DIFFICULTY, -1, 0}, {&Option::RENDER_DISTANCE, 1, 1},
                                                {&Option::RENDER_DISTANCE, 9, 3}}) {
        options.set(r.option, r.value);
        EXPECT_EQ(options.getIntValue(r.option), r.expected) << r.option->captionKey << " " << r.value;
    }
    game.calls.clear();
    options.set(&Option::HIDE_GUI, 1);  // not an int option: nothing stored, still announced
    EXPECT_EQ(game.calls, std::vector<std::string>{"int options.hidegui 1"});
    EXPECT_FALSE(options.hideGui);
}

TEST_F(OptionsTest, SetNameCopiesToTheUserAndKeepsTheFileIntact) {
    game.user = std::make_unique<User>("Old", "");
    struct Row {
        std::string given, stored;
    };
    const std::vector<Row> rows = {
        {"Ash", "Ash"},
        {"", "Rowan"},
        {"a:b", "ab"},
        {"line\nmp_username:Evil", "linemp_usernameEvil"},
        {"tab\there", "tabhere"},
        {"\r\n:", "Rowan"},
        {"  spaced  ", "spaced"},
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},
        // Its line in the options file holds 114 bytes of name at most.
        {std::string(114, 'n'), std::string(114, 'n')},
        {std::string(300, 'n'), std::string(114, 'n')},
        {std::string(113, 'n') + "\xC3\xAB", std::string(113, 'n')},
        {std::string(113, 'n') + " x", std::string(113, 'n')},
    };
    for (const Row& r : rows) {
        game.calls.clear();
        options.set(&Option::NAME, r.given);
        EXPECT_EQ(options.getStringValue(&Option::NAME), r.stored) << r.given;
        EXPECT_EQ(game.user->name, r.stored) << r.given;
        EXPECT_TRUE(game.calls.empty());
    }
    options.set(&Option::SOUND, std::string("ignored"));
    EXPECT_EQ(options.getStringValue(&Option::NAME), rows.back().stored);
}

TEST_F(OptionsTest, ALongNameComesBackFromTheFileWithTheOptionsAfterIt) {
    options.set(&Option::NAME, std::string(400, 'w'));
    options.set(&Option::DIFFICULTY, 0);
    options.set(&Option::SENSITIVITY, 0.25f);
    options.save();
    Options back;
    back.init(nullptr, root);
    back.update();
    EXPECT_EQ(back.getStringValue(&Option::NAME), options.getStringValue(&Option::NAME));
    EXPECT_EQ(back.getIntValue(&Option::DIFFICULTY), 0);
    EXPECT_EQ(back.getProgressValue(&Option::SENSITIVITY), 0.25f);
}

TEST_F(OptionsTest, HideAndModify) {
    EXPECT_FALSE(options.hideOption(&Option::USE_TOUCHSCREEN));
    game.supportsNonTouchscreen = false;
    EXPECT_TRUE(options.hideOption(&Option::USE_TOUCHSCREEN));  // even with an empty hidden list
    game.supportsNonTouchscreen = true;

    options.setAdditionalHiddenOptions({&Option::FANCY_SKIES, &Option::NAME});
    EXPECT_TRUE(options.hideOption(&Option::FANCY_SKIES));
    EXPECT_TRUE(options.hideOption(&Option::NAME));
    EXPECT_FALSE(options.hideOption(&Option::SOUND));
    options.initDefaultValues();
    EXPECT_FALSE(options.hideOption(&Option::FANCY_SKIES));

    EXPECT_TRUE(options.canModify(&Option::NAME));  // no connector
    game.connector = std::make_shared<StatusConnector>(TarvokConnectionStatusNotSignedIn);
    EXPECT_TRUE(options.canModify(&Option::NAME));
    game.connector = std::make_shared<StatusConnector>(TarvokConnectionStatusSignedIn);
    EXPECT_FALSE(options.canModify(&Option::NAME));
    EXPECT_TRUE(options.canModify(&Option::SOUND));
}

TEST_F(OptionsTest, DensityDefaultComesFromThePlatform) {
    struct Row {
        float platformValue, expected;
    };
    for (const Row& r : std::vector<Row>{{10.0f, 10.0f}, {3.0f, 3.0f}, {2.0f, 3.0f}, {12.5f, 12.0f}, {std::nanf(""), 3.0f}}) {
        DensityPlatform p(r.platformValue);
        game.setPlatform(&p);
        options.initDefaultValues();
        EXPECT_FLOAT_EQ(options.pixelsPerMillimeter, r.expected) << r.platformValue;
    }
}

TEST_F(OptionsTest, TouchScreenDefaultFollowsThePlatform) {
    Options standalone;  // no owner: the platform decides
    {
        DensityPlatform desktop(10.0f, false);
        standalone.initDefaultValues();
        EXPECT_FALSE(standalone.useTouchscreen);
    }
    {
        DensityPlatform tablet(10.0f, true);
        standalone.initDefaultValues();
        EXPECT_TRUE(standalone.useTouchscreen);
    }
    game.supportsNonTouchscreen = false;
    options.initDefaultValues();
    EXPECT_TRUE(options.useTouchscreen);
    EXPECT_TRUE(game.useTouchscreen());
    game.supportsNonTouchscreen = true;
    options.initDefaultValues();
    EXPECT_FALSE(options.useTouchscreen);
    EXPECT_FALSE(game.useTouchscreen());
}

TEST_F(OptionsTest, FixedTextsAndDescriptions) {
    EXPECT_EQ(options.getMessage(&Option::SOUND), "Options::getMessage - Not implemented");
    EXPECT_EQ(options.getKeyMessage(0), "Options::getKeyMessage not implemented");
    EXPECT_EQ(options.getKeyDescription(0), "Options::getKeyDescription not implemented");

    I18n::_strings.clear();
    I18n::fillTranslationsFromText("options.difficulty.easy=Easy\noptions.long=" + std::string(150, 'x') + "\n");
    const char* names[] = {"options.difficulty.peaceful", "options.difficulty.easy", "options.long"};
    struct Row {
        int index;
        std::string expected;
    };
    for (const Row& r : std::vector<Row>{{1, "Difficulty: Easy"},
                                         {0, "Difficulty: options.difficulty.peaceful<"},
                                         {2, "Difficulty: " + std::string(99 - 12, 'x')}}) {
        EXPECT_EQ(options.formatDescriptionString(&Option::DIFFICULTY, "Difficulty: %s", names, r.index), r.expected);
    }
    I18n::_strings.clear();
}

TEST_F(OptionsTest, LookSensitivityCurve) {
    struct Row {
        float stored, look;
    };
    for (const Row& r : std::vector<Row>{{0.5f, 0.493073f}, {0.0f, 0.3f}, {1.0f, 0.3f + 0.42f * std::pow(1.1f, 1.3f)}}) {
        options.sensitivity = r.stored;
        EXPECT_NEAR(options.getLookSensitivity(), r.look, 1e-6f) << r.stored;
    }
}

}  // namespace
