#include "client/renderer/GLBufferPool.h"

GLBufferPool glBufferPool;
