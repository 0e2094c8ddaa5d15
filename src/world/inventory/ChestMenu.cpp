/*
 * Ties a menu to a chest and its partner by run id.
 */
#include "world/inventory/ChestMenu.h"

#include "world/tile/entity/ChestTileEntity.h"

ChestMenu::ChestMenu(ChestTileEntity* c)
    : ContainerMenu(c, c->runId), chest(c),
      partnerRunId(c->getPartner() != nullptr ? c->getPartner()->runId : -1) {}

bool ChestMenu::tileEntityDestroyedIsInvalid(int runId) {
    // The -1 check keeps an absent partner from matching a run id of -1.
    return runId == chest->runId || (partnerRunId != -1 && runId == partnerRunId);
}
