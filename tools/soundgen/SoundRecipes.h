#pragma once

class SynthBuffer;
struct SoundVariant;

// Mixes the sound of one variant into an empty buffer of its length.
class SoundRecipes {
public:
    static void render(const SoundVariant& variant, SynthBuffer& out);
};
