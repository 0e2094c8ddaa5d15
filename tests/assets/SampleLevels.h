#pragma once

#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

// What a listener hears of a block of 16-bit samples: how loud it is and
// where its energy lies. Loudness is A-weighted, so energy the ear hardly
// takes in (deep rumble, anything below 20 Hz) adds little to it.
class SampleLevels {
public:
    // The block's first channel as floats in [-1, 1); its rate in `rate`.
    static std::vector<float> firstChannel(const unsigned char* block, int& rate) {
        const int channels = readInt(block);
        rate = readInt(block + 8);
        const int frames = readInt(block + 12);
        std::vector<float> out(static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i) {
            const unsigned char* s = block + 16 + static_cast<size_t>(i) * channels * 2;
            out[static_cast<size_t>(i)] = static_cast<float>(static_cast<int16_t>(s[0] | (s[1] << 8))) / 32768.0f;
        }
        return out;
    }

    // The A-weighted level of the loudest stretch of about 93 ms (4096
    // frames at 44.1 kHz, Hann window, quarter-window steps from half a
    // window before the first frame, so an attack at the very start is
    // heard whole), in dB of full scale: a full-scale 1 kHz sine reads -3.
    static double loudness(const std::vector<float>& x, int rate) {
        const size_t n = WINDOW;
        std::vector<double> weight(n / 2 + 1);
        for (size_t k = 0; k <= n / 2; ++k) weight[k] = aWeightPower(static_cast<double>(k) * rate / n);
        std::vector<double> hann(n);
        double windowPower = 0;
        for (size_t i = 0; i < n; ++i) {
            hann[i] = 0.5 - 0.5 * std::cos(2 * PI * static_cast<double>(i) / n);
            windowPower += hann[i] * hann[i];
        }
        double loudest = 1e-12;
        const long size = static_cast<long>(x.size());
        for (long start = -static_cast<long>(n / 2); start < size; start += static_cast<long>(n / 4)) {
            std::vector<std::complex<double>> frame(n);
            for (size_t i = 0; i < n; ++i) {
                const long at = start + static_cast<long>(i);
                frame[i] = at >= 0 && at < size ? x[static_cast<size_t>(at)] * hann[i] : 0.0;
            }
            fft(frame);
            double sum = 0;
            for (size_t k = 1; k < n / 2; ++k) sum += 2 * std::norm(frame[k]) * weight[k];
            loudest = std::max(loudest, sum / (static_cast<double>(n) * windowPower));
        }
        return 10 * std::log10(loudest);
    }

    // The share of the block's energy that lies below `hz`.
    static double shareBelow(const std::vector<float>& x, int rate, double hz) {
        return shareBetween(x, rate, 0, hz);
    }

    // The share of the block's energy between `low` and `high` Hz.
    static double shareBetween(const std::vector<float>& x, int rate, double low, double high) {
        const std::vector<double> power = spectrum(x);
        const double binHz = static_cast<double>(rate) / (2.0 * static_cast<double>(power.size() - 1));
        double total = 0, inside = 0;
        for (size_t k = 1; k < power.size(); ++k) {
            const double f = static_cast<double>(k) * binHz;
            total += power[k];
            if (f >= low && f < high) inside += power[k];
        }
        return total > 0 ? inside / total : 0;
    }

    // The largest share of the energy that any one band a third of an
    // octave wide holds: near 1 for a pure tone.
    static double loudestThirdOctaveShare(const std::vector<float>& x, int rate) {
        const std::vector<double> power = spectrum(x);
        const double binHz = static_cast<double>(rate) / (2.0 * static_cast<double>(power.size() - 1));
        double total = 0;
        for (size_t k = 1; k < power.size(); ++k) total += power[k];
        double best = 0;
        const double edge = std::pow(2.0, 1.0 / 6.0);
        for (double centre = 25; centre < rate / 2.0; centre *= std::pow(2.0, 1.0 / 24.0)) {
            double inside = 0;
            const size_t first = static_cast<size_t>(centre / edge / binHz) + 1;
            const size_t last = std::min(power.size() - 1, static_cast<size_t>(centre * edge / binHz));
            for (size_t k = first; k <= last; ++k) inside += power[k];
            best = std::max(best, inside);
        }
        return total > 0 ? best / total : 0;
    }

private:
    static constexpr double PI = 3.14159265358979323846;
    static constexpr size_t WINDOW = 4096;

    static int readInt(const unsigned char* p) {
        return static_cast<int>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
    }

    // The standard A curve as a power factor (1 at 1 kHz).
    static double aWeightPower(double f) {
        const double f2 = f * f;
        const double ra = 12194.0 * 12194.0 * f2 * f2 /
                          ((f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) *
                           (f2 + 12194.0 * 12194.0));
        const double gain = ra * 1.2589; // +2 dB: 1 at 1 kHz
        return gain * gain;
    }

    // Power per bin from 0 to half the rate, the block zero-padded.
    static std::vector<double> spectrum(const std::vector<float>& x) {
        size_t n = 1;
        while (n < x.size()) n <<= 1;
        std::vector<std::complex<double>> data(n);
        for (size_t i = 0; i < x.size(); ++i) data[i] = x[i];
        fft(data);
        std::vector<double> power(n / 2 + 1);
        for (size_t k = 0; k <= n / 2; ++k) power[k] = std::norm(data[k]);
        return power;
    }

    // In place, radix 2; the size is a power of two.
    static void fft(std::vector<std::complex<double>>& a) {
        const size_t n = a.size();
        for (size_t i = 1, j = 0; i < n; ++i) {
            size_t bit = n >> 1;
            for (; j & bit; bit >>= 1) j ^= bit;
            j ^= bit;
            if (i < j) std::swap(a[i], a[j]);
        }
        for (size_t len = 2; len <= n; len <<= 1) {
            const std::complex<double> step = std::polar(1.0, -2 * PI / static_cast<double>(len));
            for (size_t i = 0; i < n; i += len) {
                std::complex<double> w(1);
                for (size_t k = 0; k < len / 2; ++k) {
                    const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                    a[i + k] = u + v;
                    a[i + k + len / 2] = u - v;
                    w *= step;
                }
            }
        }
    }
};
