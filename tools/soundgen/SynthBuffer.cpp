/*
 * Mixes synthesised layers into one mono float buffer and turns the result into 16-bit PCM. Each
 * add method converts its times to a clamped frame range and adds to what is there, drawing
 * randomness from one shared noise source. Saturation and finishing rewrite the whole buffer, so
 * they belong after the layers, with finishing last.
 */
#include "SynthBuffer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double TWO_PI = 6.283185307179586;

// A band-limited step correction for the sawtooth source.
float polyBlep(double t, double dt) {
    // Within one step of the wrap, the saw's jump is rounded off to reduce aliasing. At phase 0
    // the correction is -1, which lifts the raw -1 to 0, the middle of the jump.
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0.0f;
}

float envelope(float t, float length, float attack, float release) {
    // An attack or release of 0 means no ramp on that side. The ramps multiply, so they may
    // overlap in a short sound.
    float a = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    float left = length - t;
    float r = release > 0 ? std::clamp(left / release, 0.0f, 1.0f) : 1.0f;
    return a * r;
}

}  // namespace

SynthBuffer::SynthBuffer(int frames, int rate, std::uint32_t seed)
    : rate_(rate), noise_(seed), samples_(static_cast<std::size_t>(frames), 0.0f) {}

int SynthBuffer::frameAt(float seconds) const {
    // Clamping to the frame count keeps every loop in bounds, and a layer that runs past the end
    // is simply cut.
    return std::clamp(static_cast<int>(std::lround(seconds * rate_)), 0, static_cast<int>(samples_.size()));
}

void SynthBuffer::addNoise(const NoiseBurst& b) {
    int first = frameAt(b.start);
    int last = frameAt(b.start + b.length);
    Biquad filter;
    float ratio = b.to / b.from;
    for (int i = first; i < last; ++i) {
        float t = static_cast<float>(i - first) / rate_;
        // Retuning every 32 frames saves a power and a cosine per sample. The first frame always
        // qualifies, so the filter is set before use.
        if (((i - first) & 31) == 0) {
            // The glide is by equal ratios, so from must not be zero: 800 to 200 passes 400
            // halfway.
            float f = b.from * std::pow(ratio, t / std::max(b.length, 1e-4f));
            filter.set(b.filter, f, b.q, static_cast<float>(rate_));
        }
        float n = b.colour == 1 ? noise_.pink() : b.colour == 2 ? noise_.brown() : noise_.white();
        float amp = (b.attack > 0 ? std::min(1.0f, t / b.attack) : 1.0f) * std::exp(-t / b.decay);
        samples_[i] += filter.process(n) * amp * b.gain;
    }
}

void SynthBuffer::addGrains(float start, float spread, int count, float grainLength, Biquad::Type type,
                            float frequency, float q, float gain) {
    for (int g = 0; g < count; ++g) {
        float at = start + noise_.unit() * spread;
        float level = gain * (0.4f + 0.6f * noise_.unit());
        float f = frequency * (0.7f + 0.6f * noise_.unit());
        // Four decays leave about 2% of the level at the cut. Each grain also draws its noise from
        // the shared source, so changing the count alters later layers.
        addNoise({at, grainLength * 4.0f, type, f, f, q, 0.0005f, grainLength, level});
    }
}

void SynthBuffer::addMode(float start, float frequency, float decay, float gain) {
    int first = frameAt(start);
    // After seven decays the level is below a thousandth, so stopping there is not heard.
    int last = frameAt(start + decay * 7.0f);
    for (int i = first; i < last; ++i) {
        float t = static_cast<float>(i - first) / rate_;
        float attack = std::min(1.0f, t / 0.001f);
        samples_[i] += static_cast<float>(std::sin(TWO_PI * frequency * t)) * std::exp(-t / decay) * attack * gain;
    }
}

void SynthBuffer::addSweep(float start, float length, float from, float to, float decay, float gain) {
    int first = frameAt(start);
    int last = frameAt(start + length);
    double phase = 0;
    float ratio = to / from;
    for (int i = first; i < last; ++i) {
        float t = static_cast<float>(i - first) / rate_;
        float f = from * std::pow(ratio, t / length);
        // The phase is summed step by step because the frequency changes; multiplying the current
        // frequency by time would give the wrong pitch.
        phase += f / rate_;
        float amp = std::min(1.0f, t / 0.002f) * std::exp(-t / decay) * std::clamp((length - t) / 0.005f, 0.0f, 1.0f);
        samples_[i] += static_cast<float>(std::sin(TWO_PI * phase)) * amp * gain;
    }
}

