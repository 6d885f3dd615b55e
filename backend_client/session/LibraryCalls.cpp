/*
 * Gives the whole process one call journal, which is created the first time anything asks for it.
 */
#include "backend_client/session/LibraryCalls.h"

namespace ZTR {

void LibraryCalls::Record(std::string call, nlohmann::json arguments) {
    Journal().Record(std::move(call), std::move(arguments));
}

platform::CallJournal& LibraryCalls::Journal() {
    static platform::CallJournal journal;
    return journal;
}

}  // namespace ZTR
