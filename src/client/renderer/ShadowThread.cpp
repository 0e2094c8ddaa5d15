#include "client/renderer/ShadowThread.h"

#include <epoxy/gl.h>

#include "client/renderer/GLDrawOrder.h"
#include "client/renderer/GateTurn.h"
#include "platform/AppPlatform.h"

bool ShadowThread::ready(AppPlatform* platform) {
    if (worker != nullptr) return true;
    if (refused || platform == nullptr) return false;
    // Two-sided stencil draws all volumes at once; the order of hand-over
    // alone puts the shadows between the entities and what follows them.
    refused = epoxy_gl_version() < 20 ||
              !GLDrawOrder::keepsFlushOrder(reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                                            reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    if (refused) return false;
    auto made = std::make_unique<GLWorker>();
    if (!made->start(platform->createSharedGLContext())) {
        refused = true;
        return false;
    }
    worker = std::move(made);
    return true;
}

void ShadowThread::post(Job draw) {
    entitiesHandedOver.shut();
    out = true;
    ++posted;
    worker->post([this, draw = std::move(draw)] {
        // This thread's draws take turns with the others' where they must.
        GateTurn::setBeside(true);
        draw();
        entitiesHandedOver.waitOpen();
        glFlush();
    });
}

void ShadowThread::handOver() {
    if (!out) return;
    entitiesHandedOver.open();
    worker->wait();
    out = false;
}
