#include "online/QVRParser.h"

#include <json/json.h>

#include <climits>
#include <cmath>
#include <memory>

namespace {

// Parses the whole body. On a syntax error the root keeps the members read
// before it; the result says whether the body parsed.
bool parse(const std::string& body, Json::Value& root) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // The reader throws on nesting deeper than its stack limit; a reply
    // like that is broken text too.
    try {
        return reader->parse(body.data(), body.data() + body.size(), &root, &errors);
    } catch (const Json::Exception&) {
        return false;
    }
}

// The member of an object root, or null when the root is no object or has none.
const Json::Value* member(const Json::Value& root, const char* name) {
    if (!root.isObject()) return nullptr;
    return root.find(name, name + std::char_traits<char>::length(name));
}

std::string asText(const Json::Value& root, const char* name, const std::string& fallback) {
    const Json::Value* value = member(root, name);
    if (!value) return fallback;
    if (value->isNull()) return "";
    if (value->isString() || value->isBool() || value->isNumeric()) return value->asString();
    return fallback;
}

int asInteger(const Json::Value& root, const char* name, int fallback) {
    const Json::Value* value = member(root, name);
    if (!value) return fallback;
    if (value->isNull()) return 0;
    if (value->isBool()) return value->asBool() ? 1 : 0;
    if (value->isInt()) return value->asInt();
    if (value->isDouble()) {
        double cut = std::trunc(value->asDouble());
        if (cut >= INT_MIN && cut <= INT_MAX) return static_cast<int>(cut);
    }
    // Text, containers and numbers beyond an int read as missing.
    return fallback;
}

bool asTruth(const Json::Value& root, const char* name, bool fallback) {
    const Json::Value* value = member(root, name);
    if (!value) return fallback;
    if (value->isNull()) return false;
    if (value->isBool()) return value->asBool();
    if (value->isNumeric()) return value->asDouble() != 0.0;
    return fallback;
}

}  // namespace

void QVRParser::parseErrorMessage(const std::string& body, std::string& reason, int& error) const {
    Json::Value root;
    parse(body, root);
    error = asInteger(root, "error", 0);
    reason = asText(root, "reason", "");
}

LoginInformation QVRParser::parseQVRAccountValidSessionReturnValue(const std::string& body) const {
    Json::Value root;
    parse(body, root);
    LoginInformation login;
    login.accessToken = asText(root, "accessToken", "");
    login.clientId = asText(root, "clientToken", "");
    // The service's default profile is number 7; a profile given as an
    // object cannot be read as text and counts as missing.
    login.profileId = asText(root, "selectedProfile", "7");
    login.profileName = asText(root, "name", "");
    return login;
}

void QVRParser::parseStatus(const std::string& body, bool& buyServerEnabled, bool& createServerEnabled,
                            bool& serviceEnabled) const {
    Json::Value root;
    parse(body, root);
    buyServerEnabled = asTruth(root, "buyServerEnabled", false);
    createServerEnabled = asTruth(root, "createServerEnabled", false);
    serviceEnabled = asTruth(root, "serviceEnabled", false);
}

void QVRParser::parseJoinWorld(const std::string& body, std::string& ip, unsigned short& port,
                               std::string& key) const {
    Json::Value root;
    if (!parse(body, root)) return;
    ip = asText(root, "ip", "127.0.0.1");
    port = static_cast<unsigned short>(static_cast<unsigned>(asInteger(root, "port", 25675)) & 0xFFFFu);
    key = asText(root, "yek", "");
}
