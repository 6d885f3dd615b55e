#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/CallJournal.h"

namespace platform {

// The ad network's publisher-signal plug-in: the game creates it once and
// pushes it a dictionary of signals (text keys, number or text values) now
// and then. The stand-in journals each push as "PutSignals" with the signals
// as details, to "publisher_signals.jsonl". Main thread only.
class PublisherSignals {
public:
    // The plug-in, or null with the reason in `error` when its creation fails.
    static std::unique_ptr<PublisherSignals> Create(std::string& error);
    void PutSignals(const nlohmann::ordered_json& signals);

    // --- the stand-in's controls ---
    // The next creation fails with `message`.
    static void FailNextCreate(std::string message);
    static CallJournal& Calls();
    static void Reset();

private:
    PublisherSignals() = default;
};

}  // namespace platform
