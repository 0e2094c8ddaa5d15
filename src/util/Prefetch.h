#pragma once

// A hint that the memory at p is read or written soon. The compiler drops
// its prefetch builtin where it sits behind a branch whose only work is the
// prefetch, so on x86 the instruction is written out.
inline void prefetchLine(const void* p) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(p)));
#else
    __builtin_prefetch(p);
#endif
}
