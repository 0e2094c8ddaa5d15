#include "client/sound/SoundEngine.h"

// The only place that reads the sample table compiled into the program, so
// that everything else can be built and tested with tables of its own.
void SoundEngine::init(Cubeshire* game, Options* gameOptions) {
    init(game, gameOptions, SOUND_SAMPLE_BLOCKS, SOUND_SAMPLE_BLOCK_COUNT);
}
