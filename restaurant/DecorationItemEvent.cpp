/*
 * Drives a restaurant piece that belongs to the live event instead of the level's tasks. Its
 * bubble shows while the event's current item list names the piece, with the cost taken from that
 * entry. Init works this out from scratch at start, on ShowTaskPopUp and after a furniture focus.
 * Focus messages are compared with ids held by LiveopsController, and a tap on the bubble is
 * handed to that controller.
 */
#include "restaurant/DecorationItemEvent.h"

#include <charconv>

#include "core/DataController.h"
#include "core/Numbers.h"
#include "core/ResourceHelper.h"
#include "core/SmartPool.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "liveops/LiveopsController.h"
#include "restaurant/CameraFurnitureFocus.h"
#include "restaurant/CharacterAI.h"
#include "restaurant/FurnitureArt.h"

namespace {

constexpr double kAfterFocusSeconds = 0.25;
// Compared as text before the number is read, so an entry written exactly like this keeps its cost
// whatever the factor.
constexpr const char* kExemptCost = "15";

}  // namespace

const RuvoMessageType DecorationItemEvent::kMessages[8] = {
    RuvoMessageType::OnChangeFurnitureSkin,
    RuvoMessageType::OnDecorationStateEnable,
    RuvoMessageType::OnDecorationStateDisable,
    RuvoMessageType::ShowTaskPopUp,
    RuvoMessageType::HideTaskPopUp,
    RuvoMessageType::ActiveSelectSkin,
    RuvoMessageType::OnFocusFurniture,
    RuvoMessageType::OnFocusFurnitureBackEvent,
};

// Multiplies without rounding: "40" at 0.5 becomes "20" and "25" at 0.5 becomes "12.5". A factor
// of 1, or a value that is not a whole number, gives the text back unchanged.
std::string EventPieceCostText(const std::string& value, float factor) {
    if (factor == 1 || value == kExemptCost) return value;
    const auto points = ParseInt(value);
    if (!points) return value;
    char text[32];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, factor * static_cast<float>(*points));
    return error == std::errc() ? std::string(text, end) : value;
}

void DecorationItemEvent::Start() {
    Init();
    StartPiece();
}

std::string DecorationItemEvent::ViewAddress(int viewSkin) const {
    return std::string(furniture_art::kEventViewFolder) + "/" +
           furniture_art::ViewName(id, viewSkin);
}

// Index 0 is the look before renovation, so more than two skins means at least two renovated looks
// to choose between. DecorationItem shows its bubble without regard to the count.
bool DecorationItemEvent::ShowsRenovateBubble(int skinCount) const {
    return skin != 0 && skinCount > 2;
}

void DecorationItemEvent::OnSkinAppeared(engine::GameObject& view) {
    ResourceHelper* resources = ResourceHelper::Instance();
    SmartPool* pool = SmartPool::Instance();
    // The effect is optional: if the helper, its prefab or the pool is absent, the skin appears
    // without it.
    if (!resources || !resources->PfEffectDecoration || !pool) return;
    // A view of one part appears at that part; any other at the piece.
    engine::GameObject* at =
        view.children().size() == 1 ? view.children().front().get() : &gameObject();
    pool->Spawn(resources->PfEffectDecoration, at->transform().Position(), 0);
}

void DecorationItemEvent::Init() {
    engine::GameObject* bubble = taskBubble.Get();
    if (!bubble) return;
    // Hidden first, so every early return and a list without this piece leave the bubble off.
    bubble->SetActive(false);
    LiveopsController* live = LiveopsController::Instance();
    if (!live) return;
    const std::string key = std::to_string(id);
    for (const KeyValue& entry : live->ListCurrentItem1001) {
        // The list holds ids as text. The first entry with this piece's id decides and later ones
        // are not looked at.
        if (entry.Key != key) continue;
        DataController* data = DataController::Instance();
        // Without a data controller the factor is 1, which leaves the listed cost as it is.
        const float factor = data ? data->MultiplierConfig.Event_1001_Shop_Cost : 1;
        if (auto* cost = bubble->GetComponentInChildren<engine::Text>(true))
            cost->text = EventPieceCostText(entry.Value, factor);
        bubble->SetActive(true);
        PlayBubble("Idle");
        return;
    }
}

void DecorationItemEvent::HandleOwn(const Message& message) {
    switch (message.type) {
        case RuvoMessageType::ShowTaskPopUp:
            Init();
            break;
        case RuvoMessageType::HideTaskPopUp:
            engine::SetActive(taskBubble, false);
            break;
        case RuvoMessageType::OnFocusFurniture: {
            LiveopsController* live = LiveopsController::Instance();
            // Every event piece may get this message; the id comparison in FocusTaskBubbleAt lets
            // just the wanted one move the camera.
            if (live) FocusTaskBubbleAt(live->Event1001DecorationID);
            break;
        }
        case RuvoMessageType::OnFocusFurnitureBackEvent: {
            LiveopsController* live = LiveopsController::Instance();
            // Same path as above, but with the id the event keeps for coming back.
            if (live) FocusTaskBubbleAt(live->Event1001BackFocus);
            break;
        }
        default:
            break;
    }
}

// Unlike the same focus in DecorationItem, this moves the camera alone and does not require the
// bubble to be visible.
void DecorationItemEvent::FocusTaskBubbleAt(int wanted) {
    engine::GameObject* bubble = taskBubble.Get();
    if (!bubble || wanted != id) return;
    if (auto* camera = CameraFurnitureFocus::Instance()) camera->FocusImmediately(bubble);
}

void DecorationItemEvent::OnClickTaskBtn(const engine::Finger&) {
    if (TapGuarded()) return;
    engine::GameObject* bubble = taskBubble.Get();
    if (bubble && bubble->activeInHierarchy()) PlayBubble("Idle");
    // Reached only by taps that passed the guard, so a refused tap does not move the time stamp.
    btnTimeStamp = engine::Time::time();
    if (LiveopsController* live = LiveopsController::Instance()) live->OnClickEvent1001Btn();
}

engine::Routine DecorationItemEvent::HandleFurnitureFocus(int furnitureId, int newSkin,
                                                          bool playAppear, bool focusNextTask) {
    if (furnitureId == id) {
        float moveTime = 0;
        engine::GameObject* bubble = taskBubble.Get();
        // The move time is not capped here, unlike in DecorationItem: a move of 1.6 seconds delays
        // the skin by 1.85. Without a camera or a bubble it stays 0 and the skin follows after a
        // quarter of a second.
        if (auto* camera = CameraFurnitureFocus::Instance(); camera && bubble)
            moveTime = camera->FocusPosition(bubble->transform().Position());
        // The character is told of a renovation only; a plain focus with skin -1 moves just the
        // camera.
        if (newSkin != -1 && playAppear) {
            if (auto* character = CharacterAI::Instance())
                character->OnDecorationCompleted(bubble, moveTime, focusNextTask, false);
        }
        co_await engine::WaitForSeconds(moveTime + kAfterFocusSeconds);
        // Comes after the wait, so the skin changes once the camera has arrived.
        ShowChosenSkin(newSkin, playAppear);
    } else {
        co_await engine::WaitForSeconds(kAfterFocusSeconds);
    }
    // Runs for the other pieces too, after their shorter wait, so a bubble can pass from the
    // renovated piece to whichever the event lists now.
    Init();
}
