#pragma once

// What the player wants to do with the tile or entity under the cross-hair.
class BuildActionIntention {
public:
    static constexpr int BUILD = 1;
    static constexpr int REMOVE_HELD = 2;
    static constexpr int REMOVE_FIRST = 4;
    static constexpr int ATTACK = 8;
    static constexpr int USE = 16;

    // The desktop destroy key asks to attack and keep destroying; the use key
    // to use the held item and build.
    static constexpr int DESKTOP_DESTROY = ATTACK | REMOVE_HELD;
    static constexpr int DESKTOP_USE = USE | BUILD;

    BuildActionIntention() = default;
    explicit BuildActionIntention(int intentionFlags) : flags(intentionFlags) {}

    bool isBuild() const { return (flags & BUILD) != 0; }
    bool isRemoveContinue() const { return (flags & REMOVE_HELD) != 0; }
    bool isFirstRemove() const { return (flags & REMOVE_FIRST) != 0; }
    bool isRemove() const { return (flags & (REMOVE_FIRST | REMOVE_HELD)) != 0; }
    bool isAttack() const { return (flags & ATTACK) != 0; }
    bool isInteract() const { return (flags & USE) != 0; }

    int flags = 0;
};
