// A WAV file a player puts into the assets' sounds folder, read into a
// sample block. A block that comes back has a header its descriptor
// accepts, exactly as long as the samples it declares.
#include <cstddef>
#include <cstdint>

#include <SDL.h>

#include "client/sound/SoundDesc.h"
#include "platform/WavLoader.h"
#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1u << 24) return 0;
    WavLoader::Result wav = WavLoader::read(SDL_RWFromConstMem(data, static_cast<int>(size)));
    if (!wav.block) {
        FUZZ_CHECK(!wav.error.empty());
        return 0;
    }
    const SoundDesc desc(wav.block.get(), wav.size);
    FUZZ_CHECK(desc.isValid());
    FUZZ_CHECK(desc.frames > 0);
    FUZZ_CHECK(static_cast<size_t>(desc.size) + SoundDesc::HEADER_SIZE == wav.size);
    volatile unsigned char last = wav.block[wav.size - 1];
    (void)last;
    return 0;
}
