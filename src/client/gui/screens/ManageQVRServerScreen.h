#pragma once

#include "client/gui/Screen.h"
#include "online/QVRServerListItem.h"

// The management screen of one online server; its widgets come with the
// screen.
class ManageQVRServerScreen : public Screen {
public:
    explicit ManageQVRServerScreen(const QVRServerListItem& item) : item(item) {}

    QVRServerListItem item;
};
