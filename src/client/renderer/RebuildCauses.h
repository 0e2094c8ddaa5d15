#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Why the sections rebuilt in view had turned dirty, and what became of the
// depth picture of a still view at each of those rebuilds, counted for the
// culling report: a still view keeps its picture only as long as nothing in
// view is rebuilt in a way that may show. Each chunk keeps the cause of its
// last marking (a tile written, with the tile now there; light; an area;
// the sky's colour; a chunk moved or made), which its rebuild counts.
// GL-free.
class RebuildCauses {
public:
    enum Cause : uint8_t { TILE, LIGHT, AREA, SKY, GRID, CAUSES };
    // What a rebuild in view did to the picture: none was held; its faces
    // lay behind it; their outline was opened in it; too much of it would
    // be open, so it waits to be taken again; dropped (kept by no rule).
    enum Outcome : uint8_t { NO_PICTURE, BEHIND, OPENED, RETAKEN, DROPPED, OUTCOMES };

    // Room for the chunks by id; every count starts again.
    void resize(size_t chunks);
    // The cause of the markings from now on, with the tile written for TILE.
    void setCause(Cause cause, int tile = 0) { current = cause, currentTile = static_cast<uint8_t>(tile & 255); }
    // The chunk was marked dirty for the current cause.
    void marked(int chunk);
    // The chunk was rebuilt in view, to this outcome.
    void rebuiltInView(int chunk, Outcome outcome);
    // Rebuilds in view to this outcome since the last report.
    unsigned count(Outcome outcome) const { return byOutcome[outcome]; }
    // The counts since the last call, as "tile 3 (2:1 0:2), light 1 …", and
    // every count started again.
    std::string takeReport();

private:
    Cause current = GRID;
    uint8_t currentTile = 0;
    std::vector<uint8_t> causes;
    std::vector<uint8_t> tiles;
    unsigned byCause[CAUSES] = {};
    unsigned byOutcome[OUTCOMES] = {};
    unsigned byTile[256] = {};
};
