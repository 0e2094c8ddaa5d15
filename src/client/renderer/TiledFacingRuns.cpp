/*
 * A counting sort by tile followed by a facing sort inside each tile. The first pass picks each
 * quad's tile, counts it and grows the tile's box; running totals then fix where each tile starts,
 * and both later copies keep to those starts, so firstQuad holds for the output as well.
 */
#include "client/renderer/TiledFacingRuns.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void TiledFacingRuns::clear() {
    tiles.clear();
}

void TiledFacingRuns::releaseScratch() {
    // Swapping with an empty temporary frees the memory, where clear() would keep the capacity.
    std::vector<uint16_t>().swap(tileOf);
    FacingRuns::Bytes().swap(grouped);
    FacingRuns::Bytes().swap(tileBytes);
}

void TiledFacingRuns::sort(const uint8_t* vertices, int vertexCount, int stride, float tileSize, int tilesPerSide,
                           FacingRuns::Bytes& out) {
    const int n = std::max(1, tilesPerSide);
    tiles.assign(static_cast<size_t>(n * n), Tile());
    // Vertices short of a full quad are dropped: 10 give 2 quads.
    const unsigned quadCount = vertexCount > 0 ? static_cast<unsigned>(vertexCount) / 4 : 0;
    const size_t quadBytes = static_cast<size_t>(stride) * 4;
    out.resize(quadCount * quadBytes);
    if (quadCount == 0) return;
    tileOf.resize(quadCount);
    const auto cell = [&](float centre) {
        // With tiles of 8 and 4 a side, a centre at 19 falls in cell 2, and one at 40 is clamped
        // from 5 to 3.
        const int c = static_cast<int>(std::floor(centre / tileSize));
        return std::clamp(c, 0, n - 1);
    };
    for (unsigned q = 0; q < quadCount; ++q) {
        float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
        for (int v = 0; v < 4; ++v) {
            float p[3];
            std::memcpy(p, vertices + q * quadBytes + static_cast<size_t>(v) * stride, sizeof p);
            for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], p[a]), hi[a] = std::max(hi[a], p[a]);
        }
        const int t = cell(0.5f * (lo[0] + hi[0])) + n * cell(0.5f * (lo[2] + hi[2]));
        // Sixteen bits hold the tile numbers of up to 256 tiles a side.
        tileOf[q] = static_cast<uint16_t>(t);
        Tile& tile = tiles[static_cast<size_t>(t)];
        Box& b = tile.box;
        // The first quad replaces the zeroed box, which would otherwise stretch to the origin.
        if (tile.quads++ == 0) b = {lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]};
        b = {std::min(b.x0, lo[0]), std::min(b.y0, lo[1]), std::min(b.z0, lo[2]),
             std::max(b.x1, hi[0]), std::max(b.y1, hi[1]), std::max(b.z1, hi[2])};
    }
    unsigned next = 0;
    for (Tile& tile : tiles) {
        // Counts of 3, 0 and 2 give starts 0, 3 and 3.
        tile.firstQuad = next;
        next += tile.quads;
    }
    // Grouped by tile, in their order within each, then each tile by facing.
    grouped.resize(out.size());
    // Write positions advance in a copy, leaving firstQuad at each tile's start.
    std::vector<unsigned> at(tiles.size());
    for (size_t t = 0; t < tiles.size(); ++t) at[t] = tiles[t].firstQuad;
    for (unsigned q = 0; q < quadCount; ++q) {
        std::memcpy(grouped.data() + at[tileOf[q]]++ * quadBytes, vertices + q * quadBytes, quadBytes);
    }
    for (Tile& tile : tiles) {
        if (tile.quads == 0) continue;
        const size_t start = tile.firstQuad * quadBytes;
        tile.runs.sort(grouped.data() + start, static_cast<int>(tile.quads * 4), stride, tileBytes);
        std::memcpy(out.data() + start, tileBytes.data(), tile.quads * quadBytes);
    }
}
