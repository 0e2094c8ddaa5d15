#pragma once

#include <map>
#include <string>

#include "online/RestTransferSettings.h"

// One REST endpoint: its base URL, the cookies sent with every request to it
// and how its transfers are made. Set up on the main thread before any job
// for it runs; only read afterwards, so workers read it without a lock.
class RestService {
public:
    explicit RestService(const std::string& url, const RestTransferSettings& settings = RestTransferSettings());

    // The base URL; request paths are appended to it as they stand.
    const std::string& getSeriveURL() const { return serviceUrl; }
    const RestTransferSettings& getTransferSettings() const { return transferSettings; }

    // A non-empty value is only taken for a cookie not set yet; an empty
    // value always sets the cookie to the empty text.
    void setCookieData(const std::string& name, const std::string& value);
    std::map<std::string, std::string> getCookieData() const { return cookies; }
    // "name=value;" for every cookie in name order; "" without cookies.
    std::string getCookieDataAsString() const;
    // The cookie names only, comma separated: what the log may show.
    std::string getCookieNames() const;

private:
    std::map<std::string, std::string> cookies;
    std::string serviceUrl;
    RestTransferSettings transferSettings;
};
