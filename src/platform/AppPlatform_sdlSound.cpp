// The WAV loader kept beside the built-in samples; the sound engine plays
// only the built-in blocks, so a sound a player drops into the assets is
// read here and nowhere else.
#include <cstdio>

#include <SDL.h>

#include "client/sound/SoundDesc.h"
#include "platform/AppPlatform_sdl.h"
#include "platform/WavLoader.h"

bool AppPlatform_sdl::loadSound(const std::string& name, std::unique_ptr<unsigned char[]>& out, SoundDesc* desc) {
    const std::string path = getAssetRoot() + "/sounds/" + name + ".wav";
    WavLoader::Result wav = WavLoader::read(SDL_RWFromFile(path.c_str(), "rb"));
    if (!wav.block) {
        std::printf("Failed to load %s: %s\n", name.c_str(), wav.error.c_str());
        return false;
    }
    if (desc != nullptr) *desc = SoundDesc(wav.block.get(), wav.size);
    out = std::move(wav.block);
    return true;
}
