#pragma once

#include <string>

class Abilities;
class Entity;
class IRakNetInstance;
class ItemInstance;
class Level;
class Player;
class Vec3;

// What the host's network handler and its server players reach of the main
// game object, which implements it (the network layer does not include the
// game object): the session, the host's own player, the game mode's
// actions, the host's chat, the hosting options and the open screen.
class ServerSideGame {
public:
    virtual ~ServerSideGame() = default;

    virtual IRakNetInstance* getHostSession() = 0;
    // The player of this machine, or null.
    virtual Player* getHostPlayer() = 0;
    virtual bool isHostCreative() = 0;
    virtual bool isHostSurvival() = 0;

    // The host's game mode acting for a joined player.
    virtual void initAbilities(Abilities& abilities) = 0;
    virtual void useItem(Player* player, Level* level, ItemInstance* item) = 0;
    virtual void useItemOn(Player* player, Level* level, ItemInstance* item, int x, int y, int z, int face,
                           const Vec3& hit) = 0;
    virtual void releaseUsingItem(Player* player) = 0;
    virtual void attack(Player* player, Entity* target) = 0;
    virtual void interact(Player* player, Entity* target) = 0;

    // A line in the host's chat.
    virtual void addChatMessage(const std::string& sender, const std::string& message) = 0;
    // The server-visible option and the name the host is announced under.
    virtual bool isServerVisible() = 0;
    virtual std::string getHostName() = 0;
    // The open screen redraws what a peer changed (a chest's contents).
    virtual void refreshScreen() = 0;
};
