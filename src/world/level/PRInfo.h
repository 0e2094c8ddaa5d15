#pragma once

class Player;

// A removed player waiting to be deleted, with the ticks left before that.
class PRInfo {
public:
    PRInfo(Player* p, int ticksLeft) : player(p), ticks(ticksLeft) {}

    Player* player;
    int ticks;
};
