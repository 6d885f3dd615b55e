/*
 * Keeps a bounded list of recent calls in memory and, given a file name, appends each one to a
 * file as well. Trimming and Clear touch only the memory, so the file may hold more than entries()
 * shows.
 */
#include "platform/CallJournal.h"

#include <algorithm>
#include <fstream>

#include "engine/Application.h"
#include "engine/Log.h"

namespace platform {

// The capacity is at least 1 because Record reads back() after trimming; with 0 the new entry
// would already be gone.
CallJournal::CallJournal(std::string fileName, size_t capacity)
    : fileName_(std::move(fileName)), capacity_(std::max<size_t>(capacity, 1)) {}

void CallJournal::Record(std::string name, nlohmann::json details) {
    entries_.push_back({std::move(name), std::move(details)});
    if (entries_.size() > capacity_) entries_.pop_front();
    if (!fileName_.empty()) Append(entries_.back());
}

void CallJournal::Append(const Entry& entry) const {
    engine::Application* app = engine::Application::Current();
    if (!app) return;
    auto path = app->storage().persistentDataPath() / fileName_;
    std::ofstream out(path, std::ios::app | std::ios::binary);
    nlohmann::json line{{"name", entry.name}, {"details", entry.details}};
    // The replace handler puts U+FFFD for invalid UTF-8, where the default would throw in the
    // middle of the recorded call.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) engine::log::Warning("cannot append to " + path.string());
}

std::vector<CallJournal::Entry> CallJournal::Named(std::string_view name) const {
    std::vector<Entry> found;
    std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(found),
                 [&](const Entry& e) { return e.name == name; });
    return found;
}

size_t CallJournal::Count(std::string_view name) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.name == name; });
}

}  // namespace platform
