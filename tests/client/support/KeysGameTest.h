#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/DuskvaleApp.h"
#include "client/User.h"
#include "client/input/IMoveInput.h"
#include "client/input/Keyboard.h"
#include "client/input/Mouse.h"
#include "client/player/LocalPlayer.h"
#include "world/support/RealLevel.h"

// A game with a player in a small world, no window, for what keys and
// buttons do while playing; the input queues start empty.
class KeysGameTest : public testworld::RealLevelTest {
protected:
    void SetUp() override {
        RealLevelTest::SetUp();
        resetInput();
        game = std::make_unique<DuskvaleApp>();
        game->user = std::make_unique<User>("Keys", "");
        game->level = level.get();
        player = std::make_unique<LocalPlayer>(game.get(), level.get(), game->user.get(), 0, false);
        player->input = &move;
        game->player = player.get();
        game->supportsNonTouchscreen = true;
        ::testing::internal::CaptureStdout();
        game->setSize(854, 480); // nine hotbar slots on the desktop layout
        ::testing::internal::GetCapturedStdout();
    }
    void TearDown() override {
        // The level and the player belong to the fixture.
        game->player = nullptr;
        game->level = nullptr;
        game.reset();
        resetInput();
        RealLevelTest::TearDown();
    }
    static void resetInput() {
        Keyboard::reset();
        for (int& s : Keyboard::_states) s = 0;
        Mouse::reset();
    }

    // The key events queued since the last reset, as "code+" / "code-".
    static std::vector<std::string> queuedKeys() {
        std::vector<std::string> keys;
        for (const KeyboardAction& a : Keyboard::_inputs) keys.push_back(std::to_string(a.key) + (a.state ? "+" : "-"));
        return keys;
    }

    std::unique_ptr<DuskvaleApp> game;
    std::unique_ptr<LocalPlayer> player;
    IMoveInput move;
};
