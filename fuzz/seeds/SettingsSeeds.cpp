/*
 * Writes seeds for the options and server list readers, using the game's own classes to produce
 * the files in a fresh scratch folder.
 */
#include <string>

#include "client/ExternalServerFile.h"
#include "client/Options.h"
#include "seeds/SeedFolder.h"
#include "seeds/Seeds.h"
#include "support/FuzzWorldFolder.h"

void seeds::writeSettings(SeedFolder& out) {
    const std::string folder = FuzzWorldFolder::fresh("settings");
    Options options;
    options.init(nullptr, folder);
    options.save();
    out.copy("options_file", "defaults", folder + "/options.txt");
    options.set(&Options::Option::NAME, std::string("Wanderer"));
    options.set(&Options::Option::SENSITIVITY, 0.8f);
    options.set(&Options::Option::RENDER_DISTANCE, 1);
    // Saves over the same options.txt, which is why the defaults had to be copied out before this.
    options.save();
    out.copy("options_file", "changed", folder + "/options.txt");

    ExternalServerFile servers(folder);
    servers.addServer("Home", "127.0.0.1", 19132);
    servers.addServer("Friends", "192.0.2.7", 25565);
    // No save call comes first: the copy relies on addServer having written the file.
    out.copy("external_servers", "two", folder + "/external_servers.txt");
}
