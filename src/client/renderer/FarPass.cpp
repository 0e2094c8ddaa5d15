#include "client/renderer/FarPass.h"

#include <algorithm>
#include <mutex>

#include <epoxy/gl.h>

#include "client/renderer/CameraMaths.h"
#include "client/renderer/DrawTurns.h"
#include "client/renderer/GLDrawOrder.h"
#include "client/renderer/RenderChunk.h"
#include "client/renderer/culling/ScreenBounds.h"
#include "platform/AppPlatform.h"

namespace {

// The faces of the far layers of a chunk.
long farFaces(RenderChunk& chunk) {
    long n = 0;
    for (int layer : {0, 1, 3}) n += chunk.getRenderChunk(layer).getIndexCount();
    return n;
}

void deleteFence(void*& fence) {
    if (fence != nullptr) glDeleteSync(static_cast<GLsync>(fence));
    fence = nullptr;
}

} // namespace

int FarPass::startHelpers(AppPlatform* platform, bool intoWindow, int wanted) {
    // Only the first thread draws a picture, and its lay-in needs the
    // program, made here.
    if (!intoWindow && !composite.ready()) return 0;
    if (running == 0) {
        if (refused || platform == nullptr) return 0;
        // Fences and a context sharing the window come with GL 3.2,
        // framebuffer objects for the picture with GL 3.0.
        if (epoxy_gl_version() < (intoWindow ? 32 : 30)) {
            refused = true;
            return 0;
        }
        flushOrdered = GLDrawOrder::keepsFlushOrder(reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                                                    reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    }
    wanted = intoWindow ? std::clamp(wanted, 1, MOST_HELPERS) : 1;
    while (running < wanted && !moreRefused && platform != nullptr) {
        auto made = std::make_unique<GLWorker>();
        if (!made->start(platform->createSharedGLContext())) {
            (running == 0 ? refused : moreRefused) = true;
            break;
        }
        helpers[running++].worker = std::move(made);
    }
    return std::min(running, wanted);
}

bool FarPass::deferPresentWait(const CullingSwitches& switches) {
    deferredWait = switches.earlyClear && presentOut && running > 0 && flushOrdered && switches.far &&
                   switches.window && switches.order && switches.nearFirst;
    deferredWaits += deferredWait;
    return deferredWait;
}

void FarPass::endDeferredWait() {
    if (!deferredWait) return;
    deferredWait = false;
    waitForPresent();
}

bool FarPass::present(std::function<void()> swap) {
    // On a machine with no core free, waking another thread for the swap
    // costs more than the swap.
    if (running == 0 || posted || share.isCrowded()) return false;
    waitForPresent();
    // That thread's swap waits only for its own context's work.
    GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    presentTicket = helpers[0].worker->post([drawn, swap = std::move(swap)] {
        glClientWaitSync(drawn, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(drawn);
        // The next frame's threads may be drawing already: the swap looks
        // through every context's queued work, as their first draws after a
        // flush take turns for (DrawTurns).
        const std::lock_guard<std::mutex> turn(DrawTurns::gate());
        swap();
    });
    presentOut = true;
    return true;
}

void FarPass::waitForPresent() {
    if (!presentOut) return;
    presentOut = false;
    // Not for a far job that may be queued behind it.
    if (running > 0) helpers[0].worker->waitFor(presentTicket);
}

void FarPass::stop() {
    deferredWait = false;
    if (running == 0) return;
    waitForPresent();
    settle();
    // Each object goes in the context that made it. The picture and its
    // framebuffer (a framebuffer is its context's alone) are the first
    // drawing thread's, each thread's fence its own.
    for (int i = 0; i < running; ++i) {
        Helper& helper = helpers[i];
        helper.worker->post([this, &helper, i] {
            if (i == 0) target.destroy();
            deleteFence(helper.drawnFence);
        });
        helper.worker->wait();
        helper.worker.reset();
    }
    running = 0;
    moreRefused = false;
    deleteFence(clearedFence);
    // The program and the fence were made here, by the thread that stops the
    // pass. A software GL breaks on a program made here but deleted in the
    // other context once that context is gone: the next draw here in a
    // fixed-function state it had not met before crashed inside the GL.
    deleteFence(compositeDone);
    composite.destroy();
}

void FarPass::handOver() {
    endDeferredWait();
    glFlush();
    firstHandedOver.open();
}

FlushGate* FarPass::besideFlushGate() {
    if (!drawsOnBeside()) return nullptr;
    // Their hand-overs wait for this thread's first one.
    if (!firstHandedOver.isOpen()) handOver();
    return &othersHandedOver;
}

bool FarPass::handedOver() {
    if (!posted || !job.ordered || !firstHandedOver.isOpen()) return false;
    for (int i = 0; i < used; ++i) {
        if (!helpers[i].worker->idle()) return false;
    }
    return true;
}

void FarPass::settle() {
    if (!posted) return;
    // The drawing threads may be waiting for this thread's hand-over.
    if (!firstHandedOver.isOpen()) handOver();
    for (int i = 0; i < used; ++i) helpers[i].worker->wait();
    posted = false;
    if (job.intoWindow) waitForDrawn();
}

void FarPass::waitForDrawn() {
    for (int i = 0; i < used; ++i) {
        void* fence = helpers[i].drawnFence;
        if (fence != nullptr) glWaitSync(static_cast<GLsync>(fence), 0, GL_TIMEOUT_IGNORED);
    }
}

size_t FarPass::begin(const ChunkMap& near, const ChunkMap& far, bool sameChunks, const SliceView& view,
                      const CullingSwitches& switches, const Vec3& cameraPos, bool fancy, AppPlatform* platform) {
    // The frame before is in the window (the clear waited for it already),
    // or this thread hands nothing over before it is.
    if (!deferredWait) waitForPresent();
    settle();
    used = 0;
    const size_t count = near.size() + far.size();
    const bool fixed = switches.farShare >= 0.0;
    // Told every frame, so that the presenter follows it too.
    if (!fixed) share.coresWaited(!switches.crowd ? 0.0 : platform != nullptr ? platform->coreWaitShare() : -1.0);
    if (!switches.far || far.empty()) return count;
    if (!fixed && !share.handOver(sameChunks)) return count;
    // Straight into the window only where this thread draws there too.
    GLint drawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    const bool intoWindow = switches.window && drawing == 0;
    // Contexts made now, or a picture's job waited for, would hand this
    // thread's work over or wait for the frame before all the same.
    if (!intoWindow || (running < switches.farThreads - 1 && !moreRefused)) endDeferredWait();
    const int helperCount = startHelpers(platform, intoWindow, switches.farThreads - 1);
    if (helperCount == 0) return count;
    const auto chunkAt = [&](size_t i) { return i < near.size() ? near[i].chunk : far[i - near.size()].chunk; };
    // The faces of the far layers, farthest first, until the drawing
    // threads' share is reached; the nearer ones stay here. A share past 1
    // takes every far chunk and that part past 1 of the near chunks' faces.
    long nearTotal = 0, farTotal = 0;
    for (const SortedChunk& entry : near) nearTotal += farFaces(*entry.chunk);
    for (const SortedChunk& entry : far) farTotal += farFaces(*entry.chunk);
    const double wantedShare = fixed ? std::min(2.0, switches.farShare) : share.get();
    const double wantedFaces = wantedShare <= 1.0 ? wantedShare * static_cast<double>(farTotal)
                                                  : static_cast<double>(farTotal) +
                                                        (wantedShare - 1.0) * static_cast<double>(nearTotal);
    const long wanted = static_cast<long>(wantedFaces);
    size_t split = count;
    long given = 0;
    while (split > 0 && given < wanted) given += farFaces(*chunkAt(--split));
    if (split == count) return split;
    job.state.capture();
    // The picture is cleared and laid in only where its chunks may show.
    const int* viewport = job.state.getViewport();
    if (view.ready) {
        ScreenBounds bounds(view.view.clip);
        const Vec3& o = view.origin;
        for (size_t i = split; i < count; ++i) {
            const AABB& b = chunkAt(i)->getDrawnBounds();
            bounds.add(b.minX - o.x, b.minY - o.y, b.minZ - o.z, b.maxX - o.x, b.maxY - o.y, b.maxZ - o.z);
        }
        int* r = job.rect;
        if (!bounds.pixels(viewport[0], viewport[1], viewport[2], viewport[3], r[0], r[1], r[2], r[3])) {
            return count;
        }
    } else {
        std::copy(viewport, viewport + 4, job.rect);
    }
    job.near = &near;
    job.far = &far;
    job.view = view;
    job.switches = switches;
    job.cameraPos = cameraPos;
    job.fancy = fancy;
    job.intoWindow = intoWindow;
    job.ordered = intoWindow && switches.order && flushOrdered;
    job.nearFirst = job.ordered && switches.nearFirst;
    // The part handed over cut by faces, nearest first; the last thread
    // takes what is left.
    const long part = given / helperCount;
    size_t at = split;
    for (int i = 0; i < helperCount && at < count; ++i) {
        Helper& helper = helpers[i];
        helper.from = at;
        long taken = 0;
        if (i == helperCount - 1) {
            at = count;
        } else {
            while (at < count && taken < part) taken += farFaces(*chunkAt(at++));
        }
        helper.to = at;
        ++used;
    }
    const Vec3 e = CameraMaths::eyeOfModelview(job.state.getModelview());
    if (job.nearFirst) {
        // The drawing threads' chunks go after the frame's clear: handed to
        // the GL after this thread's first part, which holds it.
        firstHandedOver.shut();
    } else if (job.intoWindow) {
        // Or handed to the GL before any of theirs, or behind a fence they
        // wait for. The fence before is done with: that job was waited for.
        deleteFence(clearedFence);
        if (!job.ordered) clearedFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        endDeferredWait();
        glFlush();
    }
    const int w = viewport[0] + viewport[2], h = viewport[1] + viewport[3];
    if (!job.intoWindow && target.needsMaking(w, h)) {
        // Making the picture's textures changes the GL's textures, which
        // every context looks at again at a later draw of its own: done
        // while this thread waits, so that look comes at a first draw.
        helpers[0].worker->post([this, w, h] {
            target.bind(w, h);
            OffscreenTarget::unbind();
        });
        helpers[0].worker->wait();
    }
    posted = true;
    if (job.ordered) {
        stillToHandOver = used;
        othersHandedOver.shut();
    }
    for (int i = 0; i < used; ++i) {
        Helper& helper = helpers[i];
        helper.draw.eye = Vec3(cameraPos.x + e.x, cameraPos.y + e.y, cameraPos.z + e.z);
        // The first drawing thread may still be putting the frame before in
        // the window: its job follows that one.
        helper.worker->postBehind([this, &helper] { job.intoWindow ? drawIntoWindow(helper) : drawElsewhere(); });
    }
    return split;
}

void FarPass::drawJob(ChunkLayerDraw& draw, size_t from, size_t to) const {
    const size_t nearCount = job.near->size();
    // Nearest first, the near chunks without fog as this thread draws them.
    draw.drawFarRange(*job.near, std::min(from, nearCount), std::min(to, nearCount), job.fancy, job.cameraPos,
                      job.view, job.switches, false);
    draw.drawFarRange(*job.far, std::max(from, nearCount) - nearCount, std::max(to, nearCount) - nearCount,
                      job.fancy, job.cameraPos, job.view, job.switches);
}

void FarPass::drawIntoWindow(Helper& helper) {
    // The fence before was waited for by the other thread's GL.
    deleteFence(helper.drawnFence);
    if (!job.ordered) glWaitSync(static_cast<GLsync>(clearedFence), 0, GL_TIMEOUT_IGNORED);
    // A picture drawn into by an earlier job is left bound to nothing.
    OffscreenTarget::unbind();
    job.state.apply();
    // As the game renderer draws the chunk layers.
    glShadeModel(GL_SMOOTH);
    helper.draw.resetCounts();
    // The other threads draw meanwhile.
    helper.draw.setSharing(true);
    helper.draw.flushGate = job.nearFirst ? &firstHandedOver : nullptr;
    drawJob(helper.draw, helper.from, helper.to);
    if (!job.ordered) helper.drawnFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The job's own work is done here: what follows is waiting for turns.
    helper.doneAt = std::chrono::steady_clock::now();
    if (job.nearFirst) firstHandedOver.waitOpen();
    // Handed to the GL before this job is reported done, so all that the
    // other thread draws next goes after it (and the fence reaches the GL).
    glFlush();
    helper.draw.flushGate = nullptr;
    if (job.ordered && --stillToHandOver == 0) othersHandedOver.open();
}

void FarPass::drawElsewhere() {
    Helper& helper = helpers[0];
    // The last frame's lay-in may still be reading the picture.
    if (compositeDone != nullptr) {
        constexpr GLuint64 SECOND = 1000000000;
        glClientWaitSync(static_cast<GLsync>(compositeDone), 0, SECOND);
    }
    job.state.apply();
    // As the game renderer draws the chunk layers.
    glShadeModel(GL_SMOOTH);
    const int* view = job.state.getViewport();
    targetMade = target.bind(view[0] + view[2], view[1] + view[3]);
    helper.draw.resetCounts();
    helper.draw.setSharing(true);
    if (!targetMade) return;
    int x0 = job.rect[0], y0 = job.rect[1], x1 = job.rect[0] + job.rect[2], y1 = job.rect[1] + job.rect[3];
    if (job.state.hasScissor()) {
        const int* box = job.state.getScissorBox();
        x0 = std::max(x0, box[0]), y0 = std::max(y0, box[1]);
        x1 = std::min(x1, box[0] + box[2]), y1 = std::min(y1, box[1] + box[3]);
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawJob(helper.draw, helper.from, helper.to);
    OffscreenTarget::unbind();
    // The picture must be whole before the other context reads it.
    glFinish();
    helper.doneAt = std::chrono::steady_clock::now();
}

void FarPass::finish(ChunkLayerDraw& main) {
    if (!posted) return;
    const auto arrivedAt = std::chrono::steady_clock::now();
    if (!firstHandedOver.isOpen()) handOver();
    for (int i = 0; i < used; ++i) helpers[i].worker->wait();
    posted = false;
    if (job.intoWindow) {
        waitForDrawn();
    } else if (!laidIn(main)) {
        return;
    }
    auto lastDone = helpers[0].doneAt;
    for (int i = 0; i < used; ++i) {
        const Helper& helper = helpers[i];
        main.addCounts(helper.draw);
        quadsElsewhere += helper.draw.quads;
        lastDone = std::max(lastDone, helper.doneAt);
    }
    if (job.switches.farShare < 0.0) share.arrived(std::chrono::duration<double>(arrivedAt - lastDone).count());
}

bool FarPass::laidIn(ChunkLayerDraw& main) {
    if (!targetMade) {
        // No picture could be had at this size: draw the rest here.
        drawJob(main, helpers[0].from, helpers[0].to);
        return false;
    }
    composite.draw(target.getColourTexture(), target.getDepthTexture(), job.rect[0], job.rect[1], job.rect[2],
                   job.rect[3]);
    // The drawing thread waited on the last fence at its job's start.
    deleteFence(compositeDone);
    compositeDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Another context waits on it: it must reach the GL.
    glFlush();
    return true;
}
