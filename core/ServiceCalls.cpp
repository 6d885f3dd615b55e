/*
 * Passes each recorded call on to one process-wide journal, built on first use.
 */
#include "core/ServiceCalls.h"

void ServiceCalls::Record(std::string call, nlohmann::json arguments) {
    Journal().Record(std::move(call), std::move(arguments));
}

platform::CallJournal& ServiceCalls::Journal() {
    static platform::CallJournal journal;
    return journal;
}
