#pragma once

#include <string>

// The names peers log in with. A name is shown in chat and names the
// player's file, so it is cut to the login length and loses control
// characters and the characters a file name must not carry; what remains
// must hold something other than spaces and full stops.
class LoginNames {
public:
    // The safe form, or "" when nothing usable is left.
    static std::string clean(const std::string& name);
};
