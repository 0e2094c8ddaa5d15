#pragma once

#include <string>
#include <string_view>

// The level renderer's culling, all on in play. Each switch leaves the
// picture as it is (the far pass but where faces of its two threads' chunks
// tie in depth at a seam), so a developer may flip them in a running game to
// see what each one saves: CUBESHIRE_CULLING, read once at start, holds
// comma-separated words, "-walk" to turn one off, "walk" or "+walk" on,
// "share=0.4" to fix the far pass's share, "threads=2" to set the number of
// drawing threads, "boxthreads=0" that of the occluder boxes' helper threads
// and "report" to print the cull's counters to the standard error once a
// second.
struct CullingSwitches {
    static constexpr const char* ENVIRONMENT = "CUBESHIRE_CULLING";

    // Chunk layers leave out the quads facing away from the eye.
    bool facing = true;
    // Sections no sight line from the eye reaches through open cells are
    // left out.
    bool walk = true;
    // Sections whose box lies behind boxes of opaque cubes of nearer
    // sections are left out.
    bool occlusion = true;
    // With it, the far sections' boxes of opaque cubes hide the sections and
    // planes of faces behind them too (far hills hide the land beyond);
    // off, only the near sections' boxes do.
    bool farBoxes = true;
    // A view held still (the view, the eye and the chunks in view as they
    // were for a few frames) reads the GL's own depths after its terrain
    // once, and while it stays so leaves out the sections and planes of
    // faces wholly behind them; a change of view drops that picture at
    // once, and so does any rebuild in view without keepDepth.
    bool depth = true;
    // With it, sections rebuilt in view keep that picture: one wholly
    // behind it changes nothing seen, and the outline of one that may show
    // is opened in it, so what lies behind that is tested again in the
    // very frame the new faces are drawn. Off, each such rebuild drops it.
    bool keepDepth = true;
    // The planes of faces of a drawn section outside the view, or (with the
    // occlusion test) behind the occluders, are left out too.
    bool slices = true;
    // Chunk layers are drawn through a viewport wider and taller than the
    // window (a guard band), the slices the GL must cut at its clip planes
    // apart from those it need not: it sends a whole batch down its slow
    // path for one vertex outside. The same picture up to rounding where
    // faces cross the window's edges.
    bool clip = true;
    // Still water's tops side by side in one plane and light are drawn as
    // larger faces that repeat the picture once a cell (SurfaceMerge), but
    // where the GL would cut them; off, the cells are drawn as built.
    bool merge = true;
    // The far chunks are shared with a thread of its own that draws its part
    // with a second GL context.
    bool far = true;
    // That thread draws straight into the window, its depths shared with
    // this thread's, the two parts put in order (see order); off, it draws
    // into a picture of its own that is laid in by depth, which costs this
    // thread a wait for the picture to be whole.
    bool window = true;
    // Into the window, where the GL draws the work of all its contexts in
    // the order it was handed over (GLDrawOrder), that order alone puts the
    // clear before the other threads' chunks and their chunks before this
    // thread's water: no thread waits for another's pixels, only for its
    // faces to have been handed over. Off, or on another GL, the fences do.
    bool order = true;
    // In that order, the clear goes to the GL with this thread's nearest
    // chunks, and the other threads hand theirs over after them: the GL
    // draws the nearest chunks first, and the farther faces behind them fail
    // the depth test before they are shaded. Off, the clear goes on its own
    // and each thread hands its chunks over once drawn.
    bool nearFirst = true;
    // In that order, this thread draws the entities and their shadows while
    // the other threads may still be drawing their chunks, and waits for
    // their hand-overs only after them: they go to the GL after their chunks
    // all the same. Off, it waits before the entities.
    bool beside = true;
    // With many mobs in view, this thread hands the entities to the GL in
    // parts as it draws them (HandOverPace), once the other threads' chunks
    // have gone before: the GL rasterises the first while the next are set
    // up. Off, they go in one piece with the rest of the frame.
    bool parts = true;
    // Where the GL keeps the order of hand-over, the shadow volumes and
    // their overlay are drawn on a thread of their own while this thread
    // draws the entities (ShadowThread), and go to the GL right after them.
    // Off, this thread draws them after the entities.
    bool shadows = true;
    // The game puts each finished frame in the window from the far pass's
    // first drawing thread (FramePresenter), and meanwhile takes its events,
    // ticks and culls the next, waiting for that frame to be out only before
    // its clear. Off, the frame is swapped where it was drawn.
    bool present = true;
    // With the present switch, where the far pass's threads draw into the
    // window with the nearest chunks first on a GL that keeps the order of
    // hand-over, the next frame's clear and its first chunks are queued
    // while the frame before is still on its way to the window: only their
    // hand-over waits for it (FarPass::deferPresentWait), but after a frame
    // whose crowd of mobs went to the GL in parts. Off, the clear waits for
    // it.
    bool earlyClear = true;
    // The far pass's other threads rest while this process's threads wait
    // for a core for much of the time they are ready to run (the platform's
    // coreWaitShare): on a machine whose cores other work holds, each hand-
    // over to them waits for a core first, and one thread drawing it all
    // gives more frames. Off, they draw however busy the machine is.
    bool crowd = true;
    // The threads drawing the chunks in view, this one with them, where
    // they draw into the window (2 to 4; into a picture always 2), taking
    // turns at one gate for their first draws (DrawTurns). Three by
    // default: on an idle machine they give about a tenth more frames than
    // two; on one busy with other work about as many or up to a tenth fewer.
    int farThreads = 3;
    // Threads of their own that shape the occluder boxes of a moving view
    // ahead of the cull, which draws them into the occlusion picture in
    // order (0 to 3; none: the cull shapes each box as it draws it). The
    // same picture either way.
    int boxThreads = 2;
    // The share of the far chunks' faces that thread is offered, fixed
    // (0 to 1; past 1 all of them and, up to 2, that part past 1 of the
    // near chunks' faces too), or negative to follow which thread waits
    // (FarPassShare).
    double farShare = -1.0;
    // The cull's counters go to the standard error once a second.
    bool report = false;

    // Applies the words of text in order; false when one was not understood
    // (the rest still apply), its text in unknown.
    bool apply(std::string_view text, std::string* unknown = nullptr);
    // The switches as the environment sets them; a word not understood is
    // named on the standard error.
    static CullingSwitches fromEnvironment();
};
