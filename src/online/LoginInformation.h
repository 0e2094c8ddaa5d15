#pragma once

#include <string>

// The stored account login. It lives in memory only: nothing writes it to a
// file or to the log.
struct LoginInformation {
    std::string accessToken;
    // Sent to the account service as "clientToken".
    std::string clientId;
    std::string profileId;
    std::string profileName;
};
