#pragma once

#include <string>
#include <vector>

// Runs a program found on PATH with the given arguments (no shell) and
// waits for it; its output is discarded.
class TestCommand {
public:
    // The exit code, or -1 when the program could not be run.
    static int run(const std::vector<std::string>& argv);
};
