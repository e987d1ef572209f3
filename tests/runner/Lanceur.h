// The runner's command line: orvalis-scenarios [--verbose] FILE_OR_FOLDER...
// Exit status 0 when every scenario passed, 1 otherwise, 2 when a file cannot
// be read or parsed.
#pragma once

#include <chrono>

struct Options {
    // A scenario still running after this fails.
    std::chrono::milliseconds delai = std::chrono::seconds(20);
};

int Lancer(int argc, char* argv[], const Options& options);
