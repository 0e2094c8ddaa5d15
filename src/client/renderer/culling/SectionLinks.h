#pragma once

#include <cstdint>

// Which faces of a 16 × 16 × 16 section see each other through the section:
// two faces are linked when a path of cells that are not opaque cubes joins
// a cell on the one to a cell on the other. A sight line that enters the
// section by one face can only leave it by a face linked to that one. Faces
// are numbered as the facing runs are: +x, -x, +y, -y, +z, -z; the opposite
// of face f is f ^ 1. A plain value.
class SectionLinks {
public:
    enum Face : uint8_t { POS_X, NEG_X, POS_Y, NEG_Y, POS_Z, NEG_Z, FACES };
    static constexpr uint8_t ALL_FACES = (1u << FACES) - 1;

    static constexpr int opposite(int face) { return face ^ 1; }

    // Every face linked to every other: an empty or not yet known section.
    static SectionLinks open() {
        SectionLinks l;
        for (uint8_t& f : l.from) f = ALL_FACES;
        return l;
    }
    // No face linked to any: a solid section, or one whose open cells touch
    // no face.
    static SectionLinks closed() { return SectionLinks(); }

    // Links every face of the mask to every face of it.
    void linkAll(uint8_t faces) {
        for (int f = 0; f < FACES; ++f)
            if ((faces >> f & 1u) != 0) from[f] |= faces;
    }
    // The faces that a sight line entering by the face may leave by.
    uint8_t exitsFrom(int face) const { return from[face]; }
    bool links(int a, int b) const { return (from[a] >> b & 1u) != 0; }
    bool operator==(const SectionLinks& o) const {
        for (int f = 0; f < FACES; ++f)
            if (from[f] != o.from[f]) return false;
        return true;
    }

private:
    uint8_t from[FACES] = {};
};
