#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TempFolderTest.h"
#include "client/Cubeshire.h"
#include "client/User.h"
#include "client/gui/Gui.h"
#include "client/gui/Screen.h"
#include "client/gui/components/Button.h"
#include "client/gui/components/GuiElement.h"
#include "nbt/CompoundTag.h"
#include "network/IRakNetInstance.h"
#include "platform/DesktopAppPlatform.h"
#include "util/BitStream.h"
#include "util/RakDataOutput.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"
#include "world/level/storage/LevelSettings.h"
#include "world/level/storage/LevelSummary.h"
#include "world/support/StorageWorld.h"

namespace worldscreens {

// A network session that opens no socket and writes down what it is asked.
class HostRecordingSession : public IRakNetInstance {
public:
    bool host(const std::string& name, int port, int maxConnections) override {
        hosted.push_back(name + " " + std::to_string(port) + " " + std::to_string(maxConnections));
        return true;
    }
    void pingForHosts(int) override { pings++; }
    void stopPingForHosts() override { stops++; }

    std::vector<std::string> hosted;
    int pings = 0;
    int stops = 0;
};

// The desktop platform with a create-world dialog whose answer a test sets,
// recording the dialogs shown and the statistics reported.
class DialogPlatform : public DesktopAppPlatform {
public:
    DialogPlatform() : DesktopAppPlatform(".") {}
    void showDialog(int id) override { dialogs.push_back(id); }
    void createUserInput() override { inputsStarted++; }
    int getUserInputStatus() override { return status; }
    std::vector<std::string> getUserInput() override { return entries; }
    void statsTrackData(const std::string& event, const std::string& data) override {
        stats.push_back(event + " " + data);
    }

    std::vector<int> dialogs;
    int inputsStarted = 0;
    int status = 0;
    std::vector<std::string> entries;
    std::vector<std::string> stats;
};

// One selectLevel call, as the screens made it.
struct SelectedLevel {
    std::string id;
    std::string name;
    int seed;
    int gameType;
};

// The main game object over a real worlds folder, whose world starts are
// recorded instead of prepared (the storage, listing and deleting are real).
class WorldsGame : public Cubeshire {
public:
    explicit WorldsGame(const std::string& root) {
        dataPath = root;
        settingsPath = root;
        levelStorageSource = std::make_unique<ExternalFileLevelStorageSource>(root, "");
        user = std::make_unique<User>("Tester", "");
        auto recording = std::make_unique<HostRecordingSession>();
        session = recording.get();
        raknetInstance = std::move(recording);
    }

    void selectLevel(const std::string& id, const std::string& name, const LevelSettings& settings) override {
        selected.push_back({id, name, settings.seed, settings.gameType});
    }

    HostRecordingSession* session;
    std::vector<SelectedLevel> selected;
};

// A 427 × 240 GUI (854 × 480 pixels at two a unit) over a temporary data
// folder, with helpers that act as the input pass does: screen changes
// asked for meanwhile are carried out afterwards.
class WorldScreensTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        game = std::make_unique<WorldsGame>(root);
        game->setPlatform(&platform);
        // A desktop with a mouse: the tab keys and highlights work.
        game->supportsNonTouchscreen = true;
        game->options.init(game.get(), root);
        game->width = 854;
        game->height = 480;
        savedScale = Gui::GuiScale;
        Gui::GuiScale = 2.0f;
        Gui::InvGuiScale = 0.5f;
        worlds = game->getLevelSource()->getWorldsDir();
    }
    void TearDown() override {
        game->setScreen(nullptr);
        game.reset();
        Gui::GuiScale = savedScale;
        Gui::InvGuiScale = 1.0f / savedScale;
        TempFolderTest::TearDown();
    }

    template <typename S>
    S* open(S* screen) {
        game->setScreen(screen);
        return screen;
    }

    // Runs f as part of an input pass or tick of the current screen.
    template <typename F>
    void asInput(F f) {
        game->screenChangeLocked = true;
        f();
        game->screenChangeLocked = false;
        if (!game->hasPendingScreen) return;
        Screen* next = game->pendingScreen;
        game->pendingScreen = nullptr;
        game->hasPendingScreen = false;
        game->setScreen(next);
    }

    // A left press and release inside the button.
    void click(GuiElement& button) {
        Screen* screen = game->screen;
        asInput([&] {
            screen->mouseClicked(button.x + 1, button.y + 1, 1);
            screen->mouseReleased(button.x + 1, button.y + 1, 1);
        });
    }
    void tick() {
        Screen* screen = game->screen;
        asInput([&] { screen->tick(); });
    }
    void key(int code) {
        Screen* screen = game->screen;
        asInput([&] { screen->keyPressed(code); });
    }
    bool back() {
        Screen* screen = game->screen;
        bool taken = false;
        asInput([&] { taken = screen->handleBackEvent(false); });
        return taken;
    }

    // A world folder whose level file says these things.
    void makeWorld(const std::string& id, const std::string& name, int lastPlayed, int gameType = 0) {
        std::filesystem::create_directories(worlds + "/" + id);
        CompoundTag tag;
        tag.putString("LevelName", name);
        tag.putLong("LastPlayed", lastPlayed);
        tag.putLong("RandomSeed", 1);
        tag.putInt("GameType", gameType);
        BitStream stream;
        RakDataOutput out(&stream);
        Tag::writeNamedTag(&tag, &out);
        std::string file;
        testworld::putLE32(file, 2);
        testworld::putLE32(file, static_cast<uint32_t>(stream.getNumberOfBytesUsed()));
        file.append(reinterpret_cast<const char*>(stream.getData()), stream.getNumberOfBytesUsed());
        writeFile(worlds + "/" + id + "/level.dat", file);
    }
    // Removes every world, keeping the worlds folder.
    void clearWorlds() {
        for (const auto& entry : std::filesystem::directory_iterator(worlds)) std::filesystem::remove_all(entry);
    }
    std::vector<std::string> worldIdsOnDisk() const {
        std::vector<std::string> ids;
        for (const auto& entry : std::filesystem::directory_iterator(worlds))
            ids.push_back(entry.path().filename().string());
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    DialogPlatform platform;
    std::unique_ptr<WorldsGame> game;
    std::string worlds;
    float savedScale = 1.0f;
};

} // namespace worldscreens
