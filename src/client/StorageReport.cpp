#include "client/StorageReport.h"

#include "world/level/storage/LevelStorage.h"
#include "world/level/storage/StorageNotices.h"

std::vector<std::string> StorageReport::tick(LevelStorage* storage) {
    if (storage == nullptr) return {};
    std::vector<std::string> lines = storage->takeNotices();
    const int error = storage->getSaveError();
    if (error == 0) {
        ticksSinceTold = -1;
        return lines;
    }
    if (ticksSinceTold < 0 || ++ticksSinceTold >= REPEAT_TICKS) {
        lines.push_back(StorageNotices::saveFailed(error));
        ticksSinceTold = 0;
    }
    return lines;
}

std::string StorageReport::pauseLine(const LevelStorage* storage) {
    const int error = storage != nullptr ? storage->getSaveError() : 0;
    return error == 0 ? "" : StorageNotices::saveFailed(error);
}
