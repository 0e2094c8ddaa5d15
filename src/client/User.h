#pragma once

#include <string>

// The person playing: the name shown to others and the session id.
class User {
public:
    User(const std::string& userName, const std::string& userSessionId) : name(userName), sessionId(userSessionId) {}

    std::string name;
    std::string sessionId;
};
