#pragma once

namespace RakNet {

// First bytes of the messages the transport itself delivers; game packets
// start at 129.
enum MessageIdentifier : unsigned char {
    ID_CONNECTION_REQUEST_ACCEPTED = 16,
    ID_CONNECTION_ATTEMPT_FAILED = 17,
    ID_NEW_INCOMING_CONNECTION = 19,
    ID_NO_FREE_INCOMING_CONNECTIONS = 20,
    ID_DISCONNECTION_NOTIFICATION = 21,
    ID_CONNECTION_LOST = 22,
    ID_UNCONNECTED_PONG = 28,
    // The last id that belongs to the transport; peers may not send these.
    ID_LAST_TRANSPORT_ID = 128,
};

enum PacketPriority : int { IMMEDIATE_PRIORITY = 0, HIGH_PRIORITY = 1, MEDIUM_PRIORITY = 2, LOW_PRIORITY = 3 };

enum PacketReliability : int {
    UNRELIABLE = 0,
    UNRELIABLE_SEQUENCED = 1,
    RELIABLE = 2,
    RELIABLE_ORDERED = 3,
    RELIABLE_SEQUENCED = 4,
};

enum StartupResult : int { RAKNET_STARTED = 0, SOCKET_PORT_ALREADY_IN_USE = 1, SOCKET_FAILED_TO_BIND = 2 };

enum ConnectionAttemptResult : int {
    CONNECTION_ATTEMPT_STARTED = 0,
    INVALID_PARAMETER = 1,
    CANNOT_RESOLVE_DOMAIN_NAME = 2,
    CONNECTION_ATTEMPT_FAILED_TO_START = 3,
};

}  // namespace RakNet
