#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/sound/SoundDesc.h"

// The samples filed under their sound names, several variants per name.
class SoundRepository {
public:
    // Appends a copy of desc under name and names desc after it; a
    // descriptor without a block is ignored.
    void add(const std::string& name, SoundDesc& desc);
    void add(const std::string& name, const SoundDesc& desc);

    // One variant of the name, chosen at random; false for an unknown name.
    bool get(const std::string& name, SoundDesc& out) const;

    const std::map<std::string, std::vector<SoundDesc>>& getAll() const { return sounds; }
    int getVariantCount() const;

private:
    std::map<std::string, std::vector<SoundDesc>> sounds;
};
