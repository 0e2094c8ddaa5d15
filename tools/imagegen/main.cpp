// Writes every picture of the game's assets folder, and optionally the
// contact sheet, from our own procedural painters.
//
//   cubeshire-imagegen <asset folder> [--preview <png path>]

#include <cstdio>
#include <cstring>
#include <string>

#include "AssetWriter.h"
#include "ImageSet.h"
#include "ItemAtlas.h"
#include "PreviewSheet.h"
#include "TerrainAtlas.h"

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--preview") == 0)) {
        std::fprintf(stderr, "usage: %s <asset folder> [--preview <png path>]\n", argv[0]);
        return 2;
    }
    AssetWriter out(argv[1]);
    const AtlasBuilder terrain = TerrainAtlas::build();
    const AtlasBuilder items = ItemAtlas::build();
    out.tga("images/terrain-atlas.tga", terrain.image());
    out.text("images/terrain.meta", terrain.metaJson());
    out.png("images/items-opaque.png", items.image());
    out.text("images/items.meta", items.metaJson());
    ImageSet::writeAll(out, terrain, items);
    if (argc == 4) {
        AssetWriter preview(".");
        preview.png(argv[3], PreviewSheet::compose(terrain, items));
        if (!preview.ok()) return 1;
    }
    return out.ok() ? 0 : 1;
}
