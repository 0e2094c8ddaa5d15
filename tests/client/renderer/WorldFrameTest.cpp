/*
 * Runs WorldFrame::render against passes that draw nothing and write their names into a list, so
 * the order of a frame can be compared as plain strings. The conditions go in as a struct, while
 * the answers about a hit and liquid fog come from the recorder during the frame. Expected lists
 * are mostly the full frame with some names taken out, so a change to the full order carries over
 * to those cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/renderer/WorldFrame.h"
#include "client/renderer/WorldPasses.h"

namespace {

// Writes down the passes in the order they run.
class RecordingPasses : public WorldPasses {
public:
    // These two are answers, not records: hit is what hasHit returns and liquid is what setupFog
    // returns. With hit true by default, the highlight and the cracks appear unless a condition
    // turns them off.
    bool hit = true;
    bool liquid = false;
    std::vector<std::string> calls;

    void pick() override { calls.push_back("pick"); }
    // Leaves no entry, since it is a question and not a pass; the expected lists therefore say
    // nothing about when or how often it is asked.
    bool hasHit() override { return hit; }
    void clear() override { calls.push_back("clear"); }
    void setupCamera() override { calls.push_back("camera"); }
    void beginScissor() override { calls.push_back("scissor on"); }
    void endScissor() override { calls.push_back("scissor off"); }
    // The returned value steers the rest of the frame: it comes back as the liquidFog flag of
    // renderChunks and decides whether the far chunks are drawn.
    bool setupFog() override {
        calls.push_back("fog");
        return liquid;
    }
    void cullAndRebuild() override { calls.push_back("cull"); }
    // Layer and fog are both put in the name, so layer 1 under liquid fog reads "chunks 1 liquid"
    // and a lost flag shows up as a different string.
    void renderChunks(int layer, bool liquidFog) override {
        calls.push_back("chunks " + std::to_string(layer) + (liquidFog ? " liquid" : ""));
    }
    void beginFarChunks() override { calls.push_back("begin far"); }
    void renderFarChunks() override { calls.push_back("far"); }
    void flush() override { calls.push_back("flush"); }
    void renderEntities() override { calls.push_back("entities"); }
    void finishFarChunks() override { calls.push_back("finish far"); }
    void renderShadows() override { calls.push_back("shadows"); }
    // The first flag picks the name; the second one is not written down.
    void renderWater(bool inWater, bool) override { calls.push_back(inWater ? "water from inside" : "water"); }
    void renderSky() override { calls.push_back("sky"); }
    void renderClouds() override { calls.push_back("clouds"); }
    void renderNameTags() override { calls.push_back("names"); }
    void renderHitSelect() override { calls.push_back("highlight"); }
    void renderHit() override { calls.push_back("cracks"); }
    void renderParticles() override { calls.push_back("particles"); }
    void renderItemInHand() override { calls.push_back("hand"); }
};

using Calls = std::vector<std::string>;

// The clear waits for the frame before to be out of the back buffer, so the
// camera, the fog and the cull go first. The entities, their shadows and the
// water go between the far chunks and the wait for the other threads' part
// of them.
const Calls FULL = {"pick",     "camera",   "fog",        "cull",    "clear", "begin far", "chunks 0",
                    "chunks 1", "chunks 3", "flush",      "far",     "entities", "shadows", "water",
                    "finish far", "sky",    "clouds",     "names",   "highlight", "cracks", "particles",
                    "hand"};

// Takes the list by value, so FULL itself stays whole. All entries equal to a given name go and
// the rest keep their order; a name that is not in the list changes nothing, so a misspelt one
// would leave the full frame expected.
Calls without(Calls calls, std::initializer_list<const char*> gone) {
    for (const char* g : gone) std::erase(calls, std::string(g));
    return calls;
}

// One frame to run: when goes to render, hit and liquid go to the recorder, and expected is the
// complete list of calls.
struct FrameCase {
    std::string name;
    WorldFrame::Conditions when;
    bool hit, liquid;
    Calls expected;
};

// Starts from the default conditions, which draw the full frame as the first case shows, and
// applies one change. The parameter is a plain function pointer, so the lambdas passed in cannot
// capture anything.
WorldFrame::Conditions with(void (*change)(WorldFrame::Conditions&)) {
    WorldFrame::Conditions c;
    change(c);
    return c;
}

TEST(WorldFrameTest, PassOrderAndTheConditionsThatSkipPasses) {
    // Written out because names change as well as vanish. The three far chunk calls are gone, the
    // chunk layers carry the liquid mark and the water is drawn from inside. The highlight and the
    // cracks are missing although this case reports a hit.
    Calls liquidFrame = {"pick",          "camera",         "fog",            "cull",     "clear",
                         "chunks 0 liquid", "chunks 1 liquid", "chunks 3 liquid", "flush", "entities", "shadows", "water from inside",
                         "sky",           "clouds",         "names",          "particles", "hand"};
    // Cases differ from the full frame by one cause, save the under water one, which sets both the
    // condition and the fog. Zooming takes away three of the 22 calls, the hand included, while an
    // open screen leaves the hand. Where picking is skipped the highlight stays, because the
    // recorder still reports a hit.
    const FrameCase cases[] = {
        {"everything", {}, true, false, FULL},
        {"nothing under the cross-hair", {}, false, false, without(FULL, {"highlight", "cracks"})},
        {"plain skies", with([](auto& c) { c.fancySkies = false; }), true, false, without(FULL, {"sky", "clouds"})},
        {"under water", with([](auto& c) { c.inWater = true; }), true, true, liquidFrame},
        {"a screen is open", with([](auto& c) { c.screenOpen = true; }), true, false,
         without(FULL, {"highlight", "cracks"})},
        {"the camera is no player", with([](auto& c) { c.cameraIsPlayer = false; }), true, false,
         without(FULL, {"highlight", "cracks"})},
        {"zoomed", with([](auto& c) { c.zoomIsOne = false; }), true, false,
         without(FULL, {"highlight", "cracks", "hand"})},
        {"dead camera does not pick", with([](auto& c) { c.cameraAlive = false; }), true, false,
         without(FULL, {"pick"})},
        {"no level renderer does not pick", with([](auto& c) { c.hasLevelRenderer = false; }), true, false,
         without(FULL, {"pick"})},
        {"no camera draws nothing, not even a clear", with([](auto& c) { c.hasCamera = false; }), true, false, {}},
    };
    for (const FrameCase& c : cases) {
        // A new recorder per case starts with an empty list.
        RecordingPasses passes;
        passes.hit = c.hit;
        passes.liquid = c.liquid;
        WorldFrame::render(passes, c.when);
        EXPECT_EQ(passes.calls, c.expected) << c.name;
    }
}

TEST(WorldFrameTest, ScissorFramesTheWholeWorldButTheClear) {
    // Both kinds of fog are tried because a different pass follows the clear: "begin far" in the
    // full frame, "chunks 0 liquid" under liquid fog. The scissor has to come before either.
    for (const bool liquid : {false, true}) {
        RecordingPasses passes;
        passes.liquid = liquid;
        WorldFrame::render(passes, with([](auto& c) { c.scissor = true; }));
        const auto clear = std::find(passes.calls.begin(), passes.calls.end(), "clear");
        ASSERT_NE(clear, passes.calls.end()) << liquid;
        // Guards the read of the next entry, which would be past the end if the clear were the
        // last call.
        ASSERT_NE(clear + 1, passes.calls.end()) << liquid;
        EXPECT_EQ(*(clear + 1), "scissor on") << liquid;
        // Being last in the list, the scissor's end comes after the hand too; the camera, fog and
        // cull run before the clear and so outside the scissor.
        EXPECT_EQ(passes.calls.back(), "scissor off") << liquid;
        EXPECT_EQ(std::count(passes.calls.begin(), passes.calls.end(), "scissor on"), 1) << liquid;
    }
}

} // namespace
