#pragma once

#include "client/gui/Screen.h"
#include "online/QVRServerListItem.h"

// Stand-in until the world creation screen lands: 0 a local world, 1 an
// online one.
class CreateWorldScreen : public Screen {
public:
    CreateWorldScreen(int kind, const QVRServerListItem& server) : kind(kind), server(server) {}
    bool isInGameScreen() override { return false; }

    int kind;
    QVRServerListItem server;
};
