#pragma once

#include <string>

// A game found on the local network: its name and where it answers.
struct PingedCompatibleServer {
    std::string name;
    std::string address; // without the port
    int port = 0;
};
