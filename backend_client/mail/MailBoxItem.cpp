#include "backend_client/mail/MailBoxItem.h"

#include "backend_client/transport/JsonFields.h"

namespace ZTR {

void to_json(nlohmann::ordered_json& json, const MailBoxItem& item) {
    json = {{"id", item.id},
            {"title", item.title},
            {"body", item.body},
            {"type", static_cast<int32_t>(item.type)},
            {"reward", item.reward},
            {"rewardType", item.rewardType},
            {"link", item.link},
            {"createdAt", item.createdAt},
            {"expiredAt", item.expiredAt},
            {"read", item.read},
            {"used", item.used},
            {"metaData", item.metaData}};
}

void from_json(const nlohmann::json& json, MailBoxItem& item) {
    using JsonFields::Read;
    Read(json, "id", item.id);
    Read(json, "title", item.title);
    Read(json, "body", item.body);
    Read(json, "type", item.type);
    Read(json, "reward", item.reward);
    Read(json, "rewardType", item.rewardType);
    Read(json, "link", item.link);
    Read(json, "createdAt", item.createdAt);
    Read(json, "expiredAt", item.expiredAt);
    Read(json, "read", item.read);
    Read(json, "used", item.used);
    Read(json, "metaData", item.metaData);
}

}  // namespace ZTR
