#include "liveops/ranking/RaceUi.h"

#include <cmath>

#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/SceneNames.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "liveops/ranking/RaceArt.h"
#include "monetization/ads/AdsController.h"
#include "online/APIController.h"

namespace race_ui {

void PlaySound(const char* clip) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(clip);
}

engine::Text* AddLine(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                      engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color color,
                      engine::TextAnchor alignment) {
    auto* text =
        engine::CreateUiObject(name, parent, anchor, position, size)->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = alignment;
    text->wrap = false;
    text->raycastTarget = false;
    return text;
}

engine::Image* AddPicture(engine::GameObject* parent, const std::string& name,
                          const std::string& sprite, engine::Vec2 anchor, engine::Vec2 position,
                          engine::Vec2 size) {
    race_art::Register();
    engine::GameObject* object = engine::CreateUiObject(name, parent, anchor, position, size);
    engine::Image* image = engine::AddImage(object, race_art::kAtlas, sprite);
    image->raycastTarget = false;
    return image;
}

void ShowPart(engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

void SetPicture(engine::Image* image, const std::string& sprite) {
    race_art::Register();
    if (image) image->sprite = engine::SpriteAtlases::Find(race_art::kAtlas, sprite);
}

std::string PlayerAvatarSprite() {
    DataController* data = DataController::Instance();
    return race_art::AvatarSprite(data ? data->PlayerAvatar() : "");
}

const std::string& PlayerName() {
    static const std::string kNone;
    DataController* data = DataController::Instance();
    return data ? data->PlayerName() : kNone;
}

double ServerSecondsLeft(DateTime end) {
    APIController* api = APIController::Instance();
    const double now = Utils::ConvertToUnixTime(engine::App().clock().UtcNow());
    return std::trunc(Utils::ConvertToUnixTime(end) - now -
                      static_cast<double>(api ? api->DiffTime : 0));
}

void HideBanner() {
    if (AdsController* ads = AdsController::Instance()) ads->HideBannerAds();
}

namespace {

engine::Routine CloseSoon(engine::GameObject& panel) {
    if (auto* animator = panel.GetComponentInChildren<engine::Animator>()) {
        animator->Play("Disappear");
    }
    co_await engine::WaitForSeconds(0.2);
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (scene && scene->name() == scene_names::kDecoration) {
        if (AdsController* ads = AdsController::Instance()) ads->ShowBannerAds();
    }
    engine::Object::Destroy(&panel);
}

}  // namespace

void DelayClose(engine::Component& panel) {
    panel.StartRoutine(CloseSoon(panel.gameObject()));
}

engine::Routine LoadRows(bool APIController::*hasRace,
                         std::function<void(const LeaderboardData*)> show) {
    co_await engine::WaitForSeconds(1);
    while (true) {
        APIController* api = APIController::Instance();
        if (!api) co_return;
        if (api->*hasRace && !api->IsLoadedLBData) {
            api->GetEventsRunning();
            co_await engine::WaitForSeconds(3);
            continue;
        }
        co_await engine::WaitForSeconds(0.2);
        api = APIController::Instance();
        if (api && api->IsLoadedLBData) show(&api->LeaderboardRunningData);
        co_return;
    }
}

}  // namespace race_ui
