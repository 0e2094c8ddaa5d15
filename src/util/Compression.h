#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Whole-file compression as raw zlib streams (not gzip files), used for the
// cache of a joined world.
namespace compression::gzip {

// Deflates everything read from in into out at the zlib level; 0 or a zlib
// error code (-1 for a read or write error).
int compress(FILE* in, FILE* out, int level);

// Inflates one zlib stream read from in into out; 0 or a zlib error code
// (-3 when the stream is damaged or ends early).
int decompress(FILE* in, FILE* out);

// The same over named files; true on success, otherwise the error is printed
// through zerr and the result is false.
bool compress(const std::string& src, const std::string& dst, int level);
bool decompress(const std::string& src, const std::string& dst);

// The same in memory. compressBytes replaces out with the zlib stream of the
// input. decompressBytes inflates one whole stream into out and fails (out
// emptied) when the stream is damaged, ends early or would inflate to more
// than maxOut bytes, so a hostile file cannot fill the disk or the memory.
bool compressBytes(const unsigned char* in, size_t size, int level,
                   std::vector<unsigned char>& out);
bool decompressBytes(const unsigned char* in, size_t size, size_t maxOut,
                     std::vector<unsigned char>& out);

}  // namespace compression::gzip

// Prints the message of a zlib error code on standard error.
void zerr(int code);
