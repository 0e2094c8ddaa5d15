#pragma once

// Whether a GL draws the work of all its contexts in one queue, in the order
// the contexts handed it over (each flush puts what a context queued at the
// queue's end): then a context's work flushed before another's is drawn
// before it, with no fence between them. Mesa's software rasteriser keeps
// one such queue for its whole screen since release 22 at the latest and
// draws its scenes one at a time; other GLs promise no order between
// contexts.
class GLDrawOrder {
public:
    // From the GL's renderer and version strings (either may be null).
    static bool keepsFlushOrder(const char* renderer, const char* version);
};
