#pragma once

#include <string>

// The names peers log in with. A name is shown in chat and names the
// player's file, so it keeps only well-formed UTF-8, loses control
// characters and the characters a file name must not carry, is cut to the
// login length and trimmed; what remains must hold something other than
// spaces and full stops. Two names are one player's when they fold to the
// same file name.
class LoginNames {
public:
    // The name every copy of the game plays under until its player picks
    // one (the options' default).
    static constexpr const char* DEFAULT_NAME = "Rowan";

    // The safe form, or "" when nothing usable is left.
    static std::string clean(const std::string& name);
    // The form two names are compared in: as the player file folds them.
    static std::string folded(const std::string& name);
    static bool same(const std::string& a, const std::string& b) { return folded(a) == folded(b); }
    // The name with the number n put after it, cut first so the whole stays
    // within the login length ("Rowan2").
    static std::string numbered(const std::string& name, int n);
};
