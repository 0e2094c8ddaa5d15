/*
 * Fills a word from getrandom, looping until every byte of it has arrived.
 */
#include "online/SystemRandomWordSource.h"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>

bool SystemRandomWordSource::nextWord(uint32_t& word) {
    unsigned char* out = reinterpret_cast<unsigned char*>(&word);
    size_t filled = 0;
    while (filled < sizeof word) {
        ssize_t got = getrandom(out + filled, sizeof word - filled, 0);
        if (got < 0) {
            // An interrupted call delivered nothing, so the same offset is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        filled += static_cast<size_t>(got);
    }
    return true;
}
