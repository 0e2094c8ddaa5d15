#pragma once

#include <map>
#include <string>

class AppPlatform;
class ItemInstance;

// Turns localisation keys into display texts from the language files in the
// assets' "lang/" folder. A key that no file defines shows as itself
// followed by "<", so a missing text is visible in the interface.
class I18n {
public:
    static void loadLanguage(AppPlatform* platform, const std::string& code);
    // Adds the keys of one language file; the first definition of a key wins.
    static void fillTranslations(AppPlatform* platform, const std::string& path, bool overwrite);
    // Adds the keys of language-file text (lines of key = text).
    static void fillTranslationsFromText(const std::string& text);

    static std::string get(const std::string& key);
    static bool get(const std::string& key, std::string& out);

    // The description line of an item stack, from the "desc." keys.
    static std::string getDescriptionString(const ItemInstance& stack);

    static std::map<std::string, std::string> _strings;

private:
    static bool lookup(const std::string& key, std::string& out);
};
