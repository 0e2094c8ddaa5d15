#pragma once

class Random;

// The icons of the HUD's heart, armour and air rows at the top left of the
// screen, worked out from the player's numbers: GUI position and texel
// corner on "gui/icons.png", all 9 × 9. GL-free; a fixed list, so a frame
// allocates nothing for them.
class StatusIcons {
public:
    struct Icon {
        int x, y, u, v;
    };
    struct Health {
        int health = 20;
        int lastHealth = 20;    // before the last hurt, shown while blinking
        int hurtCountdown = 0;  // invulnerability ticks left after a hurt
        int armour = 0;
    };

    static constexpr int IconSize = 9;
    static constexpr int Capacity = 60;
    static constexpr int FullAir = 300;

    // Ten containers with their hearts, and the armour row right of them
    // when there is armour. At 4 health or less each heart jumps between y 1
    // and 2 by the jitter's next number.
    void addHearts(const Health& h, Random& jitter);
    // The air row under the hearts: whole bubbles, then a bursting one.
    void addBubbles(int air);

    int size() const { return count; }
    const Icon& operator[](int i) const { return icons[i]; }
    const Icon* begin() const { return icons; }
    const Icon* end() const { return icons + count; }

private:
    void add(int x, int y, int u, int v);

    Icon icons[Capacity] = {};
    int count = 0;
};
