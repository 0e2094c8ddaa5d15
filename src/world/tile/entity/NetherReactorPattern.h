#pragma once

// The 3 x 3 x 3 structure around a reactor core: tile ids by layer (0 below
// the core .. 2 above it), x and z (0..2 for core - 1 .. core + 1).
class NetherReactorPattern {
public:
    NetherReactorPattern();

    int getTileAt(int layer, int x, int z) const { return ids[layer * 9 + x * 3 + z]; }
    void setTileAt(int layer, int x, int z, int id) { ids[layer * 9 + x * 3 + z] = id; }

private:
    int ids[27];
};
