#include "monetization/shop/StarterPackIcon.h"

#include <algorithm>

#include "core/DataController.h"
#include "core/JsonRecord.h"
#include "core/KeyValue.h"
#include "core/ServiceCalls.h"
#include "engine/Engine.h"
#include "engine/Log.h"

bool StarterPackIcon::IsStarterPackActive() const {
    DataController* data = DataController::Instance();
    if (!data) return false;
    const bool bought = std::any_of(packIds.begin(), packIds.end(),
                                    [&](const std::string& id) { return data->IsBuyIAPPack(id); });
    return !bought && data->Level() > 3;
}

bool StarterPackIcon::IsPackActive() const {
    DataController* data = DataController::Instance();
    return IsStarterPackActive() || (data && data->GetGameData().ProgressPackTimeStamp != -1);
}

void StarterPackIcon::OnClick(std::function<void()> callbackWhenClose) {
    ServiceCalls::Record("StarterPackIcon::OnClick",
                         {{"callbackWhenClose", static_cast<bool>(callbackWhenClose)}});
}

bool StarterPackIcon::SpwanMiniPack(engine::GameObject*) {
    ServiceCalls::Record("StarterPackIcon::SpwanMiniPack");
    return false;
}

void StarterPackIcon::SpawnInventoryPack() {
    ServiceCalls::Record("StarterPackIcon::SpawnInventoryPack");
}

bool StarterPackIcon::IsBuyProgressPack(const std::string& productId) {
    const std::optional<std::string> text = engine::Assets().LoadText("config/ProgressPackConfig");
    std::string error;
    const auto packs =
        text ? json_record::Parse<std::vector<KeyValue>>(*text, error) : std::nullopt;
    if (!packs) {
        engine::log::Error("the progress packs cannot be read (" +
                           (text ? error : std::string("missing")) + ")");
        return false;
    }
    return std::any_of(packs->begin(), packs->end(),
                       [&](const KeyValue& pack) { return pack.Value == productId; });
}
