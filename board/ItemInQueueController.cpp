/*
 * Builds and runs the button that shows one queued item and, when tapped, moves it onto the board.
 * SetUpData gives it the item, and OnClick takes that item out of the game data's queue, destroys
 * the button and has the board spawn the item's view in a random empty cell. Meanwhile a routine
 * started in Start shows a hand hint at intervals while the level is low, and Update hides the
 * hand early when hints are switched off.
 */
#include "board/ItemInQueueController.h"

#include <algorithm>
#include <string>

#include "board/BoardMessages.h"
#include "board/BoardScreenArt.h"
#include "board/GamePlayController.h"
#include "board/GamePlayState.h"
#include "board/IHolder.h"
#include "board/IngameItemData.h"
#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "core/ScreenArt.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/DOScaleAnimation.h"
#include "core/ui/DisplayItem.h"
#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "online/APIController.h"

namespace {

// The board screen's hints are switched off (a tutorial step holds the screen).
bool HintsIgnored() {
    ResourceHelper* resources = ResourceHelper::Instance();
    return resources && resources->GamePlayState && resources->GamePlayState->ignoreLoopTutorial;
}

constexpr float kButtonSize = 176;

void BuildButton(engine::GameObject& root) {
    using engine::Color;
    namespace ui = engine::art::ui;
    board_screen_art::Register();
    root.AddComponent<engine::RectTransform>()->Anchor({0.5f, 0.5f}, {},
                                                       {kButtonSize, kButtonSize});
    engine::AddImage(&root, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced)->color =
        Color::Bytes(0xFF, 0xF1, 0xC9);
    auto* controller = root.AddComponent<ItemInQueueController>();
    DisplayItem* picture =
        DisplayItem::Create(&root, "Picture", {}, {kButtonSize - 28, kButtonSize - 28});
    picture->backGround->SetEnabled(false);
    picture->txtText->gameObject().parent()->SetActive(false);
    picture->iconNameText->gameObject().SetActive(false);
    controller->picture = picture;

    engine::GameObject* badge =
        engine::CreateUiObject("Badge", &root, {1, 1}, {-16, -16}, {64, 64});
    // The badge overlaps the button's corner, so it takes no pointer hits of its own.
    engine::AddImage(badge, engine::art::kUiAtlas, ui::kBadge)->raycastTarget = false;
    controller->txtNumber = AddLabel(engine::CreateStretchedUiObject("Count", badge), "", 34,
                                     Color::White(), Color::Bytes(0x7A, 0x14, 0x14));
    badge->SetActive(false);
    controller->notification = badge;

    engine::GameObject* hand =
        engine::CreateUiObject("Hand", &root, {0.5f, 1}, {-30, 40}, {88, 112});
    engine::AddImage(hand, board_screen_art::kAtlas, board_screen_art::kHand)->raycastTarget =
        false;
    hand->transform().localRotation = 160;
    hand->SetActive(false);
    controller->goHand = hand;

    controller->anim = root.AddComponent<DOScaleAnimation>();
    // The bounce comes first because a successful OnClick destroys the button's object.
    root.AddComponent<engine::Button>()->onClick.Add(
        [controller] {
            controller->PlayAnim();
            controller->OnClick();
        },
        controller);
}

}  // namespace

std::shared_ptr<const engine::Prefab> ItemInQueueController::CreateTemplate() {
    return std::make_shared<engine::Prefab>("InQueueItem", BuildButton);
}

void ItemInQueueController::SetUpData(std::shared_ptr<IngameItemData> item) {
    iid = std::move(item);
    if (DisplayItem* shown = picture.Get(); shown && iid) {
        shown->SetUpData(art::kItemIconPrefix + iid->ID);
    }
    UpDateNumber();
}