void SynthBuffer::addVoice(const Voice& v) {
    int first = frameAt(v.start);
    int last = frameAt(v.start + v.length);
    Biquad filters[3];
    double phase = 0;
    float wobble = 0;
    float ratio = v.pitchTo / v.pitchFrom;
    for (int i = first; i < last; ++i) {
        float t = static_cast<float>(i - first) / rate_;
        float u = t / v.length;
        if (((i - first) & 31) == 0) {
            for (int k = 0; k < 3; ++k) {
                const Formant& f = v.formants[k];
                if (f.gain == 0) continue;
                filters[k].set(Biquad::Type::BandPass, f.from * std::pow(f.to / f.from, u), f.q,
                               static_cast<float>(rate_));
            }
            // Smoothed random drift stays within -1 to 1, so it bends the pitch by at most 2%.
            wobble = wobble * 0.9f + noise_.white() * 0.1f;
        }
        float pitch = v.pitchFrom * std::pow(ratio, u) *
                      (1.0f + v.vibratoDepth * static_cast<float>(std::sin(TWO_PI * v.vibratoRate * t)) +
                       wobble * 0.02f);
        double dt = pitch / rate_;
        phase += dt;
        // The step correction needs a phase from 0 up to 1, and one subtraction is enough while
        // the pitch is below the sample rate.
        if (phase >= 1.0) phase -= 1.0;
        float saw = static_cast<float>(2.0 * phase - 1.0) - polyBlep(phase, dt);
        float source = saw * (1.0f - v.breath) + noise_.white() * v.breath;
        float out = 0;
        for (int k = 0; k < 3; ++k) {
            if (v.formants[k].gain != 0) out += filters[k].process(source) * v.formants[k].gain;
        }
        if (v.roughRate > 0) {
            out *= 1.0f - v.roughDepth * 0.5f * (1.0f + static_cast<float>(std::sin(TWO_PI * v.roughRate * t)));
        }
        samples_[i] += out * envelope(t, v.length, v.attack, v.release) * v.gain;
    }
}

void SynthBuffer::addClick(float start, float length, float gain) {
    int first = frameAt(start);
    int last = frameAt(start + length);
    // Equal positive and negative halves keep the click from adding an offset.
    int half = (first + last) / 2;
    for (int i = first; i < last; ++i) samples_[i] += i < half ? gain : -gain;
}

void SynthBuffer::addPluck(float start, float frequency, float decay, float gain) {
    // One cycle of noise is looped: at a rate of 44100, 150 Hz needs 294 samples. Two is the least
    // that can be averaged.
    int period = std::max(2, static_cast<int>(std::lround(rate_ / frequency)));
    std::vector<float> line(static_cast<std::size_t>(period));
    for (float& s : line) s = noise_.white();
    int first = frameAt(start);
    int last = frameAt(start + decay * 6.0f);
    // Each sample is damped once per cycle, so this factor brings the level to 37% after the decay
    // time, on top of the averaging.
    float keep = std::exp(-1.0f / (decay * frequency));
    std::size_t at = 0;
    for (int i = first; i < last; ++i) {
        std::size_t next = (at + 1) % line.size();
        float out = line[at];
        // Averaging neighbours wears away high frequencies first, as on a real string.
        line[at] = 0.5f * (line[at] + line[next]) * keep;
        at = next;
        samples_[i] += out * gain;
    }
}

void SynthBuffer::saturate(float drive) {
    const float norm = std::tanh(drive);
    float top = 0;
    for (float s : samples_) top = std::max(top, std::fabs(s));
    if (top <= 0) return;
    // Scaling by the peak first makes the effect independent of the mix level. With drive 3, a
    // sample at half the peak comes out near 0.91 while the peak becomes 1.
    for (float& s : samples_) s = std::tanh(drive * s / top) / norm;
}

void SynthBuffer::removeSubsonic() {
    // Fourth order at 30 Hz: nobody hears below 20 Hz, and a speaker only
    // spends its travel there.
    Biquad first(Biquad::Type::HighPass, 30.0f, 0.5412f, static_cast<float>(rate_));
    // These two q values are the pair that gives a flat fourth-order Butterworth response.
    Biquad second(Biquad::Type::HighPass, 30.0f, 1.3066f, static_cast<float>(rate_));
    for (float& s : samples_) s = second.process(first.process(s));
}

std::vector<std::uint8_t> SynthBuffer::finish(float peak, float fadeIn, float fadeOut, int channels) {
    removeSubsonic();
    // Remove any offset so the fades end on silence.
    double mean = 0;
    for (float s : samples_) mean += s;
    mean /= std::max<std::size_t>(1, samples_.size());
    float top = 0;
    for (float& s : samples_) {
        s -= static_cast<float>(mean);
        top = std::max(top, std::fabs(s));
    }
    // A silent buffer keeps scale 0, which avoids dividing by zero.
    float scale = top > 0 ? peak / top : 0.0f;
    int n = static_cast<int>(samples_.size());
    // At least one frame, since the fade lengths are divisors below.
    int in = std::max(1, frameAt(fadeIn));
    int out = std::max(1, frameAt(fadeOut));
    for (int i = 0; i < n; ++i) {
        float g = scale;
        if (i < in) g *= 0.5f - 0.5f * static_cast<float>(std::cos(TWO_PI * 0.5 * i / in));
        int fromEnd = n - 1 - i;
        // The last frame has fromEnd 0 and so gain 0, which ends the sound on exact silence.
        if (fromEnd < out) g *= 0.5f - 0.5f * static_cast<float>(std::cos(TWO_PI * 0.5 * fromEnd / out));
        samples_[i] *= g;
    }
    std::vector<std::uint8_t> pcm;
    pcm.reserve(samples_.size() * 2 * channels);
    for (float s : samples_) {
        int v = static_cast<int>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        // Every channel gets the same sample, low byte first.
        for (int c = 0; c < channels; ++c) {
            pcm.push_back(static_cast<std::uint8_t>(v & 0xFF));
            pcm.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
        }
    }
    return pcm;
}
