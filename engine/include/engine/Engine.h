/*
 * Each accessor asks Application::Current() afresh and dereferences the result unchecked, so call
 * them only while an application exists, not from static initialisers.
 */
#pragma once

// Shortcuts to the running application's services, for game code.

#include "engine/Application.h"

namespace engine {

inline Application& App() {
    return *Application::Current();
}
inline Preferences& Prefs() {
    return Application::Current()->prefs();
}
// Settings and assets come back const, so game code reads them here but cannot change them through
// these two shortcuts.
inline const Settings& GameSettings() {
    return Application::Current()->settings();
}
inline const AssetCatalog& Assets() {
    return Application::Current()->assets();
}
inline TweenManager& Tweens() {
    return Application::Current()->tweens();
}
inline Localization& Texts() {
    return Application::Current()->localization();
}
inline AudioPlayer& Sound() {
    return Application::Current()->audio();
}
inline const std::filesystem::path& PersistentDataPath() {
    return Application::Current()->storage().persistentDataPath();
}

}  // namespace engine
