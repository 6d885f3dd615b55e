#pragma once

// Who may use the testers' tools (the cheat bar, the frame-rate readouts, the
// table checks, the fast finish of orders): only a build that includes them
// (the CMake option TARNVALE_DEVELOPER_TOOLS, off in release builds) on an
// installation the backend has placed in its tester environment
// (APIController::isTester). A preference alone never opens them.
class DeveloperTools {
public:
#ifdef TARNVALE_DEVELOPER_TOOLS
    static constexpr bool kBuilt = true;
#else
    static constexpr bool kBuilt = false;
#endif

    // The preference a tester switches in the settings panel to show the
    // fast-finish buttons of order cards ("true" or "false").
    static constexpr const char* kCheatActiveKey = "IsCheatActive";

    // The build includes the tools and the installation is a tester's.
    static bool IsAvailable();
    // The tools are available and the tester has switched the fast finish on.
    static bool IsCheatActive();
};
