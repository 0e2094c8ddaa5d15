#pragma once

#include <string>

#include "network/ServerSideGame.h"

// A host game with no player, game mode, chat or screen of its own: what a
// host handler needs when only its session and level are of interest.
class BareHost : public ServerSideGame {
public:
    explicit BareHost(IRakNetInstance* session) : session(session) {}
    IRakNetInstance* getHostSession() override { return session; }
    Player* getHostPlayer() override { return nullptr; }
    bool isHostCreative() override { return false; }
    bool isHostSurvival() override { return true; }
    void initAbilities(Abilities&) override {}
    void useItem(Player*, Level*, ItemInstance*) override {}
    void useItemOn(Player*, Level*, ItemInstance*, int, int, int, int, const Vec3&) override {}
    void releaseUsingItem(Player*) override {}
    void attack(Player*, Entity*) override {}
    void interact(Player*, Entity*) override {}
    void addChatMessage(const std::string&, const std::string&) override {}
    bool isServerVisible() override { return true; }
    std::string getHostName() override { return "host"; }
    void refreshScreen() override {}

private:
    IRakNetInstance* session;
};
