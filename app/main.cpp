/*
 * Parses the command line, returns 2 on a bad one or 0 after printing help, and otherwise
 * registers the game's commands before the host is built and run.
 */
#include <iostream>

#include "CommandLine.h"
#include "GameCommands.h"
#include "GameSetup.h"
#include "Host.h"

int main(int argc, char** argv) {
    app::Options options;
    std::string error;
    if (!app::ParseCommandLine({argv + 1, argv + argc}, options, error)) {
        std::cerr << "tarnvale: " << error << "\n" << app::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << app::Usage();
        return 0;
    }
    app::RegisterGameCommands();
    app::Host host(options);
    return host.Run(app::MakeGameSetup());
}
