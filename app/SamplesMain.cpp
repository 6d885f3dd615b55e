// tarnvale-backend-samples: the backend client's demonstration scenes, run
// with the game's options plus `--scene NAME` (the first scene).
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "CommandLine.h"
#include "Host.h"
#include "backend_client/samples/SampleScenes.h"
#include "backend_client/session/ZTRInitialization.h"
#include "engine/Scene.h"
#include "engine/Storage.h"
#include "engine/World.h"

namespace {

constexpr const char* kProgram = "tarnvale-backend-samples";

// Takes `--scene NAME` out of `args`; false when NAME is missing.
bool TakeScene(std::vector<std::string>& args, std::string& scene) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--scene") continue;
        if (i + 1 >= args.size()) return false;
        scene = args[i + 1];
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        return true;
    }
    return true;
}

std::string Summary() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return "summary scene=" + (scene ? scene->name() : std::string("none"));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string scene = ZTR::Samples::kMainScene;
    if (!TakeScene(args, scene)) {
        std::cerr << kProgram << ": --scene needs a scene name\n";
        return 2;
    }
    app::Options options;
    std::string error;
    if (!app::ParseCommandLine(args, options, error)) {
        std::cerr << kProgram << ": " << error << "\n"
                  << app::Usage() << "  --scene NAME       the first demo scene\n";
        return 2;
    }
    if (options.help) {
        std::cout << app::Usage() << "  --scene NAME       the first demo scene\n";
        return 0;
    }
    // The demos delete preferences: they keep to a folder of their own and
    // never touch one holding the game's save.
    if (options.dataDir.empty()) options.dataDir = engine::Storage::DefaultPersistentPath(kProgram);
    std::error_code ignored;
    if (std::filesystem::exists(options.dataDir / "data.dat", ignored)) {
        std::cerr << kProgram << ": " << options.dataDir.string()
                  << " holds the game's data; give the samples a folder of their own\n";
        return 2;
    }
    app::GameSetup setup;
    setup.firstScene = scene;
    setup.registerScenes = [](engine::Application& app) {
        ZTR::Samples::RegisterSampleScenes(app.world());
        ZTR::ZTRInitialization::Register(app);
    };
    setup.summary = Summary;
    app::Host host(options);
    return host.Run(setup);
}
