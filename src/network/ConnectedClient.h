#pragma once

#include <string>

// One connected command client: its socket and the text it sent that has
// not made a whole line yet.
struct ConnectedClient {
    int socket = 0;
    std::string pending;
};
