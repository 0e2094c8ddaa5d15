#pragma once

#include <cstddef>
#include <deque>
#include <set>

// The shared pool of GL buffer names. It keeps a reserve of generated names
// so that a mesh never waits on the GL for one, hands them out first in,
// first out, and takes names back when meshes die. A name taken back gives
// up its storage at once: a dropped mesh (the clouds' last one, a section
// that became empty) would otherwise stay in memory until its name came
// round again. Spare names above a high-water mark are deleted.
class GLBufferPool {
public:
    // How names are made, emptied of their storage and destroyed; the GL by
    // default. generate gives 0 when the GL could not make a name; empty
    // may be left out.
    struct NameSource {
        unsigned (*generate)() = nullptr;
        void (*destroy)(unsigned name) = nullptr;
        void (*empty)(unsigned name) = nullptr;
    };
    static NameSource glNames();

    static constexpr unsigned DEFAULT_HIGH_WATER_MARK = 256;

    explicit GLBufferPool(unsigned minimumFree, unsigned highWaterMark = DEFAULT_HIGH_WATER_MARK,
                          NameSource source = glNames());
    GLBufferPool(const GLBufferPool&) = delete;
    GLBufferPool& operator=(const GLBufferPool&) = delete;
    ~GLBufferPool();

    // A buffer name, or 0 when none can be generated.
    unsigned get();
    // Takes back a name handed out by get, its storage given up; any other
    // name is ignored.
    void release(unsigned name);
    // Deletes every free name; false when there was none.
    bool trim();
    // Deletes the oldest free names until at most keep are left; false when
    // the pool held no free name.
    bool trimTo(std::size_t keep);

    std::size_t freeCount() const { return freeNames.size(); }
    std::size_t handedOutCount() const { return handedOut.size(); }
    unsigned getHighWaterMark() const { return highWaterMark; }

private:
    std::set<unsigned> handedOut;
    std::deque<unsigned> freeNames;
    unsigned minimumFree;
    unsigned highWaterMark;
    NameSource source;
};

extern GLBufferPool glBufferPool;
