/*
 * Checks in a live GL context that the guards for capabilities, client arrays and the blend
 * function change state for a block and undo it at the closing brace. A test typically sets the
 * starting state with plain GL calls, opens a block holding a guard, queries GL inside it and
 * queries again after it. The helpers talk to the context directly and never go through the
 * guards, so a guard cannot vouch for itself. The context is the state they share, which is why
 * the order of blocks and checks matters.
 */
#include <gtest/gtest.h>

#include <utility>

#include <epoxy/gl.h>

#include "client/DuskvaleApp.h"
#include "client/renderer/BlendFunctionState.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/EnableClientState.h"
#include "client/renderer/EnableState.h"
#include "window/support/GLContext.h"

namespace {

using GLStateGuards = GLContextTest;

void setCapability(GLenum cap, bool on) {
    if (on) glEnable(cap);
    else glDisable(cap);
}

// Client arrays have their own pair of calls, because glEnable answers GL_COLOR_ARRAY with
// GL_INVALID_ENUM.
void setClientArray(GLenum array, bool on) {
    if (on) glEnableClientState(array);
    else glDisableClientState(array);
}

// glIsEnabled accepts client arrays as well as capabilities, so GL_COLOR_ARRAY can be queried here
// too.
bool enabled(GLenum cap) {
    return glIsEnabled(cap) == GL_TRUE;
}

// The blend function in force, as (source, destination).
std::pair<GLenum, GLenum> blendFunction() {
    GLint source = 0, destination = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    return {GLenum(source), GLenum(destination)};
}

// Each guard holds its state for the scope and then puts back whatever was
// in force before, on or off.
TEST_F(GLStateGuards, CapabilityGuardsRestoreThePriorState) {
    struct Case {
        const char* name;
        GLenum cap;
        bool before;
    };
    // Both starting states are needed: a guard that simply switched blending off at the end would
    // pass the "off before" row and fail the "on before" row.
    const Case cases[] = {
        {"blend, off before", GL_BLEND, false},      {"blend, on before", GL_BLEND, true},
        {"alpha test, off before", GL_ALPHA_TEST, false}, {"alpha test, on before", GL_ALPHA_TEST, true},
        {"fog, on before", GL_FOG, true},            {"depth test, off before", GL_DEPTH_TEST, false},
    };
    for (const Case& c : cases) {
        setCapability(c.cap, c.before);
        {
            EnableState on(c.cap);
            EXPECT_TRUE(enabled(c.cap)) << c.name;
        }
        EXPECT_EQ(enabled(c.cap), c.before) << c.name << ", after EnableState";
        {
            DisableState off(c.cap);
            EXPECT_FALSE(enabled(c.cap)) << c.name;
        }
        EXPECT_EQ(enabled(c.cap), c.before) << c.name << ", after DisableState";
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GLStateGuards, NestedGuardsOfOneCapabilityLeaveTheOuterScopeAlone) {
    glDisable(GL_BLEND);
    {
        EnableState outer(GL_BLEND);
        {
            // Finds blending already on, so its end must leave it on rather than switch it off.
            EnableState inner(GL_BLEND);
        }
        EXPECT_TRUE(enabled(GL_BLEND));
        {
            DisableState inner(GL_BLEND);
            EXPECT_FALSE(enabled(GL_BLEND));
        }
        EXPECT_TRUE(enabled(GL_BLEND));
    }
    EXPECT_FALSE(enabled(GL_BLEND));
}

TEST_F(GLStateGuards, AGuardOfCapabilityZeroDoesNothing) {
    // One capability is on and one off, so a stray change in either direction shows.
    glEnable(GL_BLEND);
    glDisable(GL_FOG);
    {
        EnableState enable(0);
        DisableState disable(0);
        EnableClientState array(0);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); // glEnable(0) would report GL_INVALID_ENUM
    EXPECT_TRUE(enabled(GL_BLEND));
    EXPECT_FALSE(enabled(GL_FOG));
}

TEST_F(GLStateGuards, AHandedOverClientArrayIsRestoredOnceByTheReceiver) {
    for (const bool before : {false, true}) {
        setClientArray(GL_COLOR_ARRAY, before);
        {
            // Declared outside the giver's block, so it outlives the giver; it holds no array
            // until the assignment.
            EnableClientState receiver;
            {
                EnableClientState giver(GL_COLOR_ARRAY);
                EXPECT_TRUE(enabled(GL_COLOR_ARRAY));
                receiver = std::move(giver);
            }
            EXPECT_TRUE(enabled(GL_COLOR_ARRAY)) << "the giver restored it";
            EnableClientState moved(std::move(receiver));
        }
        EXPECT_EQ(enabled(GL_COLOR_ARRAY), before);
    }
    // Assigning over a guard restores the array it held first.
    glDisableClientState(GL_NORMAL_ARRAY);
    EnableClientState normals(GL_NORMAL_ARRAY);
    normals = EnableClientState(GL_COLOR_ARRAY);
    EXPECT_FALSE(enabled(GL_NORMAL_ARRAY));
    EXPECT_TRUE(enabled(GL_COLOR_ARRAY));
}

TEST_F(GLStateGuards, TheBlendFunctionComesBackAsItWasBefore) {
    struct Case {
        const char* name;
        GLenum source, destination;
    };
    const Case before[] = {
        {"standard", GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
        {"replace", GL_ONE, GL_ZERO},
        {"multiply", GL_DST_COLOR, GL_SRC_COLOR},
    };
    for (const Case& c : before) {
        glBlendFunc(c.source, c.destination);
        {
            // None of the starting pairs is (GL_ONE, GL_ONE), so the check after the block can
            // tell a restored function from a leftover one.
            BlendFunctionState additive(GL_ONE, GL_ONE);
            EXPECT_EQ(blendFunction(), std::make_pair(GLenum(GL_ONE), GLenum(GL_ONE))) << c.name;
        }
        EXPECT_EQ(blendFunction(), std::make_pair(c.source, c.destination)) << c.name;
    }
}

// The start-up baseline sets the alpha test to cut out only (nearly)
// transparent texels, so text with the alpha test on keeps its soft edges.
TEST_F(GLStateGuards, StartUpStateSetsTheAlphaTestToGreaterThanOneTenth) {
    DuskvaleApp app;
    app.initGLStates();
    GLint function = 0;
    GLfloat reference = 0.0f;
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &function);
    glGetFloatv(GL_ALPHA_TEST_REF, &reference);
    EXPECT_EQ(function, GL_GREATER);
    EXPECT_NEAR(reference, 0.1f, 1e-3f);
    // The comparison is set while the test itself stays off; it affects drawing once something
    // enables GL_ALPHA_TEST.
    EXPECT_FALSE(enabled(GL_ALPHA_TEST));
    EXPECT_TRUE(enabled(GL_VERTEX_ARRAY));
    EXPECT_EQ(blendFunction(), std::make_pair(GLenum(GL_SRC_ALPHA), GLenum(GL_ONE_MINUS_SRC_ALPHA)));
}

} // namespace
