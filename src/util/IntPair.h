#pragma once

// A chunk column.
struct IntPair {
    int x = 0;
    int z = 0;
};
