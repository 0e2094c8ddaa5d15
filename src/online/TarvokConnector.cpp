/*
 * Stores the owner pointer on construction; destruction is left to the members.
 */
#include "online/TarvokConnector.h"

TarvokConnector::TarvokConnector(Cubeshire* owner) : cubeshire(owner) {}

TarvokConnector::~TarvokConnector() = default;
