/*
 * Keeps a map of servers by id in step with a text file: load() merges lines into the map, while
 * adding, editing or removing rewrites the whole file through save(). isStorable() guards what
 * adding and editing put in, because ':' separates the fields and a line break ends an entry.
 */
#include "client/ExternalServerFile.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "client/OptionsFile.h"

ExternalServerFile::ExternalServerFile(const std::string& settingsFolder)
    : path(settingsFolder + "/external_servers.txt") {}

void ExternalServerFile::load() {
    FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) return;
    char line[OptionsFile::MAX_LINE_LENGTH + 1];
    while (std::fgets(line, sizeof(line), file) != nullptr) {
        // Passes over blank lines, including one that ends in a carriage return.
        if (std::strlen(line) <= 2) continue;
        const std::vector<std::string> pieces = OptionsFile::splitTokens(line);
        if (pieces.size() != 4) continue;
        const int id = parseNumber(pieces[0], MIN_ID, MAX_ID);
        const int port = parseNumber(pieces[3], MIN_PORT, MAX_PORT);
        if (id == 0 || port == 0) continue;
        // try_emplace leaves an id that is already in the map alone, whether it came from an
        // earlier line or from memory.
        servers.try_emplace(id, id, pieces[1], pieces[2], port);
    }
    std::fclose(file);
}

bool ExternalServerFile::save() const {
    const std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "w");
    if (file == nullptr) return false;
    bool ok = true;
    for (const auto& [id, server] : servers) {
        if (std::fprintf(file, "%d:%s:%s:%d\n", id, server.name.c_str(), server.address.c_str(), server.port) < 0) {
            ok = false;
        }
    }
    // Buffered text may fail to reach the disk only at closing, so fclose counts as part of the
    // write.
    if (std::fclose(file) != 0) ok = false;
    // The rename comes last, so a failed write leaves the previous list in place.
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

int ExternalServerFile::addServer(const std::string& name, const std::string& address, int port) {
    if (!isStorable(name, address, port)) return 0;
    // With ids 1, 2 and 4 taken the search stops at 3; an id freed by removal is used again.
    int id = MIN_ID;
    while (id <= MAX_ID && servers.count(id) != 0) ++id;
    // A full list refuses the server rather than overwrite one.
    if (id > MAX_ID) return 0;
    servers[id] = ExternalServer(id, name, address, port);
    save();
    return id;
}

bool ExternalServerFile::editServer(int id, const std::string& name, const std::string& address, int port) {
    bool changed = false;
    auto it = servers.find(id);
    if (it != servers.end() && isStorable(name, address, port)) {
        it->second.name = name;
        it->second.address = address;
        it->second.port = port;
        changed = true;
    }
    save();
    return changed;
}

bool ExternalServerFile::removeServer(int id) {
    const bool removed = servers.erase(id) != 0;
    save();
    return removed;
}

bool ExternalServerFile::isStorableText(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ':' || byte < 0x20 || byte == 0x7f) return false;
    }
    // Trailing blanks would be stripped when the line is read back.
    const char last = text.back();
    return last != ' ';
}

int ExternalServerFile::parseNumber(const std::string& text, int min, int max) {
    // Nine digits at most stay below the int limit, so the sum cannot overflow. 0 can mean failure
    // because both ranges start at 1: port 70000 gives 0, 00080 gives 80.
    if (text.empty() || text.size() > 9) return 0;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value >= min && value <= max ? value : 0;
}

bool ExternalServerFile::isStorable(const std::string& name, const std::string& address, int port) {
    return isStorableText(name) && isStorableText(address) && port >= MIN_PORT && port <= MAX_PORT;
}
