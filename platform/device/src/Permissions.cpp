/*
 * Keeps granted names and ask counts in one process-wide state; an ask is counted first and then
 * granted or not by the scripted answer.
 */
#include "platform/Permissions.h"

#include <map>
#include <set>

namespace platform {
namespace {

struct PermissionState {
    std::set<std::string> granted;
    std::map<std::string, int> requests;
    bool playerGrants = true;
};

PermissionState& State() {
    static PermissionState state;
    return state;
}

}  // namespace

bool Permissions::HasUserAuthorizedPermission(const std::string& permission) {
    return State().granted.count(permission) > 0;
}

void Permissions::RequestUserPermission(const std::string& permission) {
    ++State().requests[permission];
    // A no changes nothing here, so a permission granted earlier stays granted.
    if (State().playerGrants) Grant(permission);
}

int Permissions::RequestCount(const std::string& permission) {
    // Looked up with find, so that asking for a count adds no entry to the map.
    auto it = State().requests.find(permission);
    return it == State().requests.end() ? 0 : it->second;
}

void Permissions::SetPlayerAnswer(bool grants) {
    State().playerGrants = grants;
}

void Permissions::Grant(const std::string& permission) {
    State().granted.insert(permission);
}

void Permissions::Reset() {
    State() = PermissionState{};
}

}  // namespace platform
