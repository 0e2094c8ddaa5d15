#pragma once

#include "Biquad.h"
#include "NoiseSource.h"

#include <cstdint>
#include <vector>

// A filtered noise burst. Times are in seconds; the filter frequency moves
// exponentially from `from` to `to` over the burst.
struct NoiseBurst {
    float start;
    float length;
    Biquad::Type filter;
    float from;
    float to;
    float q;
    float attack;
    float decay;  // time constant of the exponential fall
    float gain;
    int colour = 0;  // 0 white, 1 pink, 2 brown
};

// One formant of a voice: a band-pass moving from `from` to `to` Hz.
struct Formant {
    float from;
    float to;
    float q;
    float gain;
};

// A voiced sound: a buzzing source with a pitch contour, shaped by up to
// three formants, with breath noise and an optional rough tremble.
struct Voice {
    float start;
    float length;
    float pitchFrom;
    float pitchTo;
    float vibratoRate;
    float vibratoDepth;  // fraction of the pitch
    float breath;        // 0 = pure buzz, 1 = only noise
    Formant formants[3];
    float attack;
    float release;
    float roughRate = 0;   // tremble frequency in Hz (0 = none)
    float roughDepth = 0;  // 0..1
    float gain = 1;
};

// A mono sound being synthesised: primitives are mixed in, then the whole
// is normalised, faded in and out and converted to 16-bit samples.
class SynthBuffer {
public:
    SynthBuffer(int frames, int rate, std::uint32_t seed);

    int rate() const { return rate_; }
    float seconds() const { return static_cast<float>(samples_.size()) / rate_; }
    NoiseSource& noise() { return noise_; }

    void addNoise(const NoiseBurst& burst);
    // count short noise grains at random times in [start, start + spread).
    void addGrains(float start, float spread, int count, float grainLength, Biquad::Type filter,
                   float frequency, float q, float gain);
    // A damped sine partial.
    void addMode(float start, float frequency, float decay, float gain);
    // A sine gliding exponentially from `from` to `to` Hz while it decays.
    void addSweep(float start, float length, float from, float to, float decay, float gain);
    void addVoice(const Voice& voice);
    // A short square pulse.
    void addClick(float start, float length, float gain);
    // Damped plucked string (a delay line with averaging).
    void addPluck(float start, float frequency, float decay, float gain);

    // Rounds off the peaks: a dense, loud body for blasts whose few spikes
    // would otherwise set the level of the whole sound.
    void saturate(float drive);

    // Takes out what lies below hearing, scales the peak to `peak` (of full
    // scale), applies raised-cosine fades
    // and returns little-endian signed 16-bit samples repeated `channels` times.
    std::vector<std::uint8_t> finish(float peak, float fadeIn, float fadeOut, int channels);

private:
    int frameAt(float seconds) const;
    void removeSubsonic();

    int rate_;
    NoiseSource noise_;
    std::vector<float> samples_;
};
