#include "network/RakNetInstance.h"

#include "world/entity/SynchedEntityData.h"

bool RakNetInstance::host(const std::string&, int, int) {
    hosting = true;
    return true;
}

bool RakNetInstance::connect(const char*, int) {
    return false;
}

void RakNetInstance::disconnect() {
    hosting = false;
}

void RakNetInstance::pingForHosts(int) {
    pinging = true;
}

void RakNetInstance::stopPingForHosts() {
    pinging = false;
}

void RakNetInstance::sendEntityData(int, SynchedEntityData& data) {
    // The values count as sent, so they are not offered again next tick.
    data.packDirty();
}
