#pragma once

#include <string>

// The JSON request bodies of the account service: compact (no white space),
// members in name order, one line feed at the end.
class QVRStringify {
public:
    static std::string stringifyAuthenticate(const std::string& username, const std::string& password,
                                             const std::string& version);
    // The profile id is not part of the body; the service knows it by the token.
    static std::string stringifyRefresh(const std::string& accessToken, const std::string& clientToken,
                                        const std::string& profileId, const std::string& version);
    static std::string stringifySignOut(const std::string& accessToken, const std::string& clientToken);
};
