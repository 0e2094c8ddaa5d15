/*
 * Builds each request body as a JSON object and passes it through one shared writer, so all bodies
 * end up in the same compact form. The functions keep no state between calls.
 */
#include "online/QVRStringify.h"

#include <json/json.h>

namespace {

Json::Value agent(const std::string& version) {
    Json::Value value(Json::objectValue);
    value["name"] = "vkta";
    value["version"] = version;
    return value;
}

std::string write(const Json::Value& root) {
    Json::StreamWriterBuilder builder;
    // An empty indentation makes the writer leave out line breaks as well as indents.
    builder["indentation"] = "";
    // The writer adds no final line feed of its own.
    return Json::writeString(builder, root) + "\n";
}

}  // namespace

std::string QVRStringify::stringifyAuthenticate(const std::string& username, const std::string& password,
                                                const std::string& version) {
    // JsonCpp keeps members sorted by key, so the order of these assignments does not affect the
    // text.
    Json::Value root(Json::objectValue);
    root["agent"] = agent(version);
    root["password"] = password;
    root["username"] = username;
    return write(root);
}

std::string QVRStringify::stringifyRefresh(const std::string& accessToken, const std::string& clientToken,
                                           const std::string& /*profileId*/, const std::string& version) {
    Json::Value root(Json::objectValue);
    root["accessToken"] = accessToken;
    root["agent"] = agent(version);
    root["clientToken"] = clientToken;
    return write(root);
}

// Unlike the other two bodies, this one carries no agent.
std::string QVRStringify::stringifySignOut(const std::string& accessToken, const std::string& clientToken) {
    Json::Value root(Json::objectValue);
    root["accessToken"] = accessToken;
    root["clientToken"] = clientToken;
    return write(root);
}
