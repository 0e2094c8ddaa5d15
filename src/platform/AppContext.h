#pragma once

class AppPlatform;

// What a platform hands to the application when it starts it.
struct AppContext {
    void* handles[3] = {nullptr, nullptr, nullptr};
    AppPlatform* platform = nullptr;
    void* extra = nullptr;
};
