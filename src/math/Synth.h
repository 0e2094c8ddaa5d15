#pragma once

// A two-dimensional sample source.
class Synth {
public:
    virtual float getValue(float x, float y) const = 0;
    virtual ~Synth();

    // Fills buffer row by row: buffer[i * width + j] = getValue(j, i).
    void create(int width, int height, float* buffer) const;
    // The byte size of such a buffer.
    int getDataSize(int width, int height) const;
};
