#pragma once

// Six one-byte rule flags of a level; a client fills them from the host's
// adventure-settings message.
class AdventureSettings {
public:
    AdventureSettings() = default;

    unsigned char timeRuns = 1;
    unsigned char noPlayerAttack = 0;
    unsigned char noMobAttack = 0;
    unsigned char noMobDamage = 0;
    unsigned char leavesAndPlantsOnly = 0;
    unsigned char spareFlag = 0;
};
