/*
 * Checks how a comma-separated text sets the fields of CullingSwitches, passed to apply directly
 * or read from an environment variable. Table rows start from a newly built object, so what a row
 * expects is the defaults changed by its own words, taken from left to right. The first two tests
 * compare through Flags and its helpers, the later ones read the fields of their own group
 * directly. The environment test changes state of the whole process and clears the variable again
 * when it ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "client/renderer/CullingSwitches.h"

namespace {

// Rows fill this by position, so the order of the members is part of the tables: the third value
// is occlusion, the seventh report. Moving a bool would still compile but make the rows mean
// something else.
struct Flags {
    bool facing, walk, occlusion, slices, clip, far, report;
    // Stays at -1.0 until a share word is accepted; accepted values run from 0 to 1, both ends
    // included.
    double share;
};

// The order here must follow the members of Flags, since one bool put in another's place would go
// unnoticed by the compiler.
Flags flagsOf(const CullingSwitches& s) {
    return {s.facing, s.walk, s.occlusion, s.slices, s.clip, s.far, s.report, s.farShare};
}

// Compares field by field, so that a failure tells which switch differs, and goes on after one so
// that all differences of a row show together.
void expectFlags(const Flags& want, const CullingSwitches& got, const std::string& name) {
    const Flags g = flagsOf(got);
    EXPECT_EQ(g.facing, want.facing) << name;
    EXPECT_EQ(g.walk, want.walk) << name;
    EXPECT_EQ(g.occlusion, want.occlusion) << name;
    EXPECT_EQ(g.slices, want.slices) << name;
    EXPECT_EQ(g.clip, want.clip) << name;
    EXPECT_EQ(g.far, want.far) << name;
    EXPECT_EQ(g.report, want.report) << name;
    EXPECT_DOUBLE_EQ(g.share, want.share) << name;
}

} // namespace

TEST(CullingSwitchesTest, WordsTurnSwitchesOffAndOnInOrder) {
    // The state of a new object: the switches are on, but report is off and no share is set. It is
    // also what a text must leave behind when none of its words is accepted.
    constexpr Flags ALL_ON{true, true, true, true, true, true, false, -1.0};
    struct Case {
        const char* name;
        const char* text;
        bool understood;
        Flags want;
        // The first word not understood, without its leading sign: "-sky" comes back as "sky". A
        // refused share keeps its value in the name, as in "share=1.5".
        const char* unknown;
    };
    // Later words override earlier ones: "share=0,share=1" ends at 1.0 and also shows that both
    // ends are accepted. A word not understood makes the result false without undoing or stopping
    // the others, so "-walk,-sky,-far" still turns off walk and far.
    const std::vector<Case> cases = {
        {"empty", "", true, ALL_ON, ""},
        {"one off", "-occlusion", true, {true, true, false, true, true, true, false, -1.0}, ""},
        {"two off with spaces", " -occlusion , -walk ", true, {true, false, false, true, true, true, false, -1.0}, ""},
        {"every switch off",
         "-facing,-walk,-occlusion,-slices,-clip,-far",
         true,
         {false, false, false, false, false, false, false, -1.0},
         ""},
        {"off then on again", "-far,+far", true, ALL_ON, ""},
        {"a bare word is on", "-clip,clip", true, ALL_ON, ""},
        {"report", "report", true, {true, true, true, true, true, true, true, -1.0}, ""},
        {"share fixed", "share=0.25", true, {true, true, true, true, true, true, false, 0.25}, ""},
        {"share at its ends", "share=0,share=1", true, {true, true, true, true, true, true, false, 1.0}, ""},
        {"empty words skipped", ",,-walk,,", true, {true, false, true, true, true, true, false, -1.0}, ""},
        {"unknown word named, the rest applied",
         "-walk,-sky,-far",
         false,
         {true, false, true, true, true, false, false, -1.0},
         "sky"},
        {"first unknown word named", "bogus,-x", false, ALL_ON, "bogus"},
        {"share out of range", "share=1.5", false, ALL_ON, "share=1.5"},
        {"share not a number", "share=half", false, ALL_ON, "share=half"},
        {"share with trailing text", "share=0.5x", false, ALL_ON, "share=0.5x"},
        {"share empty", "share=", false, ALL_ON, "share="},
        {"share cannot be turned off", "-share=0.5", false, ALL_ON, "share=0.5"},
        {"case matters", "-Walk", false, ALL_ON, "Walk"},
    };
    for (const Case& c : cases) {
        CullingSwitches s;
        // Starts empty, so an understood text must leave it empty or the comparison below fails.
        std::string unknown;
        EXPECT_EQ(s.apply(c.text, &unknown), c.understood) << c.name;
        EXPECT_EQ(unknown, c.unknown) << c.name;
        expectFlags(c.want, s, c.name);
    }
}

// The variable is cleared first because the shell that runs the tests may have set it, which would
// spoil the check of the defaults.
TEST(CullingSwitchesTest, EnvironmentIsReadWhenSet) {
    ::unsetenv(CullingSwitches::ENVIRONMENT);
    expectFlags({true, true, true, true, true, true, false, -1.0}, CullingSwitches::fromEnvironment(), "unset");
    ::setenv(CullingSwitches::ENVIRONMENT, "-occlusion,-walk,share=0.4", 1);
    expectFlags({true, false, false, true, true, true, false, 0.4}, CullingSwitches::fromEnvironment(), "set");
    ::setenv(CullingSwitches::ENVIRONMENT, "-nothing,-slices", 1);
    // Walk and occlusion are on again and share is back at -1.0 although the text before changed
    // them: each reading starts from the defaults, not from the last result.
    expectFlags({true, true, true, false, true, true, false, -1.0}, CullingSwitches::fromEnvironment(),
                "an unknown word does not stop the rest");
    ::unsetenv(CullingSwitches::ENVIRONMENT);
}

// Each word must move its own field and no other. In "-far,-window,far" the last word brings back
// far while window stays off.
TEST(CullingSwitchesTest, TheFarPassDrawsIntoTheWindowUnlessTurnedOff) {
    struct Case {
        const char* text;
        bool window;
        bool far;
        bool order;
        bool nearFirst;
        bool beside;
        bool parts;
    };
    // The values after the text stand in the order window, far, order, nearFirst, beside, parts.
    // The words are all lower case, so "nearfirst" sets nearFirst.
    for (const Case& c : std::vector<Case>{{"", true, true, true, true, true, true},
                                          {"-window", false, true, true, true, true, true},
                                          {"-window,+window", true, true, true, true, true, true},
                                          {"-far", true, false, true, true, true, true},
                                          {"-far,-window,far", false, true, true, true, true, true},
                                          {"-order", true, true, false, true, true, true},
                                          {"-order,order", true, true, true, true, true, true},
                                          {"-order,-window", false, true, false, true, true, true},
                                          {"-nearfirst", true, true, true, false, true, true},
                                          {"-nearfirst,+nearfirst", true, true, true, true, true, true},
                                          {"-nearfirst,-order", true, true, false, false, true, true},
                                          {"-beside", true, true, true, true, false, true},
                                          {"-beside,beside", true, true, true, true, true, true},
                                          {"-beside,-nearfirst", true, true, true, false, false, true},
                                          {"-parts", true, true, true, true, true, false},
                                          {"-parts,+parts", true, true, true, true, true, true},
                                          {"-parts,-beside", true, true, true, true, false, false}}) {
        CullingSwitches s;
        // Called without a place for an unknown word, which is optional; a misspelt word in the
        // table still fails here through the result.
        EXPECT_TRUE(s.apply(c.text)) << c.text;
        EXPECT_EQ(s.window, c.window) << c.text;
        EXPECT_EQ(s.far, c.far) << c.text;
        EXPECT_EQ(s.order, c.order) << c.text;
        EXPECT_EQ(s.nearFirst, c.nearFirst) << c.text;
        EXPECT_EQ(s.beside, c.beside) << c.text;
        EXPECT_EQ(s.parts, c.parts) << c.text;
    }
}

// The far sections' boxes and a still view's depth picture hide what lies
// behind them unless turned off, each apart from the occlusion test; the
// picture is kept through rebuilds in view unless that is turned off, apart
// from the picture itself.
TEST(CullingSwitchesTest, TheFarSectionsBoxesAndTheDepthPictureHideUnlessTurnedOff) {
    struct Case {
        const char* text;
        bool farBoxes;
        bool depth;
        bool occlusion;
        bool keep;
    };
    // The pairs show that the switches do not carry each other along: "-keep,-depth,+depth" ends
    // with depth on and keep still off, and "-farboxes,-occlusion,+occlusion" brings back
    // occlusion alone.
    for (const Case& c : std::vector<Case>{{"", true, true, true, true},
                                          {"-farboxes", false, true, true, true},
                                          {"-farboxes,farboxes", true, true, true, true},
                                          {"-occlusion", true, true, false, true},
                                          {"-farboxes,-occlusion,+occlusion", false, true, true, true},
                                          {"-depth", true, false, true, true},
                                          {"-depth,+depth", true, true, true, true},
                                          {"-depth,-occlusion", true, false, false, true},
                                          {"-keep", true, true, true, false},
                                          {"-keep,keep", true, true, true, true},
                                          {"-keep,-depth,+depth", true, true, true, false}}) {
        CullingSwitches s;
        EXPECT_TRUE(s.apply(c.text)) << c.text;
        EXPECT_EQ(s.farBoxes, c.farBoxes) << c.text;
        EXPECT_EQ(s.depth, c.depth) << c.text;
        EXPECT_EQ(s.occlusion, c.occlusion) << c.text;
        // The word is "keep" while the field is keepDepth.
        EXPECT_EQ(s.keepDepth, c.keep) << c.text;
    }
}

TEST(CullingSwitchesTest, TheEntitiesPartsTheShadowThreadTheFramesPresenterAndTheCrowdRestAreOnUnlessTurnedOff) {
    struct Case {
        const char* text;
        bool parts;
        bool shadows;
        bool present;
        bool crowd;
        bool early;
    };
    // The values stand in the order parts, shadows, present, crowd, early. The row with "report"
    // shows that it can stand among the other words without disturbing them; report itself is not
    // compared here.
    for (const Case& c : std::vector<Case>{{"", true, true, true, true, true},
                                          {"-shadows", true, false, true, true, true},
                                          {"-shadows,shadows", true, true, true, true, true},
                                          {"-parts,-shadows", false, false, true, true, true},
                                          {"-shadows,-parts,+shadows", false, true, true, true, true},
                                          {"-present", true, true, false, true, true},
                                          {"-present,present", true, true, true, true, true},
                                          {"report,-present,-shadows", true, false, false, true, true},
                                          {"-crowd", true, true, true, false, true},
                                          {"-crowd,-present,+crowd", true, true, false, true, true},
                                          {"-early", true, true, true, true, false},
                                          {"-early,-present,early", true, true, false, true, true}}) {
        CullingSwitches s;
        EXPECT_TRUE(s.apply(c.text)) << c.text;
        EXPECT_EQ(s.parts, c.parts) << c.text;
        EXPECT_EQ(s.shadows, c.shadows) << c.text;
        EXPECT_EQ(s.present, c.present) << c.text;
        EXPECT_EQ(s.crowd, c.crowd) << c.text;
        // The word "early" sets earlyClear.
        EXPECT_EQ(s.earlyClear, c.early) << c.text;
    }
}

TEST(CullingSwitchesTest, TheDrawingThreadsAndTheOccluderBoxesHelpersAreCountedWithinTheirRanges) {
    // Drawing threads from two to four, the occluder boxes' helpers from
    // none to three.
    struct Case {
        const char* text;
        bool understood;
        int threads, helpers;
    };
    // A refused word leaves the defaults of 3 and 2. "threads=22" and "boxthreads=10" begin with a
    // digit that would be accepted alone, so they fail if only the first digit is read.
    // "-threads=2" holds a number in range and is refused for its sign.
    for (const Case& c : std::vector<Case>{{"", true, 3, 2},
                                          {"threads=2", true, 2, 2},
                                          {"threads=4", true, 4, 2},
                                          {"threads=4,threads=2", true, 2, 2},
                                          {"threads=1", false, 3, 2},
                                          {"threads=5", false, 3, 2},
                                          {"threads=", false, 3, 2},
                                          {"threads=22", false, 3, 2},
                                          {"-threads=2", false, 3, 2},
                                          {"boxthreads=0", true, 3, 0},
                                          {"boxthreads=3,threads=4", true, 4, 3},
                                          {"boxthreads=3,boxthreads=1", true, 3, 1},
                                          {"boxthreads=4", false, 3, 2},
                                          {"boxthreads=", false, 3, 2},
                                          {"boxthreads=10", false, 3, 2},
                                          {"-boxthreads=1", false, 3, 2}}) {
        CullingSwitches s;
        EXPECT_EQ(s.apply(c.text), c.understood) << c.text;
        // Both counts are compared in every row, so a word for one that changed the other would
        // show: "boxthreads=0" must leave the threads at 3.
        EXPECT_EQ(s.farThreads, c.threads) << c.text;
        EXPECT_EQ(s.boxThreads, c.helpers) << c.text;
    }
}
