/*
 * Reads the mail list from a JSON body held as raw bytes.
 */
#include "backend_client/transport/Formatters.h"

#include "backend_client/transport/JsonHelper.h"

namespace ZTR::Formatters {

MailBoxItems MailBoxItemFormatter::Deserialize(const std::vector<uint8_t>& buffer) const {
    // Has to come before the parse, since ArrayFromJson throws on the empty text.
    if (buffer.empty()) return std::vector<MailBoxItem>();
    return Extension::JsonHelper::ArrayFromJson<MailBoxItem>(
        std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size()));
}

}  // namespace ZTR::Formatters
