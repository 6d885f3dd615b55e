/*
 * Builds the widgets the race panels have in common and runs their shared timing: the server
 * countdown, the delayed close and the wait for the race's rows. The builders return plain
 * pointers, which the panels store and fill later. Controllers are looked up at the moment of use
 * and tested for null, so the helpers still work in a scene that lacks one. AddPanelBoxes reports
 * clicks through the callbacks it is given, while DelayClose and LoadRows do their work in
 * routines that go on after the call returns.
 */
#include "liveops/ranking/RaceUi.h"

#include <cmath>

#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/SceneNames.h"
#include "core/ui/Popup.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/InputField.h"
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
    // The sprite below is looked up in the races' atlas, so the atlas has to be registered first;
    // doing it here spares the callers from keeping that order.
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
    // The result is a reference, so the empty fallback must outlive the call; a local string would
    // dangle.
    static const std::string kNone;
    DataController* data = DataController::Instance();
    return data ? data->PlayerName() : kNone;
}

double ServerSecondsLeft(DateTime end) {
    APIController* api = APIController::Instance();
    const double now = Utils::ConvertToUnixTime(engine::App().clock().UtcNow());
    // DiffTime is added to the device clock to get the server's now, and counts as 0 without a
    // controller. The cut goes toward zero: 12.9 gives 12 and -0.5 gives 0, so the result turns
    // negative only once a full second has passed since `end`.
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
    // Read after the wait, so the banner follows the scene that is active when the panel goes, not
    // the one where the close began.
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (scene && scene->name() == scene_names::kDecoration) {
        if (AdsController* ads = AdsController::Instance()) ads->ShowBannerAds();
    }
    engine::Object::Destroy(&panel);
}

}  // namespace

engine::Text* AddTimerPill(engine::GameObject* window, float y, float height) {
    namespace ui = engine::art::ui;
    engine::GameObject* pill =
        engine::CreateUiObject("Timer", window, {0.5f, 1}, {0, y}, {440, height});
    engine::AddImage(pill, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    engine::AddImage(engine::CreateUiObject("Clock", pill, {0, 0.5f}, {44, 0}, {76, 76}),
                     engine::art::kUiAtlas, ui::kHourglass)
        ->raycastTarget = false;
    engine::Text* time =
        AddLine(pill, "Time", {0.5f, 0.5f}, {30, 0}, {320, 80}, 44, engine::Color::White());
    time->bold = true;
    // Stays until a countdown writes over it, so a race that is already over keeps this text.
    time->text = engine::Texts().Get("txt_event_ended");
    return time;
}

PanelBoxes AddPanelBoxes(engine::GameObject* window, const std::string& prefix,
                         const std::string& infoKey, std::function<void(bool)> showInfo,
                         std::function<void()> postScore, const engine::Object* owner) {
    namespace ui = engine::art::ui;
    auto& texts = engine::Texts();
    PanelBoxes boxes;

    engine::GameObject* loading = engine::CreateStretchedUiObject("Loading", window);
    AddBodyText(loading, "Text", texts.Get("txt_race_loading"), {0, 0}, {800, 120}, 50);
    engine::AddImage(engine::CreateUiObject("Spinner", loading, {0.5f, 0.5f}, {0, 160}, {140, 140}),
                     engine::art::kUiAtlas, ui::kHourglass)
        ->raycastTarget = false;
    loading->SetActive(false);
    boxes.loading = loading;

    engine::GameObject* info =
        engine::CreateUiObject("Info", window, {0.5f, 0.5f}, {0, 100}, {880, 700});
    engine::AddImage(info, engine::art::kUiAtlas, ui::kPanel, engine::Image::Type::Sliced);
    AddBodyText(info, "Text", texts.Get(infoKey), {0, 60}, {780, 460}, 42);
    engine::Button* close = AddLabelledButton(info, prefix + "InfoClose", texts.Get("txt_ok"),
                                              ui::kButtonBlue, {0, -250}, {320, 120});
    // Captures a copy of showInfo, because the rules button below needs the callback as well.
    close->onClick.Add([showInfo] { showInfo(false); }, owner);
    info->SetActive(false);
    boxes.info = info;
    engine::Button* open =
        AddLabelledButton(window, prefix + "Info", "i", ui::kButtonBlue, {-400, 730}, {100, 100});
    engine::Ref<engine::GameObject> shown = info;
    // Passes the opposite of the box's present state, so a second press closes it. The Ref is
    // tested first; if the box is gone, false is passed.
    open->onClick.Add([showInfo, shown] { showInfo(shown && !shown->activeSelf()); }, owner);

    engine::GameObject* cheat =
        engine::CreateUiObject("Cheat", window, {0.5f, 0}, {0, 40}, {800, 110});
    boxes.score = AddTextField(cheat, "CheatScore", "points", {-150, 0}, {420, 96});
    engine::Button* post =
        AddLabelledButton(cheat, prefix + "Cheat", "Post", ui::kButtonOrange, {250, 0}, {240, 100});
    post->onClick.Add(std::move(postScore), owner);
    cheat->SetActive(false);
    boxes.cheat = cheat;
    return boxes;
}

void DelayClose(engine::Component& panel) {
    // Each call starts a routine of its own, so a panel should keep a flag and call this once.
    panel.StartRoutine(CloseSoon(panel.gameObject()));
}

// Both parameters are taken by value, so the routine holds its own copies across the waits.
engine::Routine LoadRows(bool APIController::*hasRace,
                         std::function<void(const LeaderboardData*)> show) {
    co_await engine::WaitForSeconds(1);
    while (true) {
        // Fetched anew in each round, as the controller may have gone during a wait.
        APIController* api = APIController::Instance();
        if (!api) co_return;
        // The flag is read through the member pointer in each round, so the asking also stops when
        // the race ends meanwhile. If the rows arrive during the first 3 s wait, `show` runs about
        // 1 + 3 + 0.2 = 4.2 s after the start.
        if (api->*hasRace && !api->IsLoadedLBData) {
            api->GetEventsRunning();
            co_await engine::WaitForSeconds(3);
            continue;
        }
        co_await engine::WaitForSeconds(0.2);
        api = APIController::Instance();
        // `show` gets a pointer to the controller's own rows, not a copy, and is not called while
        // they are missing.
        if (api && api->IsLoadedLBData) show(&api->LeaderboardRunningData);
        co_return;
    }
}

}  // namespace race_ui
