/*
 * Builds the English sentences shown to players about failed saves and repaired files.
 * saveFailed() and cannotSave() put the fragment from reason() in the middle of their text, while
 * the others fit their wording to a count or to the name a damaged file was kept under.
 */
#include "world/level/storage/StorageNotices.h"

#include <cctype>
#include <cerrno>
#include <cstring>

// Returns a fragment with no capital and no full stop, because the callers add what goes before
// and after it.
std::string StorageNotices::reason(int error) {
    switch (error) {
    case ENOSPC: return "the disk is full";
    case EDQUOT: return "the disk quota is used up";
    case EROFS: return "the disk is read-only";
    case EACCES:
    case EPERM: return "the world folder may not be written to";
    case EIO: return "the disk reported an error";
    default: break;
    }
    std::string text = std::strerror(error);
    // System messages tend to start with a capital, which would look wrong after the colon. The
    // unsigned cast matters because tolower is undefined for negative values other than EOF.
    if (!text.empty()) text[0] = (char)std::tolower((unsigned char)text[0]);
    return text;
}

std::string StorageNotices::saveFailed(int error) {
    return "The world could not be saved: " + reason(error) +
           ". The game keeps trying; the last save is kept until then.";
}

std::string StorageNotices::cannotSave(int error) {
    return "The world cannot be saved: " + reason(error) + ".";
}

std::string StorageNotices::savedAgain() { return "The world is saved again."; }

std::string StorageNotices::chunksMadeAgain(int count) {
    // Noun and verb both follow the count: 1 gives "One area ... was", 3 gives "3 areas ... were".
    const std::string areas = count == 1 ? "One area of 16 by 16 blocks"
                                         : std::to_string(count) + " areas of 16 by 16 blocks";
    return areas + " could not be read from chunks.dat and " + (count == 1 ? "was" : "were") +
           " made anew from the seed.";
}

std::string StorageNotices::levelDataFromOld() {
    return "level.dat could not be read: the world was opened from level.dat_old, its save before.";
}

std::string StorageNotices::entitiesKeptAside(const std::string& kept) {
    // An empty kept means that the damaged file could not be moved aside.
    const std::string where = kept.empty() ? "it could not be moved" : "it is kept as " + kept;
    return "entities.dat could not be read, so no mobs, items or chest contents came back: " +
           where + ".";
}

std::string StorageNotices::playerKeptAside(const std::string& name, const std::string& kept) {
    const std::string where = kept.empty() ? "it could not be moved" : "it is kept as " + kept;
    return "The saved player " + name + " could not be read and starts afresh: " + where + ".";
}

std::vector<std::string> StorageNotices::ownPlayerKeptAside(const std::string& kept) {
    // Each element is a chat line of its own, so the sentence is not joined as in
    // playerKeptAside().
    return {"Your saved player could not be read, so you start afresh.",
            kept.empty() ? "The host could not move the damaged file aside."
                         : "The host's world keeps it as " + kept + "."};
}

std::string StorageNotices::tileEntitiesDropped(int count) {
    return std::to_string(count) + (count == 1 ? " chest, furnace or sign stood" : " chests, furnaces or signs stood") +
           " where its block had changed: what it held lies on the ground there.";
}
