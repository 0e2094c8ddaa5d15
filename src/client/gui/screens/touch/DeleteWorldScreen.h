#pragma once

#include "client/gui/screens/ConfirmScreen.h"
#include "world/level/storage/LevelSummary.h"

namespace Touch {

// The touch form of the delete question: either answer returns to the play
// screen's local worlds, read again from the storage.
class DeleteWorldScreen : public ConfirmScreen {
public:
    explicit DeleteWorldScreen(const LevelSummary& level);
    ~DeleteWorldScreen() override;

    void postResult(bool yes) override;

    LevelSummary level;
};

} // namespace Touch
