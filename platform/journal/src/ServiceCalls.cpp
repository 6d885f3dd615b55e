/*
 * Passes every call to one shared journal without a file name, so its entries stay in memory.
 */
#include "platform/ServiceCalls.h"

namespace platform {

void ServiceCalls::Record(std::string call, nlohmann::json arguments) {
    Journal().Record(std::move(call), std::move(arguments));
}

CallJournal& ServiceCalls::Journal() {
    static CallJournal journal;
    return journal;
}

}  // namespace platform
