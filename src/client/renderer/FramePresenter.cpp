#include "client/renderer/FramePresenter.h"

#include "client/Cubeshire.h"
#include "client/renderer/LevelRenderer.h"
#include "platform/DisplayWatch.h"

bool FramePresenter::present() {
    // Between frames: a display lost under the frame before ends the game.
    DisplayWatch::endIfLostElsewhere();
    LevelRenderer* level = game->levelRenderer.get();
    AppPlatform* platform = game->platform();
    if (level == nullptr || platform == nullptr || !level->culling.present) return false;
    return level->present([platform] { platform->swapBuffers(); });
}

void FramePresenter::waitForPresent() {
    if (LevelRenderer* level = game->levelRenderer.get()) level->waitForPresent();
    // Before the frame draws: a display lost under the frame before ends the
    // game here, where the world is whole.
    DisplayWatch::endIfLostElsewhere();
}
