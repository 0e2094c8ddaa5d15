#include "client/renderer/FarPass.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "client/renderer/CameraMaths.h"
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

} // namespace

bool FarPass::startWorker(AppPlatform* platform, bool intoWindow) {
    // The picture's lay-in needs its program, made here.
    if (worker != nullptr) return intoWindow || composite.ready();
    if (refused || platform == nullptr) return false;
    // Fences and a context sharing the window come with GL 3.2; framebuffer
    // objects and GLSL 1.30 for the picture with GL 3.0.
    refused = true;
    if (intoWindow ? epoxy_gl_version() < 32 : epoxy_gl_version() < 30 || !composite.ready()) return false;
    auto made = std::make_unique<GLWorker>();
    if (!made->start(platform->createSharedGLContext())) return false;
    worker = std::move(made);
    refused = false;
    return true;
}

void FarPass::stop() {
    if (worker == nullptr) return;
    // Each object goes in the context that made it. The picture and its
    // framebuffer (a framebuffer is its context's alone) are the drawing
    // thread's.
    worker->post([this] {
        target.destroy();
        if (drawnFence != nullptr) glDeleteSync(static_cast<GLsync>(drawnFence));
        drawnFence = nullptr;
    });
    worker->wait();
    worker.reset();
    posted = false;
    if (clearedFence != nullptr) glDeleteSync(static_cast<GLsync>(clearedFence));
    clearedFence = nullptr;
    // The program and the fence were made here, by the thread that stops the
    // pass. A software GL breaks on a program made here but deleted in the
    // other context once that context is gone: the next draw here in a
    // fixed-function state it had not met before crashed inside the GL.
    if (compositeDone != nullptr) glDeleteSync(static_cast<GLsync>(compositeDone));
    compositeDone = nullptr;
    composite.destroy();
}

void FarPass::settle() {
    if (!posted) return;
    worker->wait();
    posted = false;
    if (job.intoWindow) waitForDrawn();
}

void FarPass::waitForDrawn() {
    if (drawnFence != nullptr) glWaitSync(static_cast<GLsync>(drawnFence), 0, GL_TIMEOUT_IGNORED);
}

size_t FarPass::begin(const ChunkMap& near, const ChunkMap& far, bool sameChunks, const SliceView& view,
                      const CullingSwitches& switches, const Vec3& cameraPos, bool fancy, AppPlatform* platform) {
    settle();
    const size_t count = near.size() + far.size();
    if (!switches.far || far.empty()) return count;
    const bool fixed = switches.farShare >= 0.0;
    if (!fixed && !share.handOver(sameChunks)) return count;
    // Straight into the window only where this thread draws there too.
    GLint drawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    const bool intoWindow = switches.window && drawing == 0;
    if (!startWorker(platform, intoWindow)) return count;
    const auto chunkAt = [&](size_t i) { return i < near.size() ? near[i].chunk : far[i - near.size()].chunk; };
    // The faces of the far layers, farthest first, until the drawing
    // thread's share is reached; the nearer ones stay here. A share past 1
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
    job.split = split;
    job.intoWindow = intoWindow;
    const Vec3 e = CameraMaths::eyeOfModelview(job.state.getModelview());
    elsewhere.eye = Vec3(cameraPos.x + e.x, cameraPos.y + e.y, cameraPos.z + e.z);
    if (job.intoWindow) {
        // The drawing thread's chunks go after the frame's clear. The fence
        // before is done with: that job was waited for.
        if (clearedFence != nullptr) glDeleteSync(static_cast<GLsync>(clearedFence));
        clearedFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        // Another context waits on it: it must reach the GL.
        glFlush();
    }
    posted = true;
    worker->post([this] { job.intoWindow ? drawIntoWindow() : drawElsewhere(); });
    return split;
}

void FarPass::drawJob(ChunkLayerDraw& draw) const {
    const size_t nearCount = job.near->size();
    // Nearest first, the near chunks without fog as this thread draws them.
    draw.drawFarRange(*job.near, std::min(job.split, nearCount), nearCount, job.fancy, job.cameraPos, job.view,
                      job.switches, false);
    draw.drawFarRange(*job.far, std::max(job.split, nearCount) - nearCount, job.far->size(), job.fancy,
                      job.cameraPos, job.view, job.switches);
}

void FarPass::drawIntoWindow() {
    // The fence before was waited for by the other thread's GL.
    if (drawnFence != nullptr) glDeleteSync(static_cast<GLsync>(drawnFence));
    drawnFence = nullptr;
    glWaitSync(static_cast<GLsync>(clearedFence), 0, GL_TIMEOUT_IGNORED);
    // A picture drawn into by an earlier job is left bound to nothing.
    OffscreenTarget::unbind();
    job.state.apply();
    // As the game renderer draws the chunk layers.
    glShadeModel(GL_SMOOTH);
    elsewhere.resetCounts();
    drawJob(elsewhere);
    drawnFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The other thread's GL waits on it: it must reach the GL.
    glFlush();
    doneAt = std::chrono::steady_clock::now();
}

void FarPass::drawElsewhere() {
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
    elsewhere.resetCounts();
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
    drawJob(elsewhere);
    OffscreenTarget::unbind();
    // The picture must be whole before the other context reads it.
    glFinish();
    doneAt = std::chrono::steady_clock::now();
}

void FarPass::finish(ChunkLayerDraw& main) {
    if (!posted) return;
    const auto arrivedAt = std::chrono::steady_clock::now();
    worker->wait();
    posted = false;
    if (job.intoWindow) {
        waitForDrawn();
    } else if (!laidIn(main)) {
        return;
    }
    main.addCounts(elsewhere);
    quadsElsewhere += elsewhere.quads;
    if (job.switches.farShare < 0.0) share.arrived(std::chrono::duration<double>(arrivedAt - doneAt).count());
}

bool FarPass::laidIn(ChunkLayerDraw& main) {
    if (!targetMade) {
        // No picture could be had at this size: draw the rest here.
        drawJob(main);
        return false;
    }
    composite.draw(target.getColourTexture(), target.getDepthTexture(), job.rect[0], job.rect[1], job.rect[2],
                   job.rect[3]);
    // The drawing thread waited on the last fence at its job's start.
    if (compositeDone != nullptr) glDeleteSync(static_cast<GLsync>(compositeDone));
    compositeDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Another context waits on it: it must reach the GL.
    glFlush();
    return true;
}
