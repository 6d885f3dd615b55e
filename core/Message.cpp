/*
 * Logs errors for messages whose type or data differs from what a receiver asked for, giving C++
 * types their readable names.
 */
#include "core/Message.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "core/MessagePayloads.h"
#include "engine/Log.h"

namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangled name comes from malloc, so it must be released with std::free; if demangling
    // fails, the raw name is used.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

}  // namespace

void Message::LogBadData(size_t index, const std::type_info& wanted) const {
    // Get also calls this for an index past the end, hence the bounds check.
    std::string found = index < data.size() ? TypeName(data[index].type()) : "nothing";
    engine::log::Error(engine::Cat("message type ", static_cast<int>(type), ": data[", index,
                                   "] should be ", TypeName(wanted), " but is ", found));
}

void LogWrongMessageType(RuvoMessageType found, RuvoMessageType wanted) {
    engine::log::Error(engine::Cat("message type ", static_cast<int>(found),
                                   ": read as a payload of type ", static_cast<int>(wanted)));
}
