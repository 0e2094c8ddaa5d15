#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TempFolderTest.h"
#include "client/Cubeshire.h"
#include "client/ExternalServerFile.h"
#include "client/gui/Gui.h"
#include "client/gui/Screen.h"
#include "client/gui/components/ImageWithBackground.h"
#include "client/gui/components/TButton.h"
#include "client/gui/screens/LocalServerListItemElement.h"
#include "client/input/Mouse.h"
#include "network/IRakNetInstance.h"
#include "network/PingedCompatibleServer.h"
#include "platform/DesktopAppPlatform.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"
#include "world/level/storage/LevelSettings.h"

// A network session that writes down what the game asks of it and lists
// the LAN games a test puts in; nothing reaches a socket.
class LanSession : public IRakNetInstance {
public:
    bool host(const std::string&, int port, int maxConnections) override {
        calls.push_back("host " + std::to_string(port) + " " + std::to_string(maxConnections));
        return true;
    }
    bool connect(const char* address, int port) override {
        calls.push_back(std::string("connect ") + address + ":" + std::to_string(port));
        return true;
    }
    void pingForHosts(int port) override { calls.push_back("ping " + std::to_string(port)); }
    void stopPingForHosts() override { calls.push_back("stop ping"); }
    std::vector<PingedCompatibleServer>* getServerList() override { return &servers; }
    void clearServerList() override {
        calls.push_back("clear list");
        servers.clear();
    }
    void disconnect() override { calls.push_back("disconnect"); }

    bool called(const std::string& call) const {
        for (const std::string& c : calls)
            if (c == call) return true;
        return false;
    }

    std::vector<std::string> calls;
    std::vector<PingedCompatibleServer> servers;
};

// The world list a test chooses, in folder order.
class ListedWorlds : public ExternalFileLevelStorageSource {
public:
    explicit ListedWorlds(const std::string& root) : ExternalFileLevelStorageSource(root, "") {}
    void getLevelList(std::vector<LevelSummary>& out) override { out.insert(out.end(), worlds.begin(), worlds.end()); }
    std::vector<LevelSummary> worlds;
};

// A main game object whose opened worlds are written down instead of
// generated.
class FrontDoorGame : public Cubeshire {
public:
    void selectLevel(const std::string& id, const std::string& name, const LevelSettings& settings) override {
        selected.push_back(id + "/" + name + " seed " + std::to_string(settings.seed) + " type " +
                           std::to_string(settings.gameType));
    }
    std::vector<std::string> selected;
};

class NetworkSwitchPlatform : public DesktopAppPlatform {
public:
    NetworkSwitchPlatform() : DesktopAppPlatform(".") {}
    bool isNetworkEnabled(bool) override { return network; }
    bool network = true;
};

// The game on an 854 × 480 window at two pixels a GUI unit (427 × 240
// units), with a recording session, a chosen world list and an empty
// external-server file in a fresh folder.
class FrontDoorTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        game.setPlatform(&platform);
        game.options.init(&game, root);
        game.supportsNonTouchscreen = true;
        game.width = 854;
        game.height = 480;
        auto recording = std::make_unique<LanSession>();
        session = recording.get();
        game.raknetInstance = std::move(recording);
        auto listed = std::make_unique<ListedWorlds>(root);
        worlds = listed.get();
        game.levelStorageSource = std::move(listed);
        game.externalServers = std::make_shared<ExternalServerFile>(root);
        savedScale = Gui::GuiScale;
        Gui::GuiScale = 2.0f;
        Gui::InvGuiScale = 0.5f;
        Mouse::reset();
    }
    void TearDown() override {
        game.setScreen(nullptr);
        Gui::GuiScale = savedScale;
        Gui::InvGuiScale = 1.0f / savedScale;
        TempFolderTest::TearDown();
    }

    static LevelSummary worldNamed(const std::string& id, int lastPlayed, int gameType = 0, int seed = 7) {
        LevelSummary s;
        s.levelId = id;
        s.levelName = "Name of " + id;
        s.lastPlayed = lastPlayed;
        s.gameType = gameType;
        s.seed = seed;
        return s;
    }
    static PingedCompatibleServer lanGame(const std::string& name, uint32_t host, uint16_t port = 19132) {
        PingedCompatibleServer s;
        s.name = name;
        s.address = RakNet::SystemAddress(host, port);
        return s;
    }
    // A left press and release at a point in GUI units, through the input pass.
    void clickAt(int x, int y) {
        pressAt(x, y);
        releaseAt(x, y);
    }
    void pressAt(int x, int y) {
        Mouse::feed(1, 1, x * 2, y * 2);
        game.tickInput();
    }
    void releaseAt(int x, int y) {
        Mouse::feed(1, 0, x * 2, y * 2);
        game.tickInput();
    }
    // The screen's tick as the game runs it (changes wait for the input pass).
    void tickScreen() {
        std::shared_ptr<Screen> current = game.screenHolder;
        game.screenChangeLocked = true;
        current->tick();
        game.screenChangeLocked = false;
        game.tickInput();
    }
    static std::string describe(const LocalServerListItemElement& row) {
        if (row.externalServer) return "external " + row.externalServer->name;
        if (row.lanServer) return "lan " + row.lanServer->name;
        if (row.world) return "world " + row.world->levelId;
        return "none";
    }

    NetworkSwitchPlatform platform;
    FrontDoorGame game;
    LanSession* session = nullptr;
    ListedWorlds* worlds = nullptr;
    float savedScale = 1.0f;
};
