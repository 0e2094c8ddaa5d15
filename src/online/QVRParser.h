#pragma once

#include <string>

#include "online/LoginInformation.h"

// Reads the replies of the online services. A member that is missing, or of
// a type that cannot stand for the value read, takes its default; a reply
// that is not JSON at all gives every default.
class QVRParser {
public:
    void parseErrorMessage(const std::string& body, std::string& reason, int& error) const;
    LoginInformation parseQVRAccountValidSessionReturnValue(const std::string& body) const;
    void parseStatus(const std::string& body, bool& buyServerEnabled, bool& createServerEnabled,
                     bool& serviceEnabled) const;
    // Leaves every output as it was when the body does not parse.
    void parseJoinWorld(const std::string& body, std::string& ip, unsigned short& port, std::string& key) const;
};
