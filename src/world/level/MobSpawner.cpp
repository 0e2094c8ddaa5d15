#include "world/level/MobSpawner.h"

// Mobs are placed once the mob kinds exist; until then a pass places none.
int MobSpawner::tick(Level*, bool, bool) { return 0; }
