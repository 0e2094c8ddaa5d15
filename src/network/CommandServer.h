#pragma once

#include <memory>
#include <string>
#include <vector>

#include "network/ConnectedClient.h"
#include "util/OffsetPosTranslator.h"

class CommandServerGame;
class Entity;
class Packet;

// The outline of a text-command server through which an outside program
// could script a running game. The game never starts one: it creates a TCP
// socket but binds nothing, and most operations only report that they are
// not implemented.
class CommandServer {
public:
    static const std::string Ok;
    static const std::string Fail;

    // Makes a camera entity in the game's level and offsets positions by
    // minus the level's shared spawn.
    explicit CommandServer(CommandServerGame* game);
    ~CommandServer();
    CommandServer(const CommandServer&) = delete;
    CommandServer& operator=(const CommandServer&) = delete;

    // Creates the socket (the port is not used); always false.
    bool init(short port);
    void tick();
    // "Fail\n" for any line.
    std::string parse(ConnectedClient& client, const std::string& line);
    // "autojump" sets the local player's auto-jump flag; always "".
    std::string handleSetSetting(const std::string& key, int value);
    // Sends through the session, only while a game is joined or hosted.
    void dispatchPacket(Packet& packet);

    bool isSocketOpen() const { return socketOpen; }
    Entity* getCamera() const { return camera.get(); }
    const OffsetPosTranslator& getTranslator() const { return translator; }

private:
    void _close();
    bool _updateAccept();
    void _updateClients();
    bool _updateClient(ConnectedClient& client);
    bool handleCheckpoint(bool reset);
    std::string handleEventPollMessage(ConnectedClient& client, const std::string& line);

    CommandServerGame* game;
    OffsetPosTranslator translator;
    std::vector<ConnectedClient> clients;
    std::unique_ptr<Entity> camera;
    int socket = 0;
    bool socketOpen = false;
};
