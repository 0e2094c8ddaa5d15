/*
 * Checks the stored server list against real files: a case writes external_servers.txt, loads it
 * through ExternalServerFile, and compares either the entries in memory, flattened to rows by
 * listed(), or the text that file() reads back. One line holds one server as id, name, address and
 * port parted by colons, and the refusals tested here follow from that format. Loading merges into
 * the entries a list already has, so the order of writes and loads matters. The last test stands
 * apart and builds a Config from a game and the static GUI scale.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/Config.h"
#include "client/ExternalServerFile.h"
#include "client/gui/Gui.h"
#include "client/support/WatchingGame.h"
#include "TempFolderTest.h"

namespace {

class ExternalServerFileTest : public TempFolderTest {
protected:
    // Writes a file below the folder, creating its parent folders.
    void put(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(at(name)).parent_path());
        writeFile(at(name), text);
    }

    std::vector<std::string> listed(const ExternalServerFile& list) const {
        std::vector<std::string> rows;
        for (const auto& [id, s] : list.getExternalServers()) {
            rows.push_back(std::to_string(id) + "|" + s.name + "|" + s.address + "|" + std::to_string(s.port));
        }
        return rows;
    }
    std::string file() const { return readFile(at("external_servers.txt")); }
};

TEST_F(ExternalServerFileTest, ParsingLines) {
    struct Row {
        const char* name;
        std::string text;
        std::vector<std::string> expected;
    };
    // A line counts only if it splits into four non-empty pieces: "3::h:5" leaves just 3, h and 5
    // and is dropped. Ids run from 1 to 60000 and ports from 1 to 65535, both read as plain
    // decimal, so "010" is port 10 and "0x10" is refused.
    const std::vector<Row> rows = {
        {"plain entry", "1:Home:192.168.1.5:19132\n", {"1|Home|192.168.1.5|19132"}},
        {"trailing blanks and CR stripped", "7:Club :host.example \t:25565\r\n", {"7|Club|host.example|25565"}},
        {"id zero ignored", "0:A:h:1\n", {}},
        {"port zero ignored", "2:A:h:0\n", {}},
        {"empty name gives three pieces", "3::h:5\n", {}},
        {"five pieces ignored", "4:a:b:c:5\n", {}},
        {"hexadecimal port refused", "5:A:h:0x10\n", {}},
        {"leading zero port is decimal", "6:A:h:010\n", {"6|A|h|10"}},
        {"port above range", "8:A:h:65536\n", {}},
        {"negative port", "9:A:h:-1\n", {}},
        {"id above range", "60001:A:h:1\n", {}},
        {"highest id and port", "60000:A:h:65535\n", {"60000|A|h|65535"}},
        {"text after digits refused", "10x:A:h:1\n", {}},
        {"first of two equal ids wins", "2:First:a:1\n2:Second:b:2\n", {"2|First|a|1"}},
        {"short lines skipped", "\nab\n1:A:h:2", {"1|A|h|2"}},
        {"junk", "hello world\n::::\n", {}},
    };
    for (const Row& r : rows) {
        put("external_servers.txt", r.text);
        // A new list for each row, because load() keeps earlier entries and would mix the rows.
        ExternalServerFile list(root);
        list.load();
        EXPECT_EQ(listed(list), r.expected) << r.name;
    }
}

TEST_F(ExternalServerFileTest, LoadAddsToWhatIsThereAndMissingFileIsQuiet) {
    ExternalServerFile list(root);
    list.load();
    EXPECT_TRUE(list.getExternalServers().empty());
    EXPECT_FALSE(std::filesystem::exists(list.getPath()));
    put("external_servers.txt", "1:A:a:1\n");
    list.load();
    // Id 1 is already in memory as A, so the B in the file loses to it; only id 2 is new and gets
    // added.
    put("external_servers.txt", "1:B:b:2\n2:C:c:3\n");
    list.load();
    EXPECT_EQ(listed(list), (std::vector<std::string>{"1|A|a|1", "2|C|c|3"}));
}

TEST_F(ExternalServerFileTest, AddTakesTheSmallestFreeId) {
    put("external_servers.txt", "1:A:a:1\n2:B:b:2\n4:D:d:4\n");
    ExternalServerFile list(root);
    list.load();
    // Ids 1, 2 and 4 are taken, so the gap at 3 is filled first. After that 1 to 4 are in use and
    // the next server gets 5.
    EXPECT_EQ(list.addServer("C", "c", 3), 3);
    EXPECT_EQ(list.addServer("E", "e", 5), 5);
    EXPECT_EQ(file(), "1:A:a:1\n2:B:b:2\n3:C:c:3\n4:D:d:4\n5:E:e:5\n");

    ExternalServerFile reread(root);
    reread.load();
    EXPECT_EQ(listed(reread), listed(list));
}

TEST_F(ExternalServerFileTest, AddRefusesWhatCannotBeStored) {
    ExternalServerFile list(root);
    struct Row {
        const char* name;
        std::string serverName, address;
        int port;
    };
    // Each of these would not survive being written and read again. A colon adds a fifth piece,
    // the newline would make "9:x:y:1" a server of its own, and a trailing blank is stripped on
    // loading.
    const std::vector<Row> rows = {
        {"colon in name", "a:b", "h", 1},      {"colon in address", "n", "::1", 1}, {"newline in name", "a\n9:x:y:1", "h", 1},
        {"empty name", "", "h", 1},            {"empty address", "n", "", 1},      {"port zero", "n", "h", 0},
        {"port too big", "n", "h", 70000},     {"trailing blank", "n ", "h", 1},
    };
    // 0 reports the refusal; it cannot be mistaken for a real id, since ids start at 1.
    for (const Row& r : rows) EXPECT_EQ(list.addServer(r.serverName, r.address, r.port), 0) << r.name;
    EXPECT_TRUE(list.getExternalServers().empty());
}

TEST_F(ExternalServerFileTest, FullListRefusesInsteadOfOverwriting) {
    std::string text;
    for (int id = 1; id <= ExternalServerFile::MAX_ID; ++id) text += std::to_string(id) + ":S:h:1\n";
    put("external_servers.txt", text);
    ExternalServerFile list(root);
    list.load();
    // Must hold before going on, since at(60000) below throws if that entry is absent.
    ASSERT_EQ(list.getExternalServers().size(), 60000u);
    EXPECT_EQ(list.addServer("New", "n", 2), 0);
    EXPECT_EQ(list.getExternalServers().at(60000).name, "S");
    // Removing one entry makes 59999 the only free id, so the same call that was refused now
    // succeeds with it.
    EXPECT_TRUE(list.removeServer(59999));
    EXPECT_EQ(list.addServer("New", "n", 2), 59999);
}

TEST_F(ExternalServerFileTest, EditAndRemoveRewriteTheFileInEveryCase) {
    put("external_servers.txt", "1:A:a:1\n3:C:c:3\n");
    ExternalServerFile list(root);
    list.load();
    // Spoils the file behind the list's back. Ids 1 and 3 are still in memory, so their return to
    // the file proves that even a failed edit or removal writes it out.
    put("external_servers.txt", "stale\n");
    EXPECT_FALSE(list.editServer(2, "X", "x", 9));
    EXPECT_EQ(file(), "1:A:a:1\n3:C:c:3\n");
    put("external_servers.txt", "stale\n");
    EXPECT_FALSE(list.removeServer(2));
    EXPECT_EQ(file(), "1:A:a:1\n3:C:c:3\n");

    EXPECT_TRUE(list.editServer(3, "Cee", "c.example", 19132));
    // The colon makes this edit fail, and entry 1 stays as it was until the next line removes it.
    EXPECT_FALSE(list.editServer(1, "bad:name", "a", 1));
    EXPECT_TRUE(list.removeServer(1));
    EXPECT_EQ(file(), "3:Cee:c.example:19132\n");
    // No temporary file may stay beside the list once a save is done.
    EXPECT_FALSE(std::filesystem::exists(list.getPath() + ".tmp"));
}

TEST(ConfigTest, CreateConfigFromTheGame) {
    struct Row {
        int width, height;
        float scale;
        int guiWidth, guiHeight;
    };
    // The GUI size is the window size divided by the scale, in whole pixels: 854 / 2 = 427, and
    // 481 / 3 = 160.33 becomes 160.
    const std::vector<Row> rows = {{854, 480, 2.0f, 427, 240}, {1920, 1080, 4.0f, 480, 270}, {855, 481, 3.0f, 285, 160},
                                   {320, 240, 1.0f, 320, 240}};
    WatchingGame game;
    for (const Row& r : rows) {
        Gui::GuiScale = r.scale;
        Gui::InvGuiScale = 1.0f / r.scale;
        game.width = r.width;
        game.height = r.height;
        game.optionUpdated(&Options::Option::PIXELS_PER_MILLIMETER, 8.0f);
        const Config c = createConfig(&game);
        EXPECT_EQ(c.guiWidth, r.guiWidth) << r.width;
        EXPECT_EQ(c.guiHeight, r.guiHeight) << r.width;
        EXPECT_FLOAT_EQ(c.guiScale, r.scale);
        EXPECT_FLOAT_EQ(c.invGuiScale, 1.0f / r.scale);
        EXPECT_FLOAT_EQ(c.pixelsPerMillimeter, 8.0f);
        EXPECT_FLOAT_EQ(c.millimetersPerPixel, 0.125f);
        // With 8 pixels to a millimetre and a scale of 2, this is 4 GUI pixels per millimetre, and
        // the inverse below is 0.25.
        EXPECT_FLOAT_EQ(c.guiPixelsPerMillimeter, 8.0f / r.scale);
        EXPECT_FLOAT_EQ(c.guiMillimetersPerPixel, r.scale / 8.0f);
        EXPECT_EQ(c.cubeshire, &game);
        EXPECT_EQ(c.options, &game.options);
    }
    // The scale is static and outlives this test, so it is put back to 1 for whatever runs next.
    Gui::GuiScale = Gui::InvGuiScale = 1.0f;
}

}  // namespace
