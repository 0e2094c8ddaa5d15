/*
 * Tallies rebuilds in view by what dirtied the chunk, by outcome and by tile id. setCause() sets a
 * standing cause, marked() stamps it on a chunk, and rebuiltInView() turns the stamp into counts,
 * which takeReport() writes out and zeroes. The cause must therefore be set before the chunks are
 * marked.
 */
#include "client/renderer/RebuildCauses.h"

#include <algorithm>

void RebuildCauses::resize(size_t chunks) {
    causes.assign(chunks, GRID);
    tiles.assign(chunks, 0);
    std::fill(std::begin(byCause), std::end(byCause), 0u);
    std::fill(std::begin(byOutcome), std::end(byOutcome), 0u);
    std::fill(std::begin(byTile), std::end(byTile), 0u);
}

void RebuildCauses::marked(int chunk) {
    if (chunk < 0 || static_cast<size_t>(chunk) >= causes.size()) return;
    // A later marking replaces an earlier one, so a chunk marked twice before its rebuild counts
    // once, for the last cause. Ids out of range are ignored.
    causes[static_cast<size_t>(chunk)] = current;
    tiles[static_cast<size_t>(chunk)] = currentTile;
}

void RebuildCauses::rebuiltInView(int chunk, Outcome outcome) {
    if (chunk < 0 || static_cast<size_t>(chunk) >= causes.size()) return;
    const Cause cause = static_cast<Cause>(causes[static_cast<size_t>(chunk)]);
    ++byCause[cause];
    ++byOutcome[outcome];
    // The stored tile means something only for this cause; for the others it is whatever
    // setCause() was given, 0 by default.
    if (cause == TILE) ++byTile[tiles[static_cast<size_t>(chunk)]];
    // Marked again before its next rebuild, or else it was made anew.
    causes[static_cast<size_t>(chunk)] = GRID;
}

std::string RebuildCauses::takeReport() {
    static constexpr const char* CAUSE_NAMES[CAUSES] = {"tile", "light", "area", "sky", "grid"};
    static constexpr const char* OUTCOME_NAMES[OUTCOMES] = {"no picture", "behind it", "opened", "retaken",
                                                            "dropped"};
    std::string text;
    for (int c = 0; c < CAUSES; ++c) {
        if (!text.empty()) text += ", ";
        text.append(CAUSE_NAMES[c]).append(" ").append(std::to_string(byCause[c]));
        // Only a tile count above zero gets the list in brackets, so the brackets are never empty.
        if (c != TILE || byCause[c] == 0) continue;
        // The tiles written, by id: what the random ticks and the spread of
        // grass, leaves and water leave.
        const char* gap = " (";
        // Ids come out in rising order and those with no count are left out: two rebuilds for id 0
        // and one for id 2 read "tile 3 (0:2 2:1)".
        for (int id = 0; id < 256; ++id) {
            if (byTile[id] == 0) continue;
            text.append(gap).append(std::to_string(id)).append(":").append(std::to_string(byTile[id]));
            gap = " ";
        }
        text.append(")");
    }
    text.append("; the picture:");
    for (int o = 0; o < OUTCOMES; ++o) {
        text.append(o == 0 ? " " : ", ").append(OUTCOME_NAMES[o]).append(" ").append(std::to_string(byOutcome[o]));
    }
    // Only the counts restart; the causes stamped on chunks stay for rebuilds still to come.
    std::fill(std::begin(byCause), std::end(byCause), 0u);
    std::fill(std::begin(byOutcome), std::end(byOutcome), 0u);
    std::fill(std::begin(byTile), std::end(byTile), 0u);
    return text;
}
