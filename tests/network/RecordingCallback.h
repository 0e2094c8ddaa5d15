/*
 * Turns the network events and packets it handles into short lines in seen, in order of arrival,
 * so a test can compare a whole exchange with one list. Permission questions go to asked instead,
 * and their answer comes from allowGamePackets.
 */
#pragma once

#include <string>
#include <vector>

#include "network/NetEventCallback.h"
#include "network/packet/LoginPacket.h"
#include "network/packet/MessagePacket.h"
#include "network/packet/MoveEntityPacket.h"
#include "network/packet/ReadyPacket.h"
#include "network/packet/StartGamePacket.h"

// A network handler that writes down what reaches it, as short lines.
class RecordingCallback : public NetEventCallback {
public:
    void onConnect(const RakNet::RakNetGUID& server) override { seen.push_back("connect " + std::to_string(server.g)); }
    void onUnableToConnect() override { seen.push_back("unable to connect"); }
    void onNewClient(const RakNet::RakNetGUID& peer) override { seen.push_back("new client " + std::to_string(peer.g)); }
    void onDisconnect(const RakNet::RakNetGUID& peer) override { seen.push_back("disconnect " + std::to_string(peer.g)); }
    void onNoFreeIncomingConnections() override { seen.push_back("no room"); }
    // The number is noted before the answer is given, so refused messages show up in asked too.
    // With the default false, game messages are refused until a test allows them.
    bool allowIncomingPacketId(const RakNet::RakNetGUID&, int n) override {
        asked.push_back(n);
        return allowGamePackets;
    }

    void handle(const RakNet::RakNetGUID& source, LoginPacket* p) override {
        seen.push_back("login " + p->userName);
        lastSource = source;
    }
    void handle(const RakNet::RakNetGUID&, ReadyPacket* p) override { seen.push_back("ready " + std::to_string(p->type)); }
    void handle(const RakNet::RakNetGUID& source, MessagePacket* p) override {
        seen.push_back("message " + p->source + ": " + p->message);
        lastSource = source;
    }
    void handle(const RakNet::RakNetGUID&, StartGamePacket* p) override {
        seen.push_back("start game " + std::to_string(p->seed));
    }
    void handle(const RakNet::RakNetGUID&, MoveEntityPacket* p) override {
        seen.push_back("move entity " + std::to_string(p->entityId) + (p->hasRot ? " with rotation" : ""));
    }

    bool allowGamePackets = false;
    std::vector<std::string> seen;
    std::vector<int> asked;
    // Set by the login and message handlers only; after other packets or events it still names an
    // earlier sender.
    RakNet::RakNetGUID lastSource;
};
