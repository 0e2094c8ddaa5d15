/*
 * Moves data through zlib in chunks of kChunk bytes, between open files, named files or memory
 * buffers. The named-file versions open both files and hand them to the stream versions through
 * runOnFiles, which turns the zlib code into a bool and reports a failure through zerr. The
 * in-memory versions print nothing and empty their output on failure. Once a z_stream is
 * initialised, each return path calls the matching End function first, which frees zlib's internal
 * state.
 */
#include "util/Compression.h"

#include <zlib.h>

#include <vector>

namespace compression::gzip {

namespace {
constexpr size_t kChunk = 16384;

// Writes what the last round produced; false on a short write or error.
bool writeProduced(FILE* out, const unsigned char* buffer, const z_stream& stream) {
    // avail_out is the room zlib left unused: with 16000 left of 16384, 384 bytes were produced.
    const size_t produced = kChunk - stream.avail_out;
    return std::fwrite(buffer, 1, produced, out) == produced && !std::ferror(out);
}
}  // namespace

int compress(FILE* in, FILE* out, int level) {
    z_stream stream{};
    int ret = deflateInit(&stream, level);
    if (ret != Z_OK) return ret;
    std::vector<unsigned char> input(kChunk), output(kChunk);
    int flush = Z_NO_FLUSH;
    do {
        stream.avail_in = static_cast<uInt>(std::fread(input.data(), 1, kChunk, in));
        if (std::ferror(in)) {
            deflateEnd(&stream);
            return Z_ERRNO;
        }
        // Z_FINISH makes deflate write the end of the stream. A file of exactly kChunk bytes may
        // not show its end on the first read; the next round then reads 0 bytes and finishes. An
        // empty file likewise still yields a complete stream.
        flush = std::feof(in) ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = input.data();
        do {
            // A completely filled buffer may mean more output is pending, so the loop repeats
            // until some room is left. By then deflate has taken all of the input, and next_in can
            // be reset for the next read.
            stream.avail_out = kChunk;
            stream.next_out = output.data();
            deflate(&stream, flush);  // cannot fail with valid buffers
            if (!writeProduced(out, output.data(), stream)) {
                deflateEnd(&stream);
                return Z_ERRNO;
            }
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    return Z_OK;
}

int decompress(FILE* in, FILE* out) {
    z_stream stream{};
    int ret = inflateInit(&stream);
    if (ret != Z_OK) return ret;
    std::vector<unsigned char> input(kChunk), output(kChunk);
    do {
        stream.avail_in = static_cast<uInt>(std::fread(input.data(), 1, kChunk, in));
        if (std::ferror(in)) {
            inflateEnd(&stream);
            return Z_ERRNO;
        }
        if (stream.avail_in == 0) {
            // The input ended before the stream did.
            inflateEnd(&stream);
            return Z_DATA_ERROR;
        }
        stream.next_in = input.data();
        do {
            stream.avail_out = kChunk;
            stream.next_out = output.data();
            ret = inflate(&stream, Z_NO_FLUSH);
            // Z_NEED_DICT is a positive code, and no preset dictionary is supplied here, so it is
            // reported as damaged data.
            if (ret == Z_NEED_DICT) ret = Z_DATA_ERROR;
            // Z_BUF_ERROR is deliberately not in this list: when the previous call filled the
            // buffer exactly, the repeat may have nothing to do. That is not fatal, and the outer
            // loop goes on to read more input.
            if (ret == Z_DATA_ERROR || ret == Z_MEM_ERROR || ret == Z_STREAM_ERROR) {
                inflateEnd(&stream);
                return ret;
            }
            if (!writeProduced(out, output.data(), stream)) {
                inflateEnd(&stream);
                return Z_ERRNO;
            }
        } while (stream.avail_out == 0 && ret != Z_STREAM_END);
    } while (ret != Z_STREAM_END);
    // Reached only at the stream's own end marker; bytes after it in the input are ignored.
    inflateEnd(&stream);
    return Z_OK;
}

namespace {
// Opening dst truncates it before run starts, so a failed run can leave a partial file there. Both
// files are closed here, not by run.
bool runOnFiles(const std::string& src, const std::string& dst,
                int (*run)(FILE*, FILE*, int), int level) {
    FILE* in = std::fopen(src.c_str(), "rb");
    if (in == nullptr) return false;
    FILE* out = std::fopen(dst.c_str(), "wb");
    if (out == nullptr) {
        std::fclose(in);
        return false;
    }
    int ret = run(in, out, level);
    std::fclose(in);
    // Data still buffered may fail to reach the disk; that is a failure too.
    if (std::fclose(out) != 0 && ret == Z_OK) ret = Z_ERRNO;
    if (ret != Z_OK) {
        zerr(ret);
        return false;
    }
    return true;
}

// Gives decompress the three-argument signature that runOnFiles expects.
int decompressIgnoringLevel(FILE* in, FILE* out, int) {
    return decompress(in, out);
}

int compressAtLevel(FILE* in, FILE* out, int level) {
    return compress(in, out, level);
}
}  // namespace

bool compress(const std::string& src, const std::string& dst, int level) {
    return runOnFiles(src, dst, compressAtLevel, level);
}

bool decompress(const std::string& src, const std::string& dst) {
    return runOnFiles(src, dst, decompressIgnoringLevel, 0);
}

}  // namespace compression::gzip

void zerr(int code) {
    std::fputs("zpipe: ", stderr);
    switch (code) {
        case Z_VERSION_ERROR: std::fputs("zlib version mismatch!\n", stderr); break;
        case Z_MEM_ERROR: std::fputs("out of memory\n", stderr); break;
        case Z_DATA_ERROR: std::fputs("invalid or incomplete deflate data\n", stderr); break;
        case Z_STREAM_ERROR: std::fputs("invalid compression level\n", stderr); break;
        case Z_ERRNO:
            if (std::ferror(stdin)) std::fputs("error reading stdin\n", stderr);
            if (std::ferror(stdout)) std::fputs("error writing stdout\n", stderr);
            break;
        default: break;
    }
}

namespace compression::gzip {

bool compressBytes(const unsigned char* in, size_t size, int level,
                   std::vector<unsigned char>& out) {
    // compressBound is the worst-case size, so the output cannot run out of room. compress2 then
    // overwrites bound with the real length, to which out is cut below.
    uLongf bound = compressBound(static_cast<uLong>(size));
    out.resize(bound);
    const int ret = compress2(out.data(), &bound, in, static_cast<uLong>(size), level);
    if (ret != Z_OK) {
        out.clear();
        return false;
    }
    out.resize(bound);
    return true;
}

bool decompressBytes(const unsigned char* in, size_t size, size_t maxOut,
                     std::vector<unsigned char>& out) {
    out.clear();
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return false;
    stream.next_in = const_cast<unsigned char*>(in);
    stream.avail_in = static_cast<uInt>(size);
    std::vector<unsigned char> buffer(kChunk);
    int ret = Z_OK;
    while (ret != Z_STREAM_END) {
        stream.next_out = buffer.data();
        stream.avail_out = kChunk;
        ret = inflate(&stream, Z_NO_FLUSH);
        // Also catches Z_NEED_DICT and Z_BUF_ERROR; anything but Z_STREAM_END after the loop
        // counts as failure.
        if (ret != Z_OK && ret != Z_STREAM_END) break;
        const size_t produced = kChunk - stream.avail_out;
        // Tested before the append, so out never grows past maxOut. With maxOut 20000, a first
        // full chunk of 16384 is kept and a second one, making 32768, fails; a result of exactly
        // maxOut bytes passes.
        if (out.size() + produced > maxOut) {
            ret = Z_BUF_ERROR;
            break;
        }
        out.insert(out.end(), buffer.data(), buffer.data() + produced);
        // Nothing left to read and nothing produced: the stream ended early.
        if (ret == Z_OK && produced == 0 && stream.avail_in == 0) {
            ret = Z_DATA_ERROR;
            break;
        }
    }
    inflateEnd(&stream);
    if (ret != Z_STREAM_END) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace compression::gzip
