/*
 * Test doubles for the game object and the account connector. WatchingGame turns option and
 * version hooks into lines in calls, in the order they arrive, while StatusConnector simply starts
 * out with a given status.
 */
#pragma once

#include <string>
#include <vector>

#include "client/Cubeshire.h"
#include "online/LoginInformation.h"
#include "online/TarvokConnector.h"

// A main game object that records the option hooks it is given.
class WatchingGame : public Cubeshire {
public:
    void optionUpdated(const Options::Option* option, bool value) override {
        calls.push_back("bool " + name(option) + " " + std::to_string(value));
    }
    void optionUpdated(const Options::Option* option, int value) override {
        calls.push_back("int " + name(option) + " " + std::to_string(value));
    }
    // Unlike the bool and int hooks, this one also runs the base handling, after its line is
    // recorded. to_string gives six decimals, so 0.5f reads 0.500000.
    void optionUpdated(const Options::Option* option, float value) override {
        calls.push_back("float " + name(option) + " " + std::to_string(value));
        Cubeshire::optionUpdated(option, value);
    }
    void onUpdatedClient(int major, int minor, int patch, int beta) override {
        calls.push_back("updated " + std::to_string(major) + "." + std::to_string(minor) + "." +
                        std::to_string(patch) + "." + std::to_string(beta));
    }

    std::vector<std::string> calls;

private:
    static std::string name(const Options::Option* option) {
        return option != nullptr ? option->captionKey : std::string("none");
    }
};

// A connector whose account status a test chooses.
class StatusConnector : public TarvokConnector {
public:
    // The base constructor runs first, so the assignment in the body replaces whatever status it
    // left.
    explicit StatusConnector(TarvokConnectionStatus chosen) : TarvokConnector(nullptr, LoginInformation()) {
        status = chosen;
    }
};
