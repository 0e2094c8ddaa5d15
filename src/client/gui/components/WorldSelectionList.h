#pragma once

#include <string>
#include <vector>

#include "client/gui/components/RolledSelectionListH.h"
#include "world/level/storage/LevelSummary.h"

// The desktop world carousel: one 120-unit entry per saved world on a
// horizontal strip, the entry at the middle of the screen being the current
// one. Entries fade towards the sides; a drag or fling moves the strip with
// friction and snaps an entry to the middle; stepLeft()/stepRight() move
// exactly one entry in an eased eight-tick animation; a tap on the middle
// entry at rest chooses that world, unless it is damaged: such a world is
// shown by its folder name with a line that says so, and never chosen. The
// owner fills `summaries` (sorted), calls commit() once, and watches `chosen`.
class WorldSelectionList : public RolledSelectionListH {
public:
    WorldSelectionList(Cubeshire* cubeshire, int width, int height);

    bool capXPosition() override;
    void tick() override;
    int getNumberOfItems() override { return static_cast<int>(summaries.size()); }
    void selectItem(int item, bool flag) override;
    bool isSelectedItem(int item) override { return item == currentIndex; }
    float getPos(float partialTick) override;
    // Any press stops a running step where it is.
    void touched() override { tweenActive = 0; }
    void renderItem(int item, int x, int y, int itemWidth, Tesselator& t) override;
    void renderBackground() override {}

    // Builds each world's picture name and four text lines (name, date of
    // last play, folder name, game type; a damaged world's name and what is
    // wrong, broken to the entry's width); appends, so the owner calls it
    // once after filling `summaries`.
    void commit();
    void stepLeft();
    void stepRight();
    // The velocity that carries the strip to the next eased position.
    void tweenInited();

    // The animation's position after t of its ticks: a quadratic ease-in-out
    // from tweenStart to tweenTarget.
    float ease(float t) const;
    // An entry's brightness, 0.2 to 1, by how far its centre is from the
    // screen's middle.
    float fade(int centre) const;
    // The grey of brightness f at full level `level` (255 bright, 140 dim).
    static int grey(float f, int level);
    // The colour darkened as far as the grey `tint` darkens white.
    static int faded(int colour, int tint);
    // The game-type line of an entry.
    static std::string gameTypeName(int gameType);
    // Whether entry `item` is a world that cannot be opened.
    bool isDamaged(int item) const;

    float tweenTime = 0.0f;
    float tweenDuration = 0.0f;
    float tweenStart = 0.0f;
    float tweenTarget = 0.0f;
    int currentIndex = -1;
    std::vector<LevelSummary> summaries;
    std::vector<std::vector<std::string>> textLines;
    std::vector<std::string> images;
    bool chosen = false;
    LevelSummary selectedSummary;
    int chosenIndex = -1;
    int tickCount = 0;
    int tweenActive = 0;

    static constexpr int EntryWidth = 120;
    static constexpr int StepTicks = 8;
    static constexpr const char* DefaultImage = "gui/default_world.png";
    // What every list of worlds says of a world whose level files none can
    // be read, and the colour it says it in.
    static constexpr const char* DamagedText = "Damaged: this world cannot be opened";
    static constexpr int DamagedColour = static_cast<int>(0xFFFF8080u);

protected:
    WorldSelectionList(Cubeshire* cubeshire, int width, int height, int y0);

    // Where a step in direction −1 or +1 ends.
    virtual float stepTarget(int direction);
    // The last entry from which a step to the right may start.
    virtual int lastRightStepFrom() { return getNumberOfItems() - 2; }
    void startTween(float target, int ticks);
    // A world entry: its text lines at x + 5 from the given tops and
    // colours, then its picture tinted by `tint` with v from vTop to vBottom.
    void drawWorldEntry(int item, int x, int y, const int (&lineOffsets)[4], const int (&lineColours)[4], int tint,
                        float vTop, float vBottom, Tesselator& t);
    // One textured quad in `tint` at the blit offset.
    void drawPicture(Tesselator& t, float l, float top, float r, float bottom, float u0, float u1, float v0, float v1,
                     int tint);

    // The touch carousel keeps a running step from also reading as a
    // release speed.
    bool tweenClearsMeasuredSpeed = false;

private:
    void snapOrCoast();
    // A damaged world's lines: its name, then what is wrong with it.
    std::vector<std::string> damagedLines(const LevelSummary& summary) const;
};
