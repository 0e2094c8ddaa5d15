#pragma once

// When the thread drawing the entities hands what it queued to the GL: a
// software GL rasterises only what was handed over, so a crowd of mobs
// handed over in one piece at the frame's end leaves the GL's drawing
// threads idle until then, and the frame waits for them after it. Handed
// over every so many triangles, the first mobs are rasterised while the
// next are posed and set up. The caller hands over only where nothing drawn
// on another thread must reach the GL first. GL-free.
class HandOverPace {
public:
    // Triangles a part holds: a hand-over wakes all the GL's threads, and a
    // crowd of a hundred mobs goes in about four parts.
    static constexpr long TRIANGLES = 1500;

    explicit HandOverPace(long triangles = TRIANGLES) : pace(triangles) {}

    // Counting from handed, the triangles handed to the GL so far.
    void start(long handed) { mark = handed; }
    // Enough triangles have been handed to the GL since the last part.
    bool ready(long handed) const { return handed - mark >= pace; }
    // The part up to handed went to the GL.
    void handedOver(long handed) { mark = handed; }

private:
    long pace;
    long mark = 0;
};
