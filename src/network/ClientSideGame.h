#pragma once

#include <string>

class Abilities;
class Entity;
class Level;
class LevelStorageSource;
class Player;

// What the client's network handler reaches of the main game object, which
// implements it (the network layer does not include the game object): who
// logs in, the world folders, the player of this machine, the level it is
// handed to, the game mode, the HUD's messages and the screens.
class ClientSideGame {
public:
    virtual ~ClientSideGame() = default;

    // What the login carries.
    virtual std::string getLoginName() = 0;
    virtual int getLoginClientId() = 0;
    virtual std::string getJoinPayload() = 0;
    // Where the joined world's folder lives; null when there is none.
    virtual LevelStorageSource* getJoinStorageSource() = 0;

    // The player of this machine, or null.
    virtual Player* getLocalPlayer() = 0;
    // A new player of this machine for the level, not yet in it.
    virtual Player* createLocalPlayer(Level* level, bool creative) = 0;
    // Takes the level and its player and prepares the level; the handler's
    // levelGenerated follows once it is ready.
    virtual void setJoinedLevel(Level* level, Player* player) = 0;
    virtual bool isCreativeMode() const = 0;
    virtual void setIsCreativeMode(bool creative) = 0;
    // The player of this machine takes the health the host gives it.
    virtual void hurtLocalPlayerTo(int health) = 0;

    // The game mode acting for a player.
    virtual void initAbilities(Abilities& abilities) = 0;
    virtual void attack(Player* player, Entity* target) = 0;
    virtual void interact(Player* player, Entity* target) = 0;

    // A line in the HUD's message list, shown for a number of ticks.
    virtual void addMessage(const std::string& source, const std::string& message, int ticks) = 0;
    virtual void displayClientMessage(const std::string& message) = 0;
    // The disconnection screen with that message.
    virtual void showDisconnection(const std::string& message) = 0;
    // The game is left at the next tick, without a screen change.
    virtual void setLeaveGame() = 0;
    // The open screen redraws what the host changed (a chest's contents).
    virtual void refreshScreen() = 0;
};
