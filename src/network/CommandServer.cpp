/*
 * Keeps a camera entity and a position offset for a game, and owns a TCP socket that init creates
 * and _close releases. While that socket is open, tick runs the accept and client steps, which
 * only print that they are not implemented. The game pointer may be null, so it is tested before
 * each use.
 */
#include "network/CommandServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

#include "network/CommandServerGame.h"
#include "network/IRakNetInstance.h"
#include "world/entity/Entity.h"
#include "world/level/Level.h"

const std::string CommandServer::Ok = "\n";
const std::string CommandServer::Fail = "Fail\n";

namespace {
void notImplemented(const char* what) { std::printf("CommandServer::%s - not implemented\n", what); }
}  // namespace

CommandServer::CommandServer(CommandServerGame* game) : game(game) {
    Level* level = game != nullptr ? game->getLevel() : nullptr;
    camera = std::make_unique<Entity>(level);
    if (level != nullptr) {
        const Pos spawn = level->getSharedSpawnPos();
        // A spawn at 128, 70, 128 gives offsets of -128, -70, -128. Without a level the translator
        // keeps its initial offsets.
        translator.offsetX = static_cast<float>(-spawn.x);
        translator.offsetY = static_cast<float>(-spawn.y);
        translator.offsetZ = static_cast<float>(-spawn.z);
    }
}

CommandServer::~CommandServer() { _close(); }

bool CommandServer::init(short) {
    // Releases the socket of an earlier call, so a repeated init does not leak a descriptor.
    _close();
    socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) {
        std::printf("Failed creating socket - 1\n");
        // Puts back the value that stands for no socket; socketOpen is still false, so _close has
        // nothing to do.
        socket = 0;
        return false;
    }
    notImplemented("init");
    socketOpen = true;
    return false;
}

void CommandServer::_close() {
    if (!socketOpen) return;
    if (socket > 0) ::close(socket);
    socketOpen = false;
    socket = 0;
}

void CommandServer::tick() {
    if (socketOpen) {
        _updateAccept();
        _updateClients();
    }
    // The camera is ticked here only while the game is looking through it.
    if (game != nullptr && game->getCameraTarget() == camera.get()) camera->tick();
}

std::string CommandServer::parse(ConnectedClient&, const std::string&) {
    notImplemented("parse");
    return Fail;
}

std::string CommandServer::handleSetSetting(const std::string& key, int value) {
    if (key == "autojump" && game != nullptr) game->setAutoJump(value != 0);
    notImplemented("handleSetSetting");
    return std::string();
}

void CommandServer::dispatchPacket(Packet& packet) {
    if (game == nullptr || !game->isOnlineWithPlayer()) return;
    if (IRakNetInstance* network = game->getRakNetInstance()) network->send(packet);
}

bool CommandServer::_updateAccept() {
    notImplemented("_updateAccept");
    return false;
}

void CommandServer::_updateClients() { notImplemented("_updateClients"); }

bool CommandServer::_updateClient(ConnectedClient&) {
    notImplemented("_updateClient");
    return false;
}

bool CommandServer::handleCheckpoint(bool) {
    notImplemented("handleCheckpoint");
    return false;
}

std::string CommandServer::handleEventPollMessage(ConnectedClient&, const std::string&) {
    notImplemented("handleEventPollMessage");
    return std::string();
}
