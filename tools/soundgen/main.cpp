// Synthesises every built-in sample block:
//   soundgen <data file> <table source file>
#include "SampleBlock.h"
#include "SampleTableWriter.h"
#include "SoundVariant.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen <data file> <table source file>\n");
        return 1;
    }
    std::vector<SampleBlock> blocks;
    blocks.reserve(SOUND_VARIANT_COUNT);
    // Block i belongs to SOUND_VARIANTS[i], since the blocks are appended in table order. The
    // writer runs only after the last one exists.
    for (int i = 0; i < SOUND_VARIANT_COUNT; ++i) blocks.push_back(SampleBlock::synthesise(SOUND_VARIANTS[i]));
    std::string error;
    // On failure the writer's reason goes to stderr and the exit code is 1.
    if (!SampleTableWriter::write(argv[1], argv[2], blocks, error)) {
        std::fprintf(stderr, "soundgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
