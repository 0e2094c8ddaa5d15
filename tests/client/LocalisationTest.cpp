/*
 * Checks how translations get into the static table I18n::_strings and how they come out again.
 * Text enters either directly as a string or from language files found through a
 * DesktopAppPlatform, and get() or getDescriptionString() then looks it up. As the table is shared
 * by the whole process, the fixtures clear it before and after each test. DescriptionTest also
 * borrows three static Tile pointers and has to give them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/I18n.h"
#include "platform/DesktopAppPlatform.h"
#include "TempFolderTest.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/tile/Tile.h"

namespace {

class LocalisationTest : public ::testing::Test {
protected:
    void SetUp() override { I18n::_strings.clear(); }
    void TearDown() override { I18n::_strings.clear(); }
};

TEST_F(LocalisationTest, LanguageFileLines) {
    struct Row {
        const char* name;
        std::string file;
        std::vector<std::pair<std::string, std::string>> expected;  // key, text ("" key: table size)
        // The count catches entries that should not exist: "x=1" followed by "x=2" must leave 1,
        // which looking up the key alone would not fully show.
        size_t size;
    };
    // The key ends at the first equals sign, so "a = b = c" gives key "a" with text "b = c".
    // Blanks around both parts go, and either part may be empty.
    const std::vector<Row> rows = {
        {"first equals sign separates", "a = b = c\n", {{"a", "b = c"}}, 1},
        {"first definition wins", "x=1\nx=2\n", {{"x", "1"}}, 1},
        {"no final newline", "p=q\nlast=one", {{"p", "q"}, {"last", "one"}}, 2},
        {"lines without equals are skipped", "# comment\n\nk=v\njunk\n", {{"k", "v"}}, 1},
        {"surrounding blanks trimmed, CR too", "  key.one \t=\t Text one \r\n", {{"key.one", "Text one"}}, 1},
        {"empty text and empty key", "e=\n=lonely\n", {{"e", ""}, {"", "lonely"}}, 2},
        {"UTF-8 text kept", "tile.snow.name=Schn\xC3\xA9\n", {{"tile.snow.name", "Schn\xC3\xA9"}}, 1},
    };
    for (const Row& r : rows) {
        I18n::_strings.clear();
        I18n::fillTranslationsFromText(r.file);
        EXPECT_EQ(I18n::_strings.size(), r.size) << r.name;
        for (const auto& [key, text] : r.expected) {
            // A starting value no row expects, so a lookup that returns true without writing the
            // text is noticed, even where the expected text is empty.
            std::string got = "unchanged";
            EXPECT_TRUE(I18n::get(key, got)) << r.name << " " << key;
            EXPECT_EQ(got, text) << r.name << " " << key;
        }
    }
}

TEST_F(LocalisationTest, MissingKeysShowAsKeyWithMarker) {
    I18n::fillTranslationsFromText("options.music=Music\n");
    EXPECT_EQ(I18n::get("options.music"), "Music");
    // A missing key comes back with "<" added, which makes it visible on screen; the empty key
    // therefore gives just "<".
    EXPECT_EQ(I18n::get("foo"), "foo<");
    EXPECT_EQ(I18n::get(""), "<");
    std::string out = "kept";
    // The form with an output argument reports the failure by its result and leaves the caller's
    // string alone.
    EXPECT_FALSE(I18n::get("foo", out));
    EXPECT_EQ(out, "kept");
}

class LanguageFileTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        I18n::_strings.clear();
    }
    void TearDown() override {
        I18n::_strings.clear();
        TempFolderTest::TearDown();
    }
    // Writes a file below the folder, creating its parent folders.
    void put(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(at(name)).parent_path());
        writeFile(at(name), text);
    }
};

TEST_F(LanguageFileTest, LoadLanguageReadsTheBaseFileFromTheAssets) {
    put("assets/lang/en_US.lang", "options.sound=Sound\noptions.sound=Other\n");
    put("assets/lang/de_DE.lang", "options.sound=Ton\n");
    DesktopAppPlatform platform(root + "/assets");
    // An entry from before the load, which must be gone afterwards: loadLanguage starts from an
    // empty table.
    I18n::_strings["stale"] = "gone";

    I18n::loadLanguage(&platform, "de_DE");
    // German was asked for, yet the text is from en_US.lang, and it is the first of that file's
    // two definitions.
    EXPECT_EQ(I18n::get("options.sound"), "Sound");
    EXPECT_EQ(I18n::get("stale"), "stale<");

    // A second file only adds keys the table lacks.
    put("assets/lang/extra.lang", "options.sound=Ignored\nextra.key=Extra\n");
    I18n::fillTranslations(&platform, "lang/extra.lang", true);
    EXPECT_EQ(I18n::get("options.sound"), "Sound");
    EXPECT_EQ(I18n::get("extra.key"), "Extra");

    // A missing language file leaves the table empty.
    DesktopAppPlatform empty(root + "/nowhere");
    // The table still holds the entries loaded above, so finding it empty shows that it is cleared
    // even when no file can be read.
    I18n::loadLanguage(&empty, "en_US");
    EXPECT_TRUE(I18n::_strings.empty());
    // A null platform is accepted and also leaves nothing in the table.
    I18n::loadLanguage(nullptr, "en_US");
    EXPECT_TRUE(I18n::_strings.empty());
}

class DescriptionTest : public LocalisationTest {
protected:
    void SetUp() override {
        LocalisationTest::SetUp();
        // The lookup treats wool, fence gate and half slab specially. The test gives them no
        // description id, and points the static tiles at its own objects instead.
        Tile::cloth = &wool;
        Tile::fenceGate = &gate;
        Tile::stoneSlabHalf = &slab;
    }
    void TearDown() override {
        // The tiles are members of the fixture and die with it, so the static pointers must not go
        // on pointing at them.
        Tile::cloth = Tile::fenceGate = Tile::stoneSlabHalf = nullptr;
        LocalisationTest::TearDown();
    }
    // Builds a stack of one by setting its fields directly. The rows pass either a tile or an item
    // and null for the other.
    static ItemInstance stackOf(Tile* tile, Item* item, int aux) {
        ItemInstance stack;
        stack.tile = tile;
        stack.item = item;
        stack.count = 1;
        stack.auxValue = aux;
        return stack;
    }

    Tile wool{35, nullptr}, gate{107, nullptr}, slab{44, nullptr};
};

TEST_F(DescriptionTest, DescriptionStrings) {
    // "desc.fence" and "desc.slab" are left out on purpose, so those rows show the missing-key
    // marker. "desc." is the key that remains when every word of an id has been removed.
    I18n::fillTranslationsFromText(
        "desc.wool=Dyed wool\ndesc.woolstring=Plain wool\ndesc.sword=Any sword\ndesc.swordiron=Iron sword\n"
        "desc.pickaxe=Any pickaxe\ndesc.craftingtable=Crafting\ndesc.quartzBlockPillar=Pillar\n"
        "desc.=Nothing left\n");
    Tile workbench(58, nullptr), pillar(155, nullptr), unknownTile(200, nullptr);
    workbench.setDescriptionId("workbench");
    pillar.setDescriptionId("quartzBlockPillar");
    unknownTile.setDescriptionId("Mystery");
    Item swordIron(11), pickGold(29), swordGold(27), unknownItem(300);
    swordIron.setDescriptionId("swordIron");
    pickGold.setDescriptionId("pickaxeGold");
    swordGold.setDescriptionId("swordGold");
    unknownItem.setDescriptionId("Gizmo");
    Tile brick(45, nullptr);
    brick.setDescriptionId("stonebrick");

    struct Row {
        const char* name;
        ItemInstance stack;
        std::string expected;
    };
    // The id is first tried in lower case: "swordIron" finds "desc.swordiron". "swordGold" has no
    // such key, so the material word is dropped and "desc.sword" answers. In "stonebrick" both
    // halves are material words, which leaves "desc.". Wool is told apart by its aux value, where
    // 0 is plain and 14 is dyed.
    const std::vector<Row> rows = {
        {"wool aux 0", stackOf(&wool, nullptr, 0), "Plain wool"},
        {"wool aux 14", stackOf(&wool, nullptr, 14), "Dyed wool"},
        {"fence gate key missing", stackOf(&gate, nullptr, 0), "desc.fence<"},
        {"half slab key missing", stackOf(&slab, nullptr, 3), "desc.slab<"},
        {"exact lower-cased key", stackOf(nullptr, &swordIron, 0), "Iron sword"},
        {"material word removed", stackOf(nullptr, &swordGold, 0), "Any sword"},
        {"material word removed from pickaxe", stackOf(nullptr, &pickGold, 0), "Any pickaxe"},
        {"workbench special", stackOf(&workbench, nullptr, 0), "Crafting"},
        {"quartz pillar keeps its case", stackOf(&pillar, nullptr, 0), "Pillar"},
        {"only material words left", stackOf(&brick, nullptr, 0), "Nothing left"},
        {"unknown tile", stackOf(&unknownTile, nullptr, 0), "tile.Mystery : couldn't find desc"},
        {"unknown item", stackOf(nullptr, &unknownItem, 0), "item.Gizmo : couldn't find desc"},
    };
    for (const Row& r : rows) EXPECT_EQ(I18n::getDescriptionString(r.stack), r.expected) << r.name;
}

}  // namespace
