#include "world/entity/ai/JumpControl.h"

#include "world/entity/Mob.h"

// Hands the jump wish on, false included, then clears it.
void JumpControl::tick() {
    mob->setJumping(jumpWanted);
    jumpWanted = false;
}
