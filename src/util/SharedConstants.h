#pragma once

// The game's version as numbers.
class SharedConstants {
public:
    static constexpr int MAJOR = 0;
    static constexpr int MINOR = 8;
    static constexpr int PATCH = 1;
    static constexpr int BETA = 0;
    // The version of the LAN game protocol.
    static constexpr int NETWORK_PROTOCOL_VERSION = 14;

    // The version of this build as one number, 801000.
    static int getVersionCode();
    static int getVersionCode(int major, int minor, int patch, int beta);
    // True only for the version of this build.
    static bool isVesion(int major, int minor, int patch, int beta);
};
