#pragma once

#include <optional>

#include "backend_client/session/ZTRSettings.h"

namespace engine {
class Application;
}

namespace ZTR {

// Starts the library by itself: reads its settings and creates the core just
// before the first scene loads, then reports the outside SDKs and, when the
// settings ask for it, fetches the configuration and logs in.
class ZTRInitialization {
public:
    // Hooks the start-up onto the application's two first-scene stages.
    static void Register(engine::Application& app);

    // The settings asset, read on first use.
    static const std::optional<ZTRSettings>& ZtrSettings();
    static void LoadSettings();
    static void OnRuntimeInitialized();
    static void GetZTRConfig();
    static bool IsInitialized() { return _initialized; }
    // Forgets the settings and the start-up (a new application).
    static void Reset();

private:
    static inline bool _initialized = false;
    static inline bool autoInit = false;
    static inline std::optional<std::optional<ZTRSettings>> _ztrSettings;
};

// The outside SDKs' reports, made after the first scene has loaded. None of
// them throws.
class ZTRAdmobInfo {
public:
    static void SetAdmobInfo();
    static const char* GetPluginVersion() { return "0.0.0.2"; }
};

class ZTRMaxInfo {
public:
    static void SetMaxInfo();
    static const char* GetPluginVersion() { return "0.0.0.2"; }
};

class ZTRFacebookInfo {
public:
    static void SetFacebookInfo();
};

}  // namespace ZTR
