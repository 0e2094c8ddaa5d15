// What the client's network handler reaches of the main game object: the
// login, the joined world's folder, the player of this machine, the HUD and
// the screens.
#include "client/Cubeshire.h"
#include "client/User.h"
#include "client/gui/screens/DisconnectionScreen.h"
#include "client/player/LocalPlayer.h"
#include "online/TarvokConnector.h"
#include "world/level/Level.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"

std::string Cubeshire::getLoginName() { return user ? user->name : options.username; }

std::string Cubeshire::getJoinPayload() { return connector ? connector->getJoinQVRPayload() : std::string(); }

LevelStorageSource* Cubeshire::getJoinStorageSource() { return levelStorageSource.get(); }

Player* Cubeshire::getLocalPlayer() { return player; }

Player* Cubeshire::createLocalPlayer(Level* joined, bool creative) {
    // A joined game is played in the one dimension there is.
    return new LocalPlayer(this, joined, user.get(), 0, creative);
}

void Cubeshire::setJoinedLevel(Level* joined, Player* joinedPlayer) {
    setLevel(joined, "ClientSideNetworkHandler -> setLevel", static_cast<LocalPlayer*>(joinedPlayer));
}

void Cubeshire::hurtLocalPlayerTo(int health) {
    if (player != nullptr) player->hurtTo(health);
}

void Cubeshire::addMessage(const std::string& source, const std::string& message, int ticks) {
    gui.addMessage(source, message, ticks);
}

void Cubeshire::displayClientMessage(const std::string& message) {
    if (player != nullptr) player->displayClientMessage(message);
}

void Cubeshire::showDisconnection(const std::string& message) { setScreen(new DisconnectionScreen(message)); }
