#pragma once

#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a stand-in was asked, in order, for tests and the developer tools: the
// latest entries in memory and, when the journal has a file name, every entry
// appended as one JSON line ({"name":..., "details":{...}}) to that file in
// the running application's data folder. Main thread only.
class CallJournal {
public:
    struct Entry {
        std::string name;
        nlohmann::json details;
    };

    explicit CallJournal(std::string fileName = "", size_t capacity = 2000);

    void Record(std::string name, nlohmann::json details = nlohmann::json::object());

    const std::deque<Entry>& entries() const { return entries_; }
    std::vector<Entry> Named(std::string_view name) const;
    size_t Count(std::string_view name) const;
    void Clear() { entries_.clear(); }

private:
    void Append(const Entry& entry) const;

    std::string fileName_;
    size_t capacity_;
    std::deque<Entry> entries_;
};

}  // namespace platform
