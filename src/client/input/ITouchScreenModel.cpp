/*
 * By default a touch keeps its own pointer id, wherever it lands.
 */
#include "client/input/ITouchScreenModel.h"

#include "client/input/MouseAction.h"

int ITouchScreenModel::getPointerId(const MouseAction& action) { return action.pointerId; }
