#include <cstdio>
#include <string>
#include <vector>

#include "StreamBytes.h"
#include "network/MessageIdentifiers.h"
#include "network/PacketUtil.h"
#include "network/PacketRows.h"
#include "seeds/SeedFolder.h"
#include "seeds/Seeds.h"
#include "support/FuzzLevel.h"
#include "support/PacketFamilies.h"
#include "network/packet/ChunkDataPacket.h"
#include "util/BitStream.h"
#include "world/level/Level.h"

namespace {
Bytes parseHex(const std::string& text) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 3) bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}
}  // namespace

void seeds::writePackets(SeedFolder& out) {
    // Every packet kind's golden message, filed under its family with the
    // byte that picks its kind.
    int n = 0;
    Bytes session{1};
    // The same messages from the two joined clients in turn.
    Bytes host;
    // The same messages as one host sends them to a client.
    Bytes fromHost;
    for (const PacketRow& row : packetRows()) {
        const Bytes message = parseHex(row.bytes);
        const PacketFamily* family = familyOf(message[0]);
        if (family == nullptr) continue;
        Bytes seed;
        for (size_t i = 0; i < family->ids.size(); ++i) {
            if (family->ids[i] == message[0]) seed.push_back(static_cast<uint8_t>(i));
        }
        seed.insert(seed.end(), message.begin() + 1, message.end());
        out.put(family->target, "row" + std::to_string(n++), seed);
        if (message.size() < 256) {
            session.push_back(static_cast<uint8_t>(message.size()));
            session.insert(session.end(), message.begin(), message.end());
            host.push_back(static_cast<uint8_t>(n % 2));
            host.push_back(static_cast<uint8_t>(message.size()));
            host.insert(host.end(), message.begin(), message.end());
            fromHost.push_back(0);
            fromHost.push_back(static_cast<uint8_t>(message.size()));
            fromHost.insert(fromHost.end(), message.begin(), message.end());
        }
    }
    out.put("session_messages", "host", session);
    out.put("host_handler", "rows", host);
    out.put("client_handler", "rows", fromHost);
    // The answers to the client's first requests, with a changed section.
    FuzzLevel world;
    world.get()->setTile(130, 70, 130, 20, 3);
    world.get()->setTileAndData(120, 20, 135, 17, 2, 3);
    Bytes answers;
    for (int x : {8, 7}) {
        ChunkDataPacket answer(x, 8, world.get()->getChunk(x, 8));
        BitStream stream;
        answer.write(&stream);
        const Bytes message = bytesOf(stream);
        answers.push_back(static_cast<uint8_t>(message.size() >> 8));
        answers.push_back(static_cast<uint8_t>(message.size() & 0xFF));
        answers.insert(answers.end(), message.begin(), message.end());
    }
    out.put("client_handler", "chunks", answers);
    // A searching client: connection events and answers to its pings.
    BitStream pongs;
    for (const char* text : {"KUBIX;Demo;Lakeside", "KUBIX;FANFAIR;Stage", "KUBIX;Demo;", "OTHER;x"}) {
        BitStream one;
        one.writeUInt8(RakNet::ID_UNCONNECTED_PONG);
        one.writeUInt32(1234);
        PacketUtil::writeString(text, &one);
        pongs.writeUInt8(static_cast<uint8_t>(one.getNumberOfBytesUsed()));
        pongs.writeBytes(one.getData(), one.getNumberOfBytesUsed());
    }
    for (uint8_t id : {RakNet::ID_CONNECTION_REQUEST_ACCEPTED, RakNet::ID_NEW_INCOMING_CONNECTION,
                       RakNet::ID_DISCONNECTION_NOTIFICATION}) {
        pongs.writeUInt8(1);
        pongs.writeUInt8(id);
    }
    Bytes client{0};
    const Bytes rest = bytesOf(pongs);
    client.insert(client.end(), rest.begin(), rest.end());
    out.put("session_messages", "client", client);

    writeAdmission(out);
}

void seeds::writeAdmission(SeedFolder& out) {
    // Names as clients send them: plain, in other letters, the default, too
    // long, with a tail of continuation bytes, with path characters.
    const std::string names[] = {"Alice", "ALICE", "Rowan", "Rowan the great one", "a" + std::string(40, '\x80'),
                                 "../../escape", "  Zo\xC3\xAB  "};
    int n = 0;
    for (const std::string& name : names) out.put("login_names", "name" + std::to_string(n++), name);
    // A chat line: the speaker's length, the speaker, the text.
    for (const std::string& text : {std::string("hello"), std::string(200, 'x')}) {
        Bytes line{6, 'c', 'l', 'i', 'e', 'n', 't'};
        line.insert(line.end(), text.begin(), text.end());
        out.put("chat_relay", "line" + std::to_string(text.size()), line);
    }
    // Two fresh copies join (both under the default name), one talks, a
    // third connects and never logs in, time passes, everyone leaves.
    Bytes steps;
    for (uint8_t peer : {0, 1}) {
        const uint8_t who = static_cast<uint8_t>(peer << 3);
        steps.insert(steps.end(), {static_cast<uint8_t>(who | 0), static_cast<uint8_t>(who | 2), 5, 'R', 'o', 'w', 'a',
                                   'n', 9, 2, 1, static_cast<uint8_t>(who | 3), 0});
    }
    Bytes chat{133, 0, 5, 'R', 'o', 'w', 'a', 'n', 0, 2, 'h', 'i'};
    steps.push_back(static_cast<uint8_t>((1 << 3) | 5));
    steps.push_back(static_cast<uint8_t>(chat.size()));
    steps.insert(steps.end(), chat.begin(), chat.end());
    steps.insert(steps.end(), {static_cast<uint8_t>(2 << 3), 4, 30, static_cast<uint8_t>(1 << 3 | 1), 1});
    out.put("host_sequences", "fresh-copies", steps);
}

