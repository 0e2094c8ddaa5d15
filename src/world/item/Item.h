#pragma once

// The item base. For now only the registry slot that item stacks read; the
// item subsystem grows it. An item made with number n takes the id n + 256.
class Item {
public:
    explicit Item(int number);
    virtual ~Item();

    static constexpr int MAX_ITEMS = 512;
    static Item* items[MAX_ITEMS];

    const int id;
};
