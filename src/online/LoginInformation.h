#pragma once

#include <string>

// What the account service hands back for a signed-in player.
struct LoginInformation {
    LoginInformation() = default;
    LoginInformation(std::string token, std::string client, std::string profile, std::string name)
        : accessToken(std::move(token)), clientId(std::move(client)), profileId(std::move(profile)),
          profileName(std::move(name)) {}

    std::string accessToken;
    std::string clientId;
    std::string profileId;
    std::string profileName;
};
