/*
 * Holds an endpoint's URL, settings and cookies, and turns the cookies into text for requests and
 * logs. The map keeps both texts in name order.
 */
#include "online/RestService.h"

RestService::RestService(const std::string& url, const RestTransferSettings& settings)
    : serviceUrl(url), transferSettings(settings) {}

void RestService::setCookieData(const std::string& name, const std::string& value) {
    if (value.empty()) {
        cookies[name] = "";
        return;
    }
    cookies.emplace(name, value);
}

std::string RestService::getCookieDataAsString() const {
    std::string text;
    for (const auto& [name, value] : cookies) {
        text += name;
        text += '=';
        text += value;
        // The last pair is closed too: a=1 and b=2 give "a=1;b=2;".
        text += ';';
    }
    return text;
}

std::string RestService::getCookieNames() const {
    std::string names;
    for (const auto& entry : cookies) {
        if (!names.empty()) names += ',';
        names += entry.first;
    }
    return names;
}
