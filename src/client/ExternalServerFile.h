#pragma once

#include <map>
#include <string>

#include "client/ExternalServer.h"

// The user's list of servers, kept in external_servers.txt in the settings
// folder as lines of id:name:address:port.
class ExternalServerFile {
public:
    static constexpr int MIN_ID = 1;
    static constexpr int MAX_ID = 60000;
    static constexpr int MIN_PORT = 1;
    static constexpr int MAX_PORT = 65535;

    explicit ExternalServerFile(const std::string& settingsFolder);

    // Adds the file's entries to the list; the first line with an id wins.
    void load();
    // Rewrites the file through a temporary file; false when it could not.
    bool save() const;

    // Adds a server under the smallest free id and saves. Returns the id, or
    // 0 when no id is free or the entry could not be stored faithfully.
    int addServer(const std::string& name, const std::string& address, int port);
    // Both save in every case; false when the id is absent or the entry is
    // not storable (the list is then unchanged).
    bool editServer(int id, const std::string& name, const std::string& address, int port);
    bool removeServer(int id);

    const std::map<int, ExternalServer>& getExternalServers() const { return servers; }
    const std::string& getPath() const { return path; }

    // Text that survives a line of the file: not empty, no ':' and no
    // control characters.
    static bool isStorableText(const std::string& text);
    // A decimal number made of digits only, within [min, max]; else 0.
    static int parseNumber(const std::string& text, int min, int max);

private:
    static bool isStorable(const std::string& name, const std::string& address, int port);

    std::map<int, ExternalServer> servers;
    std::string path;
};
