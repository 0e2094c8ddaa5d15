/*
 * Webs clear alwaysDestroyable in their constructor instead of through make()'s flags.
 */
#include "world/material/WebMaterial.h"

WebMaterial::WebMaterial() { alwaysDestroyable = false; }
