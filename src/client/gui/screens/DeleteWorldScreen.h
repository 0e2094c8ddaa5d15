#pragma once

#include "client/gui/screens/ConfirmScreen.h"
#include "world/level/storage/LevelSummary.h"

// Asks whether one saved world should be deleted; yes removes its folder.
// Either answer leads on to the touch world list, which reads the worlds
// again.
class DeleteWorldScreen : public ConfirmScreen {
public:
    explicit DeleteWorldScreen(const LevelSummary& level);
    ~DeleteWorldScreen() override;

    void postResult(bool yes) override;

    // The question and the deletion, shared with the touch form.
    static std::string messageFor(const LevelSummary& level);
    static void deleteLevel(Cubeshire* cubeshire, const LevelSummary& level);

    static constexpr const char* TITLE = "Are you sure you want to delete this world?";

    LevelSummary level;
};
