/*
 * Deletes unsent packets here, where Packet is complete, so virtual destructors run.
 */
#include "network/IRakNetInstance.h"

#include "network/Packet.h"

void IRakNetInstance::send(Packet* packet) { delete packet; }

void IRakNetInstance::send(const RakNet::RakNetGUID&, Packet* packet) { delete packet; }
