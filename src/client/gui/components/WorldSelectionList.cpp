/*
 * Shows worlds as a strip that scrolls sideways and comes to rest with one entry in the middle.
 * commit turns the summaries into texts and pictures under the same indices, which drawing looks
 * up later. Each tick leaves the strip to the pointer, advances a running tween, or lets
 * snapOrCoast slow it down and start a tween towards an entry. currentIndex is -1 while the strip
 * moves by itself, which blocks stepping and selection. A successful selectItem leaves its result
 * in chosen and selectedSummary.
 */
#include "client/gui/components/WorldSelectionList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "client/Cubeshire.h"
#include "client/StorageReport.h"
#include "client/gui/components/ListBackdrop.h"
#include "client/input/Mouse.h"
#include "client/renderer/Font.h"
#include "client/renderer/Tesselator.h"
#include "platform/AppPlatform.h"

namespace {

constexpr int MaxSnapTicks = 7;

} // namespace

WorldSelectionList::WorldSelectionList(Cubeshire* cubeshire, int width, int height)
    : WorldSelectionList(cubeshire, width, height, 26) {}

WorldSelectionList::WorldSelectionList(Cubeshire* cubeshire, int width, int height, int y0)
    : RolledSelectionListH(cubeshire, width, height, 0, width, y0, height - 32, EntryWidth) {}

std::string WorldSelectionList::gameTypeName(int gameType) {
    if (gameType == 1) return "Creative";
    if (gameType == 0) return "Survival";
    return "Undefined";
}

// Expects textLines and images to be empty, since it appends one element to each per summary and
// the index must stay the same in all three.
void WorldSelectionList::commit() {
    if (summaries.empty()) return;
    AppPlatform* platform = cubeshire != nullptr ? cubeshire->platform() : nullptr;
    for (const LevelSummary& summary : summaries) {
        images.emplace_back(DefaultImage);
        if (summary.damaged) {
            textLines.push_back(damagedLines(summary));
            continue;
        }
        textLines.push_back({summary.levelName, platform != nullptr ? platform->getDateString(summary.lastPlayed) : "",
                             summary.levelId, gameTypeName(summary.gameType)});
    }
    currentIndex = 0;
}

std::vector<std::string> WorldSelectionList::damagedLines(const LevelSummary& summary) const {
    std::vector<std::string> lines{summary.levelName};
    std::vector<std::string> words{DamagedText};
    if (cubeshire != nullptr && cubeshire->font) {
        Font* font = cubeshire->font.get();
        // The 10 units leave a margin of 5 on both sides, as the text is drawn at x + 5.
        words = StorageReport::wrap(DamagedText, itemWidth - 10, [font](const std::string& s) { return font->width(s); });
    }
    for (const std::string& line : words) {
        // An entry has four rows; the name takes one, so wrapped text beyond three rows is
        // dropped.
        if (lines.size() < 4) lines.push_back(line);
    }
    return lines;
}

bool WorldSelectionList::isDamaged(int item) const {
    return item >= 0 && item < static_cast<int>(summaries.size()) && summaries[static_cast<size_t>(item)].damaged;
}

bool WorldSelectionList::capXPosition() {
    if (!RolledSelectionListH::capXPosition()) return false;
    // Stops the tween when the base class reports a capped position, or its next tick would go on
    // towards the old target.
    tweenActive = 0;
    return true;
}

// Speeds up over the first half and slows down over the second. From 0 to 100 in 10 ticks, t = 2
// gives 8, t = 5 gives 50 and t = 10 gives 100.
float WorldSelectionList::ease(float t) const {
    const float s = 2.0f * t / tweenDuration;
    const float c = tweenTarget - tweenStart;
    if (s < 1.0f) return tweenStart + c / 2.0f * s * s;
    return tweenStart - c / 2.0f * ((s - 1.0f) * (s - 3.0f) - 1.0f);
}

void WorldSelectionList::tweenInited() {
    // Velocity is the current position less the next, so it is negative while scrollPos grows.
    velocity = ease(tweenTime) - ease(tweenTime + 1.0f);
    if (tweenClearsMeasuredSpeed) measuredSpeed = 0.0f;
}

void WorldSelectionList::startTween(float target, int ticks) {
    tweenStart = scrollPos;
    tweenTime = 0.0f;
    // ticks must be at least 1, because ease divides by the duration.
    tweenDuration = static_cast<float>(ticks);
    tweenActive = 1;
    tweenTarget = target;
    tweenInited();
}

float WorldSelectionList::stepTarget(int direction) {
    return scrollPos + static_cast<float>(direction * itemWidth);
}

void WorldSelectionList::stepLeft() {
    // An index of -1 fails this test, so a step is ignored until the strip has settled.
    if (currentIndex > 0) startTween(stepTarget(-1), StepTicks);
}

void WorldSelectionList::stepRight() {
    if (currentIndex >= 0 && currentIndex <= lastRightStepFrom()) startTween(stepTarget(1), StepTicks);
}

void WorldSelectionList::tick() {
    RolledSelectionListH::tick();
    ++tickCount;
    // A press, or a release that render has not seen yet, leaves the strip
    // to the pointer.
    if (Mouse::isButtonDown(1) || dragState == 0) return;
    currentIndex = -1;
    if (tweenActive == 1) {
        tweenTime += 1.0f;
        // The exact comparison holds because tweenTime counts up from 0 in whole steps and the
        // duration is a whole number.
        if (tweenTime != tweenDuration) {
            tweenInited();
            return;
        }
        tweenActive = 0;
        velocity = 0.0f;
        scrollPos = tickBasePos = tweenTarget;
        currentIndex = getItemAtPosition(width / 2, height / 2);
        return;
    }
    snapOrCoast();
}

