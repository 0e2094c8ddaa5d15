#pragma once

// The list of every item kind with ids 256..511: what each entry is built
// from and which `Item::` static holds it. `Item::initItems` runs it once.
class ItemTable {
public:
    // Creates every entry in ascending number order and fills the statics.
    static void createAll();
    // Sets every static of the table back to null.
    static void clearStatics();
    // How many entries the table has.
    static int size();
};
