#include "client/renderer/Tesselator.h"

Tesselator Tesselator::instance;
