#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class RegionFile;

// The last step of a whole save, written before anything of the save takes
// the place of the last one: the chunk table entries to switch, the files
// (written beside their places as name + ".tmp") to rename into place, and
// the new level data (level.dat_new), known by its fingerprint. Once the
// journal is on the disk the save counts as made: whatever of it a crash
// left undone is done when the world is next opened. A journal whose level
// data is no longer there (another copy of the game saved since) is dropped.
class SaveJournal {
public:
    static constexpr const char* FILE_NAME = "save.journal";

    // Table entries (index, sector << 8 | count) of chunks.dat.
    std::vector<std::pair<int, int>> entries;
    // Names inside the world folder, "entities.dat" or "players/x.dat".
    std::vector<std::string> files;
    uint64_t levelFingerprint = 0;

    std::vector<uint8_t> bytes() const;
    // False for bytes that are not a whole journal of ours.
    bool parse(const std::vector<uint8_t>& bytes);

    // Writes the journal into the folder, flushed and renamed into place.
    bool write(const std::string& folder) const;
    // Carries the journal out: table entries (into `chunks`, or the
    // folder's chunks.dat when null), renames, level.dat rotation; then
    // removes the journal. False when a step failed (the journal stays).
    bool apply(const std::string& folder, RegionFile* chunks) const;

    // At opening: a journal in the folder is carried out; a stale or
    // damaged one is dropped. False when a journal could not be carried out.
    static bool recover(const std::string& folder);
    // Removes the ".tmp" files and the level.dat_new that a save which never
    // counted left (level.dat_new only when keepNewLevel is false).
    static void clearUnfinished(const std::string& folder, bool keepNewLevel);
    static uint64_t fingerprint(const std::vector<uint8_t>& bytes);
    // Whether a name may be a file of a journal: inside the folder, plain.
    static bool isPlainName(const std::string& name);
};