void ItemInQueueController::UpDateNumber() {
    DataController* data = DataController::Instance();
    if (!data) return;
    const IngameItemList& queue = data->GetGameData().ListItemInQueue;
    // Queued items meant for another board are left out of the count. With three queued and two
    // usable here the badge reads 2; with one usable it is hidden, since the button already shows
    // that item.
    const auto usable = std::count_if(queue.begin(), queue.end(), [&](const auto& queued) {
        return data->IsForCurrentBoard(queued->ID);
    });
    if (engine::Text* number = txtNumber.Get()) number->text = std::to_string(usable);
    engine::SetActive(notification, usable > 1);
}

void ItemInQueueController::OnClick() {
    GamePlayController* board = GamePlayController::Instance();
    DataController* data = DataController::Instance();
    if (!board || !data || !iid) return;
    IHolder* cell = board->GetRandomEmptyItemHolder();
    // Without an empty cell nothing has changed yet: the item stays queued and the button stays
    // for another tap.
    if (!cell) return;
    // A separate reference keeps the item alive after the queue drops it and no longer relies on
    // the button's own member.
    std::shared_ptr<IngameItemData> item = iid;
    item->Point = cell->GetPoint();
    // Cleared ahead of the removal, during which the next button is made; clearing it afterwards
    // would wipe a button stored there meanwhile.
    board->goInQueue = nullptr;
    // The board makes the next button as the item leaves the queue.
    data->RemoveItemInQueue(item.get());
    if (data->Level() == 2 && data->IsDoneTask("0_2_1") && item->ID == "4_1_1") {
        APIController::TrackingFunnel(25, "lv2_itemqueue3");
    }
    // The start of the item's flight is read before the button is destroyed.
    const engine::Vec2 from = transform().Position();
    engine::Object::Destroy(&gameObject());
    board->SpawnItemController(item, cell, from);
    // The board outlives this button, so the follow-up runs on it.
    board->StartRoutine([](std::string id) -> engine::Routine {
        // The id is a parameter, not a capture: a coroutine copies its parameters into its frame,
        // while captures would be gone with the temporary lambda at the first suspension. The
        // board is looked up again after the wait because it may have changed by then.
        co_await engine::WaitForSeconds(kSpawnedMessageDelay);
        MessageManager::Send(MakeMessage(ItemSpawnedPayload{id, ITEM_STATUS::NONE}));
        if (GamePlayController* board = GamePlayController::Instance()) board->CheckSubTypeDrop();
    }(item->ID));
}

void ItemInQueueController::SetHandTutOff() {
    engine::SetActive(goHand, false);
}

void ItemInQueueController::PlayAnim() {
    if (DOScaleAnimation* bounce = anim.Get()) bounce->PlayAnim();
}

void ItemInQueueController::Start() {
    StartRoutine(HandHint());
}

void ItemInQueueController::Update() {
    if (!action) return;
    // HandHint sets the hand only at the start and end of its display time, so a tutorial step
    // that begins in between is handled here.
    engine::GameObject* hand = goHand.Get();
    if (hand && hand->activeSelf() && HintsIgnored()) hand->SetActive(false);
}

engine::Routine ItemInQueueController::HandHint() {
    auto belowHintLevels = [] {
        DataController* data = DataController::Instance();
        return data && data->Level() < kHintLevels;
    };
    // This flag both keeps the loop below running and lets Update do its check; it stays false
    // when the data controller is absent or the level has reached kHintLevels, and then no hint is
    // shown.
    action = belowHintLevels();
    while (action) {
        co_await engine::WaitForSeconds(kHintEverySeconds);
        GamePlayController* board = GamePlayController::Instance();
        // A full board gets no hint, as a tap could not place the item.
        if (board && !board->IsFullBoard()) {
            engine::SetActive(goHand, !HintsIgnored());
            co_await engine::WaitForSeconds(kHintShownSeconds);
            engine::SetActive(goHand, false);
        }
        // The level is checked again only after a whole cycle, so a hint under way finishes before
        // the loop ends for good.
        if (!belowHintLevels()) action = false;
    }
}
