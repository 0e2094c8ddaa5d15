/*
 * Loads the generated en_US language file through the game's own I18n and platform classes and
 * checks that option captions and key mapping names resolve to non-empty texts. The loaded strings
 * live in static storage of I18n, so the fixture fills that map before a test body and empties it
 * afterwards. A lookup goes from an option's captionKey or a mapping's name through translated()
 * to I18n::get.
 */
#include "GeneratedAssetFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/I18n.h"
#include "client/Options.h"
#include "platform/DesktopAppPlatform.h"

namespace {

using Option = Options::Option;

// The generated language file, read the way the game reads it, names every
// option and key mapping that the options screens show.
class GameTextAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = std::make_unique<DesktopAppPlatform>(GeneratedAssetFiles::assetPath(""));
        I18n::loadLanguage(platform.get(), "en_US");
    }
    void TearDown() override { I18n::_strings.clear(); }

    static bool translated(const std::string& key) {
        std::string text;
        // A key can exist with an empty text, so being found is not enough.
        return I18n::get(key, text) && !text.empty();
    }

    std::unique_ptr<DesktopAppPlatform> platform;
};

TEST_F(GameTextAssetTest, OptionCaptionsAndKeyNamesHaveTexts) {
    ASSERT_FALSE(I18n::_strings.empty());
    const std::vector<const Option*> options = {
        &Option::MUSIC,          &Option::SOUND,          &Option::INVERT_MOUSE,     &Option::SENSITIVITY,
        &Option::RENDER_DISTANCE, &Option::VIEW_BOBBING,  &Option::LIMIT_FRAMERATE,  &Option::DIFFICULTY,
        &Option::GRAPHICS,       &Option::GUI_SCALE,      &Option::THIRD_PERSON,     &Option::HIDE_GUI,
        &Option::SERVER_VISIBLE, &Option::LEFT_HANDED,    &Option::USE_TOUCHSCREEN,  &Option::USE_TOUCH_JOYPAD,
        &Option::DESTROY_VIBRATION, &Option::FANCY_SKIES, &Option::ANIMATE_TEXTURES, &Option::PIXELS_PER_MILLIMETER,
        &Option::NAME,
    };
    // EXPECT lets the loop go on after a failure, so one run lists the untranslated captions
    // together.
    for (const Option* option : options) EXPECT_TRUE(translated(option->captionKey)) << option->captionKey;

    Options settings;
    for (int i = 0; i < Options::KEY_MAPPING_COUNT; ++i) {
        const std::string& name = settings.getKeyMapping(i)->name;
        EXPECT_TRUE(translated(name)) << name;
    }
    EXPECT_EQ(I18n::get("options.music"), "Music");
}

}  // namespace
