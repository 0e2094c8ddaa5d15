/*
 * Opens the platform's text dialog in init, then polls it from render, once per frame, until it
 * closes. Only then does checkDialog rename the level, if the dialog was confirmed, and ask for
 * the title screen.
 */
#include "client/gui/screens/RenameMPLevelScreen.h"

#include <vector>

#include "client/Cubeshire.h"
#include "client/gui/ScreenChooser.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"

namespace {
constexpr int RenameDialog = 4;
constexpr int TitleScreenId = 1;
// Slash, newline, carriage return, tab, NUL, form feed, backtick, question
// mark, asterisk, backslash, less-than, greater-than, bar, quote, colon.
constexpr char Removed[] = {'/', '\n', '\r', '\t', '\0', '\f', '`', '?', '*', '\\', '<', '>', '|', '"', ':'};
} // namespace

std::string RenameMPLevelScreen::safeName(const std::string& typed) {
    std::string name;
    for (char c : typed) {
        bool removed = false;
        // Compares with the whole array instead of treating it as a C string, because the NUL
        // inside it would end a string search early. For example, "a?b:c" becomes "abc".
        for (char r : Removed) removed = removed || c == r;
        if (!removed) name += c;
    }
    return name.empty() ? "saved_world" : name;
}

void RenameMPLevelScreen::init() {
    if (cubeshire == nullptr || cubeshire->platform() == nullptr) return;
    cubeshire->platform()->showDialog(RenameDialog);
    cubeshire->platform()->createUserInput();
}

void RenameMPLevelScreen::render(int, int, float) {
    renderBackground(0);
    checkDialog();
}

void RenameMPLevelScreen::checkDialog() {
    if (cubeshire == nullptr || cubeshire->platform() == nullptr) return;
    AppPlatform* platform = cubeshire->platform();
    const int status = platform->getUserInputStatus();
    if (status < 0) return;  // the dialog is still open
    // Any other status from zero up leaves the level's name alone but still goes on to the title
    // screen.
    if (status == 1) {
        const std::vector<std::string> entries = platform->getUserInput();
        if (!entries.empty() && cubeshire->getLevelSource() != nullptr)
            cubeshire->getLevelSource()->renameLevel(levelId, safeName(entries[0]));
    }
    cubeshire->screenChooser.setScreen(TitleScreenId);
}
