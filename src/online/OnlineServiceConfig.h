#pragma once

#include <memory>
#include <string>

#include "online/IRandomWordSource.h"
#include "online/RestTransferSettings.h"

// Where the online connector sends its requests and how. The defaults are the
// production endpoints; nothing but this file names them.
struct OnlineServiceConfig {
    static constexpr const char* ACCOUNT_SERVICE_URL = "https://account.cubeshire.invalid";
    static constexpr const char* QVR_SERVICE_URL = "https://havens.cubeshire.invalid";

    std::string accountServiceUrl = ACCOUNT_SERVICE_URL;
    std::string qvrServiceUrl = QVR_SERVICE_URL;
    RestTransferSettings transfer;
    // The random words of join payloads; null draws them from the system.
    std::shared_ptr<IRandomWordSource> wordSource;
};
