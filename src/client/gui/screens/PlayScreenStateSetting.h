#pragma once

#include <string>

// The states of the play screen: 0 waiting for the online screen's first
// answer, 1 to 10 the online screen, 11 the local list, 12 its edit mode.
enum PlayScreenState : int {
    PlayScreenStateNone = 0,
    PlayScreenStateWelcome = 1,
    PlayScreenStateSigningIn = 2,
    PlayScreenStateServers = 3,
    PlayScreenStateNoServers = 4,
    PlayScreenStateEditServers = 5,
    PlayScreenStateServersNoCreate = 6,
    PlayScreenStateNoServersNoCreate = 7,
    PlayScreenStateMessage = 8,
    PlayScreenStateJoin = 9,
    PlayScreenStateJoinOther = 10,
    PlayScreenStateLocal = 11,
    PlayScreenStateLocalEdit = 12,
    PlayScreenStateCount = 13,
};

// What fills the play screen under its header.
enum PlayScreenPanel : int {
    PlayScreenPanelNone = 0,
    PlayScreenPanelMessage = 1,
    PlayScreenPanelLocalList = 2,
    PlayScreenPanelOnlineList = 3,
    PlayScreenPanelJoin = 4,
    PlayScreenPanelJoinOther = 5,
};

// One row of the play screen's state table: which header buttons show,
// whether the rows are in edit mode, the panel and its message.
struct PlayScreenStateSetting {
    PlayScreenStateSetting() = default;
    // Note the order of the last two flags: External before New.
    PlayScreenStateSetting(bool editVisible, bool editSelected, bool unusedA, bool unusedB, bool externalVisible,
                           bool newVisible, PlayScreenPanel panel, std::string message = {})
        : editVisible(editVisible), editSelected(editSelected), unusedA(unusedA), unusedB(unusedB),
          newVisible(newVisible), externalVisible(externalVisible), panel(panel), message(std::move(message)) {}

    bool editVisible = false;
    bool editSelected = false;
    // Kept per row; nothing reads them.
    bool unusedA = false;
    bool unusedB = false;
    bool newVisible = false;
    bool externalVisible = false;
    PlayScreenPanel panel = PlayScreenPanelNone;
    std::string message;
};
