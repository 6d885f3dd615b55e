// The MessagePack decoders of every record the backend sends or stores.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "backend_client/analytics/EventItem.h"
#include "backend_client/mail/MailBoxItem.h"
#include "backend_client/session/LoginInfo.h"
#include "backend_client/session/LoginResponse.h"
#include "backend_client/transport/MessagePack.h"

namespace {

// Encodes again whatever decodes, so the encoder meets the odd values the decoder lets through.
// Exceptions not derived from std::exception escape and stop the fuzzer.
template <class T>
void Decode(const std::vector<uint8_t>& bytes) {
    try {
        T value = ZTR::MessagePack::Deserialize<T>(bytes);
        // Tells an optional from a vector at compile time. An optional is unwrapped and skipped
        // when empty; a vector goes in whole, empty elements included.
        if constexpr (requires { value.has_value(); }) {
            if (value) ZTR::MessagePack::Serialize(*value);
        } else {
            ZTR::MessagePack::Serialize(value);
        }
    } catch (const std::exception&) {
        // Refusing the bytes is the expected outcome.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    // The same bytes go to all six decoders: a refusal is caught inside Decode, so the next one
    // still runs.
    Decode<std::optional<ZTR::Parameter>>(bytes);
    Decode<std::optional<ZTR::EventItem>>(bytes);
    Decode<std::optional<ZTR::LoginInfo>>(bytes);
    Decode<std::optional<ZTR::LoginResponse>>(bytes);
    Decode<std::optional<ZTR::MailBoxItem>>(bytes);
    Decode<std::vector<std::optional<ZTR::Parameter>>>(bytes);
    return 0;
}
