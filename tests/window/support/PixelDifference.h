#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

// How two RGBA pictures of one size differ in colour: the pixels whose red,
// green or blue differ, and the largest difference of one channel.
struct PixelDifference {
    size_t pixels = 0;
    int largest = 0;

    static PixelDifference between(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
        PixelDifference d;
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
            int most = 0;
            for (size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(a[i + c] - b[i + c]));
            d.pixels += most != 0 ? 1 : 0;
            d.largest = std::max(d.largest, most);
        }
        return d;
    }
};
