/*
 * Takes ownership of the three raw pointers, so callers must not delete them.
 */
#include "client/input/CustomInputHolder.h"

CustomInputHolder::CustomInputHolder(IMoveInput* move, ITurnInput* turn, IBuildInput* build)
    : moveInput(move), turnInput(turn), buildInput(build) {}
