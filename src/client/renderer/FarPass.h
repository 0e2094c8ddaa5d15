#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "client/renderer/ChunkLayerDraw.h"
#include "client/renderer/CullingSwitches.h"
#include "client/renderer/DepthComposite.h"
#include "client/renderer/FarPassShare.h"
#include "client/renderer/FlushGate.h"
#include "client/renderer/GLStateCopy.h"
#include "client/renderer/GLWorker.h"
#include "client/renderer/OffscreenTarget.h"
#include "client/renderer/SortedChunk.h"
#include "client/renderer/culling/SliceView.h"
#include "math/Vec3.h"

class AppPlatform;

// The farthest of the chunks in view drawn on threads of their own (each a
// GLWorker with a GL context sharing the first's objects and the window),
// with the state copied from the frame, so that a software GL's per-face
// work (which runs on the thread that hands the faces over) is shared by
// several threads. With the window switch those threads draw straight into
// the window, through the depths this thread's chunks leave there: the
// frame's clear goes first on their GL, and each one's chunks before this
// thread's water, put in order by the order each context hands its work
// over where the GL keeps it (GLDrawOrder, the order switch), else by a
// fence after the clear and one after each one's chunks; so this thread
// waits only for the others to have handed their faces over, not for them
// to be drawn. In that order the clear is not handed over on its own: it
// goes with this thread's nearest chunks (handOver), and the others' hand-
// overs wait for that, so the GL draws the nearest chunks first and shades
// little of the farther ones behind them;
// the part handed over is cut between them by faces, the farthest chunks to
// the last. Without it one thread draws into a picture of its own that is
// laid into the window by its depths, which this thread must wait to be
// whole. The part handed over follows which thread waits for the others
// (FarPassShare): the far chunks farthest first and, where those are too few
// to balance the threads, the farthest of the near ones too, each drawn as
// this thread would draw it (the near ones without fog).
//
// The hand-off: begin copies what the job reads of the frame (view,
// switches, camera, state) into the job; the near and far lists, the
// occlusion picture and the chunks' meshes are read in place, so nothing may
// change them while a job is out (isOut): the cull and the rebuilds settle()
// first, and a dropped grid waits too.
class FarPass {
public:
    // Drawing threads at most, besides the caller's.
    static constexpr int MOST_HELPERS = 3;

    FarPass() = default;
    ~FarPass() { stop(); }
    FarPass(const FarPass&) = delete;
    FarPass& operator=(const FarPass&) = delete;

    // Hands the farthest chunks of the near list followed by the far one to
    // the drawing threads (switches.farThreads in all, with this one) when
    // the share asks for some and contexts can be had (platform's);
    // sameChunks tells that the lists are those of the frame before.
    // Answers the index, counting the near chunks and then the far ones,
    // from which on the chunks are the drawing threads' (near.size() +
    // far.size() when none were handed over). The terrain texture, camera
    // and fog are taken as they are bound now.
    size_t begin(const ChunkMap& near, const ChunkMap& far, bool sameChunks, const SliceView& view,
                 const CullingSwitches& switches, const Vec3& cameraPos, bool fancy, AppPlatform* platform);
    bool isOut() const { return posted; }
    // A job is out into the window whose chunks the GL draws before all
    // that this thread hands over after the job's hand-overs (finish), and
    // the beside switch lets this thread draw on meanwhile.
    bool drawsOnBeside() const { return posted && job.ordered && job.switches.beside; }
    // The drawing threads have all handed their chunks to the GL in the
    // window's order: what this thread hands over from now on goes after
    // them. Never waits; false while no such job is out.
    bool handedOver();
    // For this thread's draws beside a job out in the window's order: a
    // gate that opens once every drawing thread has handed its chunks over,
    // which a flush of this thread's must wait for (else what it queued
    // would go to the GL before their chunks). Null when no such job is out.
    FlushGate* besideFlushGate();
    // Hands this thread's queued work (the clear, the nearest chunks) to the
    // GL; the drawing threads' own hand-overs, which wait for it in the
    // window's order, follow. Done by finish and settle too, at the latest.
    void handOver();
    // Waits for the job out, if any, and drops it without laying it in (in
    // the window its chunks are drawn all the same, before what this thread
    // draws next).
    void settle();
    // Waits for the job out and has what this thread draws next go after
    // its chunks: in the window, or by laying its picture in (or, when it
    // had none, drawing its chunks here); its counts added to main's.
    void finish(ChunkLayerDraw& main);
    // Ends the drawing threads; each GL object of the pass is deleted in the
    // context that made it, so the caller's context must be current.
    void stop();

