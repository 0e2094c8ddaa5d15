// What the host's network handler and its server players reach of the main
// game object: the game mode acting for joined players, the chat, the
// hosting options and the open screen.
#include "client/Cubeshire.h"
#include "client/gamemode/GameMode.h"
#include "client/gui/Screen.h"
#include "client/player/LocalPlayer.h"

namespace {
// The chat shows a line for this many ticks.
constexpr int MESSAGE_DURATION = 200;
}  // namespace

Player* Cubeshire::getHostPlayer() { return player; }

bool Cubeshire::isHostSurvival() { return gameMode != nullptr && gameMode->isSurvivalType(); }

void Cubeshire::initAbilities(Abilities& abilities) {
    if (gameMode) gameMode->initAbilities(abilities);
}

void Cubeshire::useItem(Player* p, Level* l, ItemInstance* item) {
    if (gameMode) gameMode->useItem(p, l, item);
}

void Cubeshire::useItemOn(Player* p, Level* l, ItemInstance* item, int x, int y, int z, int face, const Vec3& hit) {
    if (gameMode) gameMode->useItemOn(p, l, item, x, y, z, face, hit);
}

void Cubeshire::releaseUsingItem(Player* p) {
    if (gameMode) gameMode->releaseUsingItem(p);
}

void Cubeshire::attack(Player* p, Entity* target) {
    if (gameMode) gameMode->attack(p, target);
}

void Cubeshire::interact(Player* p, Entity* target) {
    if (gameMode) gameMode->interact(p, target);
}

void Cubeshire::addChatMessage(const std::string& sender, const std::string& message) {
    gui.addMessage(sender, message, MESSAGE_DURATION);
}

std::string Cubeshire::getHostName() { return options.username; }

void Cubeshire::refreshScreen() {
    if (screen != nullptr) screen->onInternetUpdate();
}
