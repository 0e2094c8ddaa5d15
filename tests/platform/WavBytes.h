/*
 * Builds small wave files byte by byte, so that a test can pick the layout and swap or damage
 * single parts. make() fills the samples from pattern() and passes them with a format chunk to
 * riff(), which wraps both and takes the lengths from the finished strings. The building blocks
 * are public as well, for tests that bring their own sample data or headers.
 */
#pragma once

#include <cstdint>
#include <string>

// WAV files made in memory: a RIFF header, a "fmt " chunk and a "data"
// chunk, every field little-endian.
class WavBytes {
public:
    static constexpr int PCM = 1;
    static constexpr int FLOAT = 3;

    // A wave of the given layout; sample byte i of the data is pattern(i).
    static std::string make(int channels, int bitsPerSample, int rate, int frames, int format = PCM) {
        const uint32_t blockAlign = static_cast<uint32_t>(channels * bitsPerSample / 8);
        std::string data;
        for (uint32_t i = 0; i < blockAlign * static_cast<uint32_t>(frames); ++i) data += static_cast<char>(pattern(i));
        return riff(fmt(format, channels, rate, bitsPerSample), data);
    }

    // Since 37 is odd, 256 bytes in a row take 256 different values, starting 11, 48, 85. A sample
    // byte that is lost or moved therefore shows in a comparison.
    static unsigned char pattern(uint32_t i) { return static_cast<unsigned char>((i * 37u + 11u) & 0xffu); }

    static std::string fmt(int format, int channels, int rate, int bitsPerSample) {
        const uint32_t blockAlign = static_cast<uint32_t>(channels * bitsPerSample / 8);
        std::string body;
        u16(body, static_cast<uint16_t>(format));
        u16(body, static_cast<uint16_t>(channels));
        u32(body, static_cast<uint32_t>(rate));
        // Bytes per second: 44100 * 2 = 88200 for mono 16-bit.
        u32(body, static_cast<uint32_t>(rate) * blockAlign);
        u16(body, static_cast<uint16_t>(blockAlign));
        u16(body, static_cast<uint16_t>(bitsPerSample));
        return chunk("fmt ", body);
    }
    static std::string riff(const std::string& fmtChunk, const std::string& data) {
        const std::string body = "WAVE" + fmtChunk + chunk("data", data);
        return "RIFF" + le32(static_cast<uint32_t>(body.size())) + body;
    }
    static std::string chunk(const std::string& id, const std::string& body) {
        std::string out = id + le32(static_cast<uint32_t>(body.size())) + body;
        // Chunks start at even offsets, so an odd body is followed by a zero byte that its length
        // leaves out: 777 bytes are announced as 777 and take up 778.
        if (body.size() % 2 == 1) out += '\0';
        return out;
    }

private:
    static std::string le32(uint32_t v) {
        std::string s;
        u32(s, v);
        return s;
    }
    static void u16(std::string& s, uint16_t v) {
        s += static_cast<char>(v & 0xff);
        s += static_cast<char>(v >> 8);
    }
    static void u32(std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    }
};
