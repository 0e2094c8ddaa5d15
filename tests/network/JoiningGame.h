#pragma once

#include <memory>
#include <string>
#include <vector>

#include "network/ClientSideGame.h"
#include "network/ClientSideNetworkHandler.h"
#include "world/entity/player/Player.h"
#include "world/inventory/ContainerMenu.h"
#include "world/tile/entity/ChestTileEntity.h"
#include "world/level/Level.h"
#include "world/level/MultiPlayerLevel.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"
#include "world/level/storage/LevelStorage.h"

// The player of a joining machine: it writes down the containers it is
// asked to open.
class JoinedPlayer : public Player {
public:
    using Player::Player;
    void openFurnace(FurnaceTileEntity*) override { opened.push_back("furnace"); }
    // A chest is shown through a menu of its own, as its screen would.
    void openContainer(ChestTileEntity* chest) override {
        opened.push_back("chest");
        menu = std::make_unique<ContainerMenu>(chest, 0);
        containerMenu = menu.get();
    }
    void closeContainer() override {
        opened.push_back("close");
        Player::closeContainer();
    }
    void displayClientMessage(const std::string& message) override { chat.push_back(message); }

    std::unique_ptr<ContainerMenu> menu;
    std::vector<std::string> opened;
    std::vector<std::string> chat;
};

// The main game object of a joining machine as its network handler sees
// it: the joined level is prepared at once, and the screens, HUD lines and
// the leave request are written down.
class JoiningGame : public ClientSideGame {
public:
    JoiningGame(const std::string& folder, std::string name, int clientId)
        : source(std::make_unique<ExternalFileLevelStorageSource>(folder, folder + "/internal")),
          name(std::move(name)),
          clientId(clientId) {}

    ~JoiningGame() override {
        // The level uses its storage up to its end.
        level.reset();
        storage.reset();
    }

    std::string getLoginName() override { return name; }
    int getLoginClientId() override { return clientId; }
    std::string getJoinPayload() override { return ""; }
    LevelStorageSource* getJoinStorageSource() override { return source.get(); }
    Player* getLocalPlayer() override { return player; }
    Player* createLocalPlayer(Level* joined, bool creative) override { return new JoinedPlayer(joined, creative); }
    void setJoinedLevel(Level* joined, Player* joinedPlayer) override {
        level.reset(joined);
        storage.reset(joined->getLevelStorage());
        player = static_cast<JoinedPlayer*>(joinedPlayer);
        if (player != nullptr) level->addEntity(player);
        if (handler != nullptr) handler->levelGenerated(level.get());
    }
    bool isCreativeMode() const override { return creative; }
    void setIsCreativeMode(bool on) override { creative = on; }
    void hurtLocalPlayerTo(int value) override { health = value; }
    void initAbilities(Abilities&) override {}
    void attack(Player* p, Entity* target) override { actions.push_back("attack " + std::to_string(p->entityId) + " " + std::to_string(target->entityId)); }
    void interact(Player* p, Entity* target) override { actions.push_back("interact " + std::to_string(p->entityId) + " " + std::to_string(target->entityId)); }
    void addMessage(const std::string& from, const std::string& message, int ticks) override {
        messages.push_back(from + ": " + message + " (" + std::to_string(ticks) + ")");
    }
    void displayClientMessage(const std::string& message) override { messages.push_back(message); }
    void showDisconnection(const std::string& message) override { screens.push_back(message); }
    void setLeaveGame() override { leaveRequested = true; }
    void refreshScreen() override { refreshes++; }

    std::unique_ptr<ExternalFileLevelStorageSource> source;
    std::string name;
    int clientId;
    // Told when the level is ready, as the game tells its network handler.
    NetEventCallback* handler = nullptr;
    std::unique_ptr<LevelStorage> storage;
    std::unique_ptr<Level> level;
    JoinedPlayer* player = nullptr;
    bool creative = false;
    int health = -1;
    std::vector<std::string> actions;
    std::vector<std::string> messages;
    std::vector<std::string> screens;
    bool leaveRequested = false;
    int refreshes = 0;
};
