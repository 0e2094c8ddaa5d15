/*
 * Writes seeds for the readers of online replies and of packet fields. The replies are built as
 * JSON values and turned into text by one helper; the fields go through PacketUtil into a single
 * BitStream, so that seed is one run of bytes.
 */
#include <json/json.h>

#include <string>
#include <vector>

#include "StreamBytes.h"
#include "network/PacketUtil.h"
#include "seeds/SeedFolder.h"
#include "seeds/Seeds.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/tile/Tile.h"

namespace {
// An empty indentation makes the writer leave out line breaks and padding, which keeps the seeds
// short.
std::string json(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}
} // namespace

void seeds::writeMessages(SeedFolder& out) {
    // The replies of the online services, each with the members its reader takes.
    Json::Value error;
    error["error"] = 403;
    error["reason"] = "Forbidden";
    out.put("qvr_reply", "error", json(error));
    Json::Value session;
    session["accessToken"] = "a1b2c3";
    session["clientToken"] = "d4e5f6";
    session["selectedProfile"] = "42";
    session["name"] = "Wanderer";
    out.put("qvr_reply", "session", json(session));
    Json::Value status;
    status["buyServerEnabled"] = true;
    status["createServerEnabled"] = false;
    status["serviceEnabled"] = true;
    out.put("qvr_reply", "status", json(status));
    Json::Value join;
    join["ip"] = "127.0.0.1";
    join["port"] = 19132;
    join["yek"] = "0123456789abcdef";
    out.put("qvr_reply", "join", json(join));

    BitStream stream;
    // Covers a plain stack, one with a data value, a worn item and a default-made one.
    for (const ItemInstance& stack : {ItemInstance(Item::apple, 5), ItemInstance(Tile::cloth, 64, 14),
                                      ItemInstance(Item::bow, 1, 120), ItemInstance()}) {
        PacketUtil::writeItemInstance(stack, &stream);
    }
    // The rotations follow the stacks in the same stream, so a reader has to take the four stacks
    // first. A negative angle and one just short of a full turn test the range of the conversion.
    for (float degrees : {0.0f, 90.0f, -45.0f, 359.0f}) {
        stream.writeInt8(PacketUtil::Rot_degreesToChar(degrees));
    }
    out.put("packet_fields", "stacks", bytesOf(stream));
}
