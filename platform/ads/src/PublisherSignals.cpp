/*
 * Hands out signal objects and journals each creation and each PutSignals call; a test can script
 * one refusal, held in a function-local static, which the next Create consumes.
 */
#include "platform/PublisherSignals.h"

#include <optional>
#include <utility>

namespace platform {
namespace {

std::optional<std::string>& CreateFailure() {
    static std::optional<std::string> failure;
    return failure;
}

}  // namespace

std::unique_ptr<PublisherSignals> PublisherSignals::Create(std::string& error) {
    // The exchange empties the slot as it reads it, so one scripted message fails exactly one
    // Create.
    if (std::optional<std::string> failure = std::exchange(CreateFailure(), std::nullopt)) {
        error = *failure;
        Calls().Record("CreateFailed", {{"error", error}});
        return nullptr;
    }
    Calls().Record("Create");
    return std::unique_ptr<PublisherSignals>(new PublisherSignals());
}

void PublisherSignals::PutSignals(const nlohmann::ordered_json& signals) {
    // Going through text yields a plain json, whose keys are sorted, so the journal does not show
    // the caller's key order.
    Calls().Record("PutSignals", nlohmann::json::parse(signals.dump()));
}

void PublisherSignals::FailNextCreate(std::string message) {
    CreateFailure() = std::move(message);
}

CallJournal& PublisherSignals::Calls() {
    static CallJournal journal("publisher_signals.jsonl");
    return journal;
}

void PublisherSignals::Reset() {
    CreateFailure().reset();
    Calls().Clear();
}

}  // namespace platform
