#pragma once

class Entity;
class IRakNetInstance;
class Level;

// What the command server reaches of the main game object, which
// implements it (the network layer does not include the game object).
class CommandServerGame {
public:
    virtual ~CommandServerGame() = default;

    virtual Level* getLevel() = 0;
    virtual IRakNetInstance* getRakNetInstance() = 0;
    // The game is joined or hosted (it has a network handler) and has a
    // local player.
    virtual bool isOnlineWithPlayer() = 0;
    virtual Entity* getCameraTarget() = 0;
    // The local player's auto-jump flag.
    virtual void setAutoJump(bool enabled) = 0;
};
