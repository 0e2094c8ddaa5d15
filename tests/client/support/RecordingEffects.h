/*
 * Stands in for sound and particle output: the overridden calls append a line of text to a public
 * list and do not call the base engine. Nothing here empties the lists, so lines pile up in call
 * order until a test clears them.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "client/particle/ParticleEngine.h"
#include "client/sound/SoundEngine.h"

// A sound engine without a device that writes down what it is asked to play.
class RecordingSoundEngine : public SoundEngine {
public:
    RecordingSoundEngine() : SoundEngine(20.0f, "no audio device here") {}

    void play(const std::string& name, float x, float y, float z, float volume, float pitch) override {
        // Default stream formatting keeps numbers short: a volume of 1.0f prints as 1 and 0.25f as
        // 0.25, so expected lines must be written that way.
        std::ostringstream out;
        out << name << " at " << x << " " << y << " " << z << " volume " << volume << " pitch " << pitch;
        played.push_back(out.str());
    }
    void playUI(const std::string& name, float volume, float pitch) override {
        std::ostringstream out;
        out << "ui " << name << " volume " << volume << " pitch " << pitch;
        played.push_back(out.str());
    }

    std::vector<std::string> played;
};

// Particles written down instead of shown.
class RecordingParticles : public ParticleEngine {
public:
    void destroy(int x, int y, int z) override { calls.push_back("destroy " + pos(x, y, z)); }
    void crack(int x, int y, int z, int face) override {
        calls.push_back("crack " + pos(x, y, z) + " face " + std::to_string(face));
    }

    static std::string pos(int x, int y, int z) {
        return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z);
    }

    std::vector<std::string> calls;
};
