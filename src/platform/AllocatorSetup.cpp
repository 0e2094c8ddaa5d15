#include "platform/AllocatorSetup.h"

// Any C library header says which library it is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool AllocatorSetup::apply() {
#if defined(__GLIBC__)
    return mallopt(M_ARENA_MAX, SHARED_HEAPS) == 1;
#else
    return false;
#endif
}
