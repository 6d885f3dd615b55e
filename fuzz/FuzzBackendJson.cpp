// The JSON bodies of the backend client: answers, error bodies, mail lists and
// the masked copy of a request body that goes to the log.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

#include "backend_client/transport/ErrorMessage.h"
#include "backend_client/transport/Formatters.h"
#include "backend_client/transport/LogUtil.h"

namespace {

template <class Formatter>
void Read(const Formatter& formatter, const std::vector<uint8_t>& body) {
    try {
        formatter.Deserialize(body);
    } catch (const std::exception&) {
        // Refusing the body is the expected outcome.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> body(data, data + size);
    Read(ZTR::JsonFormatter<std::optional<ZTR::MailBoxItem>>(), body);
    Read(ZTR::JsonFormatter<std::optional<ZTR::ErrorMessage>>(), body);
    Read(ZTR::JsonFormatter<int64_t>(), body);
    Read(ZTR::Formatters::MailBoxItemFormatter(), body);
    ZTR::ErrorMessage::FromBody(body);
    ZTR::LogUtil::MaskPersonalJson(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
