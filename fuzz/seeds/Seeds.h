#pragma once

class SeedFolder;

// The seed kinds, each written with the project's own writers.
namespace seeds {
// level.dat (both forms), player.dat, chunks.dat, chunk records, the level
// cache, entities.dat, player files and the compounds and tag trees in them,
// the synchronised data of every mob kind.
void writeWorld(SeedFolder& out);
// options.txt and external_servers.txt.
void writeSettings(SeedFolder& out);
// The language file, pictures and an atlas's metadata.
void writeAssets(SeedFolder& out);
// WAV files for the sound loader, some of them the game's own samples.
void writeSounds(SeedFolder& out);
// Online replies and packet fields.
void writeMessages(SeedFolder& out);
// Every packet kind's golden message and runs of session messages.
void writePackets(SeedFolder& out);
// Login names, chat lines and the host's admission in whole sequences.
void writeAdmission(SeedFolder& out);
} // namespace seeds
