#pragma once

class Level;
class Player;

// Brings a dead (or any) player back: at its own respawn position when it
// has one (the bed it last got up from), else at the level's shared spawn.
class PlayerRespawn {
public:
    static void resetPlayer(Level* level, Player* player);
};
