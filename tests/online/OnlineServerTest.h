#pragma once

#include <gtest/gtest.h>
#include <strings.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "online/LocalHttpsServer.h"
#include "online/RestService.h"
#include "online/RestTransferSettings.h"
#include "util/ThreadCollection.h"

// Fixture of the tests that talk to a local server: one server per test
// program run, stopped when the suite ends (or when the process does).
class OnlineServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = std::make_unique<LocalHttpsServer>();
        if (!server->start()) startError = server->error();
    }

    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override { ASSERT_TRUE(startError.empty()) << "local server: " << startError; }

    // Trusts the test's own certificate, with a short total time-out so that
    // nothing can hold a test for long.
    static RestTransferSettings localSettings() {
        RestTransferSettings settings;
        settings.caBundle = server->caBundle();
        settings.totalTimeoutMs = 10000;
        return settings;
    }

    static std::shared_ptr<RestService> localService(const std::string& prefix = "") {
        return std::make_shared<RestService>(server->httpsUrl() + prefix, localSettings());
    }

    // Runs the main thread's part of the pool until done() holds or the
    // limit passes; true when done() held.
    template <typename Done>
    static bool pumpUntil(ThreadCollection& pool, Done done,
                          std::chrono::milliseconds limit = std::chrono::milliseconds(15000)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            pool.processUIThread();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // Header value of a logged request, "" when it has none; count tells how
    // many headers of that name it had.
    static std::string header(const Json::Value& request, const std::string& name, int* count = nullptr) {
        std::string value;
        int seen = 0;
        for (const Json::Value& pair : request["headers"]) {
            std::string key = pair[0].asString();
            if (key.size() == name.size() && strncasecmp(key.c_str(), name.c_str(), name.size()) == 0) {
                value = pair[1].asString();
                ++seen;
            }
        }
        if (count) *count = seen;
        return value;
    }

    static inline std::unique_ptr<LocalHttpsServer> server;
    static inline std::string startError;
};
