#pragma once

#include <cstdint>
#include <functional>

#include "client/input/Mouse.h"

// What a list reads of the outside world, scripted: the left button of the
// mouse device (the lists poll it) and a millisecond clock the test moves.
// The button is up at the start and at the end of every test.
class ListPointer {
public:
    ListPointer() { set(false); }
    ~ListPointer() { set(false); }
    ListPointer(const ListPointer&) = delete;
    ListPointer& operator=(const ListPointer&) = delete;

    void down() { set(true); }
    void up() { set(false); }
    std::function<int64_t()> clock() {
        return [this] { return now; };
    }

    int64_t now = 100000;

private:
    static void set(bool pressed) {
        Mouse::feed(1, pressed ? 1 : 0, 0, 0);
        Mouse::reset();
    }
};
