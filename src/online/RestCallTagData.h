#pragma once

#include <string>

#include "util/RakNetGUID.h"

// Opaque data a caller attaches to a REST call; it comes back unchanged in
// whichever callback the call ends with.
struct RestCallTagData {
    // The network peer the call is made for.
    RakNet::RakNetGUID guid;
    std::string data;
};
