#pragma once

#include <string>
#include <vector>

class SampleBlock;

// Writes all blocks into one data file and the C++ source of the sample
// table that embeds that file and points into it.
class SampleTableWriter {
public:
    static bool write(const std::string& dataPath, const std::string& sourcePath,
                      const std::vector<SampleBlock>& blocks, std::string& error);
};
