#pragma once

#include "client/Config.h"

// Rebuilds itself from a new screen configuration.
class IConfigListener {
public:
    virtual ~IConfigListener() = default;
    virtual void onConfigChanged(const Config& config) = 0;
};
