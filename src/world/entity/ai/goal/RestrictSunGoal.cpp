/*
 * Switches the navigation's sun avoidance on while the goal runs; stop turns it off whatever it
 * was before.
 */
#include "world/entity/ai/goal/RestrictSunGoal.h"

#include "world/entity/PathfinderMob.h"
#include "world/entity/ai/PathNavigation.h"
#include "world/level/Level.h"

bool RestrictSunGoal::canUse() { return mob->level->isDay(); }

void RestrictSunGoal::start() { mob->getNavigation()->setAvoidSun(true); }

void RestrictSunGoal::stop() { mob->getNavigation()->setAvoidSun(false); }
