/*
 * Defines the single device behind the static Mouse functions.
 */
#include "client/input/Mouse.h"

MouseDevice Mouse::_instance;
