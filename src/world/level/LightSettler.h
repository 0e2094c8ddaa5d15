#pragma once

class Level;

// Works out the sky and block light of a whole world at once, for the moment
// every chunk of a new world is due to be relit. The light rule has exactly
// one settled state for given tiles and height maps (see LightSettler.cpp),
// which is what the level's queue of light boxes reaches too; here it is
// reached chunk by chunk on several threads, with the same bytes whatever
// the number of threads or the order in which they run.
class LightSettler {
public:
    // Settles both layers of every chunk on up to `threads` threads (at
    // least the calling one). False, with nothing changed, when a chunk of
    // the world is missing or is not a plain chunk.
    static bool settle(Level& level, unsigned threads);
};
