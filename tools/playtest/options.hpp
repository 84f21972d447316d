// What the command line asks for.
#pragma once

#include <string>
#include <vector>

namespace quendral {

struct PlaytestOptions {
    std::string program;
    std::string dataFolder;
    std::string worldFolder;
    std::string shotsFolder;
    unsigned long seed = 1;
    bool tapsOnly = false;
    bool timing = false;
    std::string script;
    std::vector<std::string> arguments;
};

}  // namespace quendral
