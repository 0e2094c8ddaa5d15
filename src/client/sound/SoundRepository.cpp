/*
 * Keeps sample descriptors in a list per sound name and hands out a random one on request. Stored
 * descriptors are copies, but their sample bytes still belong to whoever supplied the block.
 */
#include "client/sound/SoundRepository.h"

#include "math/Mth.h"

void SoundRepository::add(const std::string& name, SoundDesc& desc) {
    if (desc.block == nullptr) return;
    // The cast selects the const overload; without it this method would call itself without end.
    add(name, static_cast<const SoundDesc&>(desc));
    desc.name = name;
}

void SoundRepository::add(const std::string& name, const SoundDesc& desc) {
    // Tested before the map is touched, so a rejected descriptor leaves no empty list behind.
    if (desc.block == nullptr) return;
    std::vector<SoundDesc>& variants = sounds[name];
    variants.push_back(desc);
    variants.back().name = name;
}

bool SoundRepository::get(const std::string& name, SoundDesc& out) const {
    const auto it = sounds.find(name);
    // On failure out is left as it was.
    if (it == sounds.end() || it->second.empty()) return false;
    out = it->second[static_cast<size_t>(Mth::random(static_cast<int>(it->second.size())))];
    return true;
}

int SoundRepository::getVariantCount() const {
    int count = 0;
    // Counts samples, not names: one name with four variants and one with a single variant give 5.
    for (const auto& entry : sounds) count += static_cast<int>(entry.second.size());
    return count;
}
