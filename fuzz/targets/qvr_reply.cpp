// A reply body from the online services, as each reader of replies takes it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "online/QVRParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const QVRParser parser;
    std::string reason;
    int error = 0;
    parser.parseErrorMessage(body, reason, error);
    parser.parseQVRAccountValidSessionReturnValue(body);
    bool buy = false, create = false, service = false;
    parser.parseStatus(body, buy, create, service);
    std::string ip, key;
    unsigned short port = 0;
    parser.parseJoinWorld(body, ip, port, key);
    return 0;
}