void WorldSelectionList::snapOrCoast() {
    const float v = velocity;
    // Fast movement loses a tenth per tick and slower movement a fifth: 6 becomes 5.4, but 4
    // becomes 3.2. Only below 1 does the snap begin.
    if (std::fabs(v) >= 5.0f) {
        velocity = v * 0.9f;
        return;
    }
    velocity = v * 0.8f;
    if (std::fabs(v) >= 1.0f) return;
    // centreX is i × itemWidth exactly when entry i is centred; the probe
    // looks where the remaining speed would carry it.
    const float centreX = static_cast<float>((width - itemWidth) / 2) + scrollPos;
    const int idx = getItemAtXPositionRaw(static_cast<int>(centreX - 10.0f * velocity));
    float d = static_cast<float>(idx * itemWidth) - centreX;
    // Turns to the next entry when that is closer. With entries 100 wide and the probe giving
    // entry 1, a centreX of 130 moves back 30, while 170 gives -70 and so moves on by 30.
    if (d < static_cast<float>(-(itemWidth / 2))) d += static_cast<float>(itemWidth);
    if (std::fabs(d) < 1.0f && std::fabs(v) < 0.1f) {
        currentIndex = getItemAtPosition(width / 2, height / 2);
        return;
    }
    // Longer ways take more ticks up to the cap: a distance of 10 takes 3, and anything from 24
    // takes 7.
    startTween(scrollPos + d, std::min(static_cast<int>(std::fabs(d) * 0.25f) + 1, MaxSnapTicks));
}

float WorldSelectionList::getPos(float partialTick) {
    if (tweenActive != 1) return RolledSelectionListH::getPos(partialTick);
    const float now = ease(tweenTime);
    // Blends this tick's point on the curve with the next, so frames between ticks move smoothly.
    return now + partialTick * (ease(tweenTime + 1.0f) - now);
}

void WorldSelectionList::selectItem(int item, bool) {
    // Only the entry resting in the middle can be chosen, and only once; later calls leave the
    // first choice alone.
    if (currentIndex < 0 || item != currentIndex || chosen) return;
    if (currentIndex >= static_cast<int>(summaries.size()) || isDamaged(currentIndex)) return;
    chosen = true;
    selectedSummary = summaries[static_cast<size_t>(currentIndex)];
}

int WorldSelectionList::faded(int colour, int tint) {
    // The tint is a grey: its blue byte is the brightness.
    const int f = tint & 0xFF;
    int out = 0;
    // Scales each colour byte by f / 255: 0xFF8040 with the tint 0x808080 becomes 0x804020.
    for (int shift = 0; shift <= 16; shift += 8) out |= (((colour >> shift) & 0xFF) * f / 255) << shift;
    return out;
}

int WorldSelectionList::grey(float f, int level) {
    // The factor copies one brightness into all three colour bytes: 0.5 of 255 is 127, giving
    // 0x7F7F7F.
    return static_cast<int>(f * static_cast<float>(level)) * 0x010101;
}

float WorldSelectionList::fade(int centre) const {
    const int distance = std::abs(width / 2 - centre);
    // Full brightness holds up to 18 units from the middle; a distance of 100 gives 0.55, and from
    // 164 on it stays at 0.2.
    return std::clamp(1.1f - static_cast<float>(distance) * 0.0055f, 0.2f, 1.0f);
}

void WorldSelectionList::renderItem(int item, int x, int y, int, Tesselator& t) {
    const float f = fade(x + itemWidth / 2);
    const int bright = grey(f, 255);
    const int dim = grey(f, 140);
    drawWorldEntry(item, x, y, {42, 52, 62, 72}, {bright, dim, dim, dim}, bright, 0.0f, 1.0f, t);
}

void WorldSelectionList::drawWorldEntry(int item, int x, int y, const int (&lineOffsets)[4],
                                        const int (&lineColours)[4], int tint, float vTop, float vBottom,
                                        Tesselator& t) {
    // Entries exist only for worlds that commit() has seen.
    if (item < 0) return;
    const size_t i = static_cast<size_t>(item);
    if (i < textLines.size() && cubeshire != nullptr && cubeshire->font) {
        const std::vector<std::string>& lines = textLines[i];
        // What is wrong with a damaged world stands in its own colour, faded
        // as the name is.
        const int warning = isDamaged(item) ? faded(DamagedColour, tint) : 0;
        // Damaged entries can have fewer than four lines. Their name keeps its own colour; a
        // warning of 0 leaves every line as given.
        for (size_t line = 0; line < lines.size() && line < 4; ++line)
            drawString(cubeshire->font.get(), lines[line], x + 5, y + lineOffsets[line],
                       line > 0 && warning != 0 ? warning : lineColours[line]);
    }
    if (i >= images.size()) return;
    ListBackdrop::bind(cubeshire, images[i].c_str());
    const float centre = static_cast<float>(x + itemWidth / 2);
    // The picture is 64 wide and 48 high, and ends at y + 40, just above renderItem's first text
    // row at y + 42.
    drawPicture(t, centre - 32.0f, static_cast<float>(y - 8), centre + 32.0f, static_cast<float>(y + 40), 0.0f, 1.0f,
                vTop, vBottom, tint);
}

void WorldSelectionList::drawPicture(Tesselator& t, float l, float top, float r, float bottom, float u0, float u1,
                                     float v0, float v1, int tint) {
    t.begin(4);
    t.color(tint);
    // The corners must follow one another around the rectangle; swapping two would make its edges
    // cross.
    t.vertexUV(l, bottom, blitOffset, u0, v1);
    t.vertexUV(r, bottom, blitOffset, u1, v1);
    t.vertexUV(r, top, blitOffset, u1, v0);
    t.vertexUV(l, top, blitOffset, u0, v0);
    t.draw();
}
