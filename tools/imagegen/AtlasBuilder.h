#pragma once

#include <string>
#include <vector>

#include "Image.h"

// Packs 16 x 16 pictures row by row into an atlas and records, per entry
// name, the rectangle of every picture as fractions of the atlas.
class AtlasBuilder {
public:
    static constexpr int kCell = 16;

    struct Placed {
        std::string name;
        int set = 0;
        int x = 0;
        int y = 0;
        int w = kCell;
        int h = kCell;
    };

    AtlasBuilder(int width, int height);

    // Keeps a rectangle out of the row-by-row packing.
    void reserve(int x, int y, int w, int h);
    // Adds an entry whose pictures go into the next free cells, in order.
    void add(const std::string& name, const std::vector<Image>& pictures);
    // Adds a one-picture entry at a fixed place (inside a reserved area).
    void addAt(const std::string& name, int x, int y, const Image& picture);

    const Image& image() const { return image_; }
    Image& image() { return image_; }
    const std::vector<Placed>& placed() const { return placed_; }
    // The picture of one set of an entry (empty if there is none).
    Image picture(const std::string& name, int set = 0) const;
    // The JSON array the game's texture atlas reads.
    std::string metaJson() const;

private:
    bool cellFree(int cx, int cy) const;
    void markCell(int cx, int cy);

    Image image_;
    int columns_;
    int rows_;
    std::vector<bool> used_;
    std::vector<Placed> placed_;
    std::vector<std::string> order_;
};
