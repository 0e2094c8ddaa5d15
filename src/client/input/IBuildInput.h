#pragma once

#include "client/IConfigListener.h"

class BuildActionIntention;
class Player;

// Whether the player wants to destroy, place, attack or use this tick. The
// plain input never asks for anything (on the desktop the destroy and use
// keys become build actions in the main game object's input tick).
class IBuildInput : public IConfigListener {
public:
    ~IBuildInput() override = default;

    void onConfigChanged(const Config&) override {}
    // Fills the intention and answers true when there is an action.
    virtual bool tickBuild(Player* /*player*/, BuildActionIntention* /*intention*/) { return false; }
};