    // Before the frame's clear, with the frame before still on its way to
    // the window from the first drawing thread: true where this frame's
    // work may be queued meanwhile (on a GL that draws every context's work
    // in the order handed over, with the nearest chunks first), as long as
    // none of it is handed to the GL before that frame is out. This thread's
    // first hand-over (handOver), any flush of its before it
    // (firstFlushWait) and the first drawing thread's job then wait for it;
    // the other drawing threads' flushes wait for that hand-over anyway.
    // False, and the caller waits for that frame before its clear.
    bool deferPresentWait(const CullingSwitches& switches);
    // Where this thread's flushes before its first hand-over must wait for
    // the frame before (deferPresentWait); null where they need not.
    FlushWait* firstFlushWait() { return deferredWait ? &presentFirst : nullptr; }
    // Frames whose clear did not wait for the frame before, so far.
    long getDeferredWaits() const { return deferredWaits; }
    // Has the first drawing thread, between jobs, put the frame drawn so far
    // in the window (swap, run there once the GL has drawn the frame: a
    // fence made here); false when none runs or a job is out.
    bool present(std::function<void()> swap);
    // Returns once the frame handed over last is in the window.
    void waitForPresent();

    // The share of the chunks' faces offered to the drawing threads.
    double getShare() const { return share.get(); }
    // Quads the drawing threads handed to the GL since resetCounts.
    long getQuadsDrawn() const { return quadsElsewhere; }
    void resetCounts() { quadsElsewhere = 0; }
    // Drawing threads besides this one this frame's job went to (0 when
    // none was handed over).
    int getHelpersUsed() const { return used; }

private:
    // A flush before the first hand-over waits for the frame before.
    class PresentFirst : public FlushWait {
    public:
        explicit PresentFirst(FarPass& pass) : pass(pass) {}
        void waitOpen() override { pass.endDeferredWait(); }

    private:
        FarPass& pass;
    };
    // The wait for the frame before, if deferred, is over.
    void endDeferredWait();

    // One drawing thread and what it alone touches while a job is out.
    struct Helper {
        std::unique_ptr<GLWorker> worker;
        ChunkLayerDraw draw;
        size_t from = 0, to = 0; // its chunks, counting the near ones and then the far ones
        // Into the window without that order: a fence it makes after its
        // chunks, which this thread's GL waits for; it deletes it at its
        // next job.
        void* drawnFence = nullptr;
        std::chrono::steady_clock::time_point doneAt; // the last job's end
    };

    // Starts drawing threads up to wanted (a first one only where the GL
    // can draw the way asked); the number running.
    int startHelpers(AppPlatform* platform, bool intoWindow, int wanted);
    // Chunks [from, to) of the job drawn by the given thread's drawing.
    void drawJob(ChunkLayerDraw& draw, size_t from, size_t to) const;
    // A drawing thread's job: its chunks into the window.
    void drawIntoWindow(Helper& helper);
    // The first drawing thread's job: its chunks into the picture.
    void drawElsewhere();
    // This thread's GL goes on only after the drawing threads' chunks.
    void waitForDrawn();
    // Lays the picture in; false when there was none and the job's chunks
    // were drawn here with main.
    bool laidIn(ChunkLayerDraw& main);

    // What the job reads, set before it is posted and left alone until it
    // is waited for.
    struct Job {
        const ChunkMap* near = nullptr;
        const ChunkMap* far = nullptr;
        SliceView view;
        CullingSwitches switches;
        Vec3 cameraPos{0, 0, 0};
        bool fancy = false;
        bool intoWindow = true;
        bool ordered = false; // into the window, put in order without fences
    bool nearFirst = false; // so, and the others' hand-overs after this thread's first
        int rect[4] = {0, 0, 0, 0}; // the window pixels the chunks may cover
        GLStateCopy state;
    };
    Job job;
    bool posted = false; // a job is out for this frame
    // In the window's order: shut until this thread has handed its first
    // part over; the drawing threads flush only once it is open.
    FlushGate firstHandedOver;
    // In that order: open once every drawing thread has handed its chunks
    // over (the last of them opens it).
    FlushGate othersHandedOver;
    std::atomic<int> stillToHandOver{0};
    int used = 0;        // helpers the frame's job went to
    bool presentOut = false; // the first drawing thread puts a frame in the window
    unsigned long presentTicket = 0; // that job's, on the first drawing thread
    bool deferredWait = false; // this frame's work is queued while that frame is still out
    long deferredWaits = 0;
    PresentFirst presentFirst{*this};

    // Made on first use; refused when no context or program could be had
    // for the first (the far chunks are then all drawn on the main thread);
    // the others are tried once each.
    Helper helpers[MOST_HELPERS];
    int running = 0;
    bool refused = false;
    bool moreRefused = false;
    // The GL draws every context's work in the order it was handed over.
    bool flushOrdered = false;
    // The first thread's picture, its alone while a job is out.
    OffscreenTarget target;
    bool targetMade = false; // the last job could draw into its picture
    // The main thread's.
    DepthComposite composite;
    // A GL fence after the last lay-in: the drawing thread waits for it
    // before it draws into the picture that lay-in still reads.
    void* compositeDone = nullptr;
    // Into the window without that order: a fence this thread makes after
    // the frame's clear, which the drawing threads' GL waits for before
    // their chunks; deleted here once they are done with it.
    void* clearedFence = nullptr;
    FarPassShare share;
    long quadsElsewhere = 0;
};
