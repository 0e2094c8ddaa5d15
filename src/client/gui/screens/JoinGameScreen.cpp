/*
 * Keeps the displayed games in step with those the network session has found. init clears the
 * session's list and creates gamesList; after that, tick lets the list coast, merges the session's
 * findings through refreshList and then updates the Join button. Games are recognised by address,
 * so a changed name moves neither a row nor the selection.
 */
#include "client/gui/screens/JoinGameScreen.h"

#include <algorithm>

#include "client/Cubeshire.h"
#include "network/IRakNetInstance.h"

JoinGameScreen::JoinGameScreen() : backButton(BackId, "Back") {}

JoinGameScreen::~JoinGameScreen() = default;

void JoinGameScreen::init() {
    buttons = {&joinButton, &backButton};
    tabButtons = {&joinButton, &backButton};
    if (cubeshire != nullptr && cubeshire->raknetInstance) cubeshire->raknetInstance->clearServerList();
    gamesList = std::make_unique<AvailableGamesList>(cubeshire, width, height);
}

void JoinGameScreen::setupPositions() {
    joinButton.width = backButton.width = ButtonWidth;
    joinButton.y = backButton.y = height - 26;
    joinButton.x = width / 2 - 124;
    backButton.x = width / 2 + 4;
}

void JoinGameScreen::tick() {
    // refreshList and sameGames use gamesList without testing it, so this check has to come before
    // them.
    if (!gamesList) return;
    // The list coasts per tick.
    gamesList->tick();
    refreshList();
    // Set after refreshList, which can drop the selection to -1 when the chosen game is gone.
    joinButton.active = isIndexValid(gamesList->selectedItem);
}

bool JoinGameScreen::sameGames(const std::vector<PingedCompatibleServer>& found) const {
    // Equal sizes plus every found address being listed count as the same games; order is ignored,
    // so A, B matches B, A.
    if (found.size() != gamesList->servers.size()) return false;
    return std::all_of(found.begin(), found.end(), [this](const PingedCompatibleServer& game) {
        return std::any_of(gamesList->servers.begin(), gamesList->servers.end(),
                           [&](const PingedCompatibleServer& listed) { return listed.address == game.address; });
    });
}

void JoinGameScreen::refreshList() {
    IRakNetInstance* session = cubeshire != nullptr ? cubeshire->raknetInstance.get() : nullptr;
    const std::vector<PingedCompatibleServer>* all = session != nullptr ? session->getServerList() : nullptr;
    std::vector<PingedCompatibleServer> found;
    if (all != nullptr) {
        // Games without a name are left out. With no session, `found` stays empty and the list is
        // emptied too.
        std::copy_if(all->begin(), all->end(), std::back_inserter(found),
                     [](const PingedCompatibleServer& game) { return !game.name.empty(); });
    }
    std::vector<PingedCompatibleServer>& listed = gamesList->servers;
    if (sameGames(found)) {
        // Only names changed: the rows and the selection stay where they are.
        for (PingedCompatibleServer& game : listed) {
            for (const PingedCompatibleServer& seen : found)
                if (seen.address == game.address) game.name = seen.name;
        }
        return;
    }
    const int selected = gamesList->selectedItem;
    const bool hadSelection = selected >= 0 && selected < static_cast<int>(listed.size());
    // The address is saved before the list is replaced, since the old index may then point at a
    // different game.
    const RakNet::SystemAddress chosen = hadSelection ? listed[static_cast<size_t>(selected)].address
                                                      : RakNet::UNASSIGNED_SYSTEM_ADDRESS;
    listed = std::move(found);
    gamesList->selectedItem = -1;
    if (!hadSelection) return;
    // If the chosen game moved from row 2 to row 0, the selection follows it to 0; if it vanished,
    // the selection stays -1.
    for (size_t i = 0; i < listed.size(); ++i)
        if (listed[i].address == chosen) gamesList->selectedItem = static_cast<int>(i);
}

void JoinGameScreen::drawList(bool network, int mouseX, int mouseY, float partialTick) {
    if (!gamesList) return;
    // With the network off only the background is drawn, so games still in the list do not show.
    if (network) gamesList->render(mouseX, mouseY, partialTick);
    else gamesList->renderDirtBackground();
}
