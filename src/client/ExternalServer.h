#pragma once

#include <string>

// A server the user typed in by address.
struct ExternalServer {
    ExternalServer() = default;
    ExternalServer(int serverId, std::string serverName, std::string serverAddress, int serverPort)
        : id(serverId), name(std::move(serverName)), address(std::move(serverAddress)), port(serverPort) {}

    int id = 0;
    std::string name;
    std::string address;
    int port = 0;
};
