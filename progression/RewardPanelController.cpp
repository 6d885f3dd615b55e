/*
 * Builds the reward popup and its discovery variant, then plays the flights that carry the rewards
 * off when it closes. Cells arrive by one of two paths: Spawn stores a pack for Start to lay out,
 * while SetUpData grants a list through reward_rule and lays it out at once; laidOut_ keeps Start
 * from repeating that work. Closing is a routine that hands the cells in order to FlyEntry, then
 * announces the data change and destroys the popup. Unlimited energy is the one reward activated
 * here, during the close, and just when hasAddUnlimited is false.
 */
#include "progression/RewardPanelController.h"

#include <algorithm>

#include "board/GamePlayController.h"
#include "core/AudioController.h"
#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/Numbers.h"
#include "core/ResourceHelper.h"
#include "core/SceneNames.h"
#include "core/ScreenArt.h"
#include "core/ServiceCalls.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/DOScaleAnimation.h"
#include "core/ui/DisplayItem.h"
#include "core/ui/Popup.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "monetization/ads/AdsController.h"
#include "monetization/shop/ShopPanelController.h"
#include "progression/CurveMove.h"
#include "progression/ItemDoneTaskController.h"
#include "progression/RewardRule.h"
#include "progression/TopBarController.h"
#include "progression/UIController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

// A cell is 250 high and rows are 270 apart, which leaves a gap of 20 between rows. Changing one
// of these means checking the other.
constexpr Vec2 kCellSize{230, 250};
constexpr float kRowStep = 270;
constexpr float kCellIconSize = 160;
const Color kAmountOutline = Color::Bytes(0x5A, 0x33, 0x12);
// Where loose items fly outside the board when there is no play button: low
// on the left of the screen.
constexpr Vec2 kFallbackItemTarget{0.15f * 1080, 0.1f * 1920};

// A zero destination stands for "none given", so callers can pass a default Vec2. The test is on
// the squared length, so anything shorter than 0.00001 counts as zero.
bool IsZero(Vec2 v) {
    return v.x * v.x + v.y * v.y < 1e-10f;
}

// Shifts a point by up to one kFlyUnit either way on each axis, so currency flights leaving one
// cell do not all start from the same spot.
Vec2 Scattered(Vec2 at) {
    engine::Random& random = engine::Random::Shared();
    return at + Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} * kFlyUnit;
}

void PlayGameplaySound(const char* name) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySoundGamePlay(name);
}

// The rows of cells in `window`, centred on `top` downwards.
void AddRows(GameObject* window, RewardPanelController& panel, int rows, float top) {
    // Rows are added from the top down, and their order in rewardParents is what SpawnItemReward
    // relies on when it turns an entry number into a row. With top 270, three rows sit at 270, 0
    // and -270.
    for (int r = 0; r < rows; ++r) {
        // The row is 770 wide: three cells of 230 plus two gaps of 28 need 746, so a full row of
        // three fits.
        GameObject* row =
            engine::CreateUiObject("Row" + std::to_string(r), window, {0.5f, 0.5f},
                                   {0, top - r * kRowStep}, {3 * kCellSize.x + 80, kCellSize.y});
        auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
        layout->spacing = 28;
        layout->childAlignment = engine::TextAnchor::MiddleCenter;
        panel.rewardParents.emplace_back(row);
    }
}

struct PanelParts {
    PopupParts popup;
    RewardPanelController* panel;
};

// A reward popup: the shared popup look with rows of cells and a green
// claim button, both buttons closing it.
PanelParts BuildPanel(const std::string& name, const std::string& title, Vec2 windowSize,
                      bool oneRow, float rowsTop) {
    // Rows hang from the popup's window, while the controller sits on the root, so destroying the
    // controller's object at the end of the close takes the whole popup with it.
    PopupParts popup = CreatePopup(name, windowSize, title);
    auto* panel = popup.root->AddComponent<RewardPanelController>();
    // Kept on the panel because SpawnItemReward reads it later to choose rows; it has to agree
    // with the number of rows added on the next line.
    panel->Is1Row = oneRow;
    AddRows(popup.window, *panel, oneRow ? 1 : RewardPanelController::kCellsPerRow, rowsTop);
    engine::Button* claim =
        AddLabelledButton(popup.window, "Claim", engine::Texts().Get("txt_claim"), ui::kButtonGreen,
                          {0, -windowSize.y / 2 + 110}, {400, 150});
    // Claim and close share one handler, so whichever is pressed first starts the close and the
    // other then has no effect.
    claim->onClick.Add([panel] { panel->OnClickClose(); }, panel);
    popup.close->onClick.Add([panel] { panel->OnClickClose(); }, panel);
    return {popup, panel};
}

}  // namespace

// --- a cell ---

RewardElement* RewardElement::Spawn(const KeyValue& reward, GameObject* parent) {
    // Builds the cell's objects and stores the references that Start needs. The label is empty and
    // the glow inactive until Start runs, so a caller that wants another look must change the
    // fields before then.
    GameObject* cell = engine::CreateUiObject("RewardElement", parent, {0.5f, 0.5f}, {}, kCellSize);
    GameObject* glow = engine::CreateUiObject("Effect", cell, {0.5f, 0.5f}, {0, 16}, {300, 300});
    engine::AddImage(glow, engine::art::kUiAtlas, ui::kGlow)->color =
        Color::Bytes(0xFF, 0xE6, 0x8A);
    glow->SetActive(false);
    engine::AddImage(cell, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced)->color =
        Color::Bytes(0xFF, 0xF3, 0xDC);
    GameObject* icon =
        engine::CreateUiObject("Icon", cell, {0.5f, 0.5f}, {0, 22}, {kCellIconSize, kCellIconSize});
    auto* image = icon->AddComponent<engine::Image>();
    image->raycastTarget = false;
    icon->AddComponent<DisplayItem>()->image = image;
    engine::Text* amount =
        AddLabel(engine::CreateUiObject("Amount", cell, {0.5f, 0}, {0, 34}, {kCellSize.x, 56}), "",
                 46, Color::White(), kAmountOutline);
    auto* element = cell->AddComponent<RewardElement>();
    element->reward = reward;
    element->rewardIcon = image;
    element->rewardAmount = amount;
    element->effect = glow;
    return element;
}

// Turns the glow on with an endless linear spin, one turn in 8 seconds, owned by this cell. The
// amount is shown as the raw text of the entry, not as a parsed number: a Value of "5" reads "x5".
void RewardElement::Start() {
    if (GameObject* glow = effect.Get()) {
        glow->SetActive(true);
        engine::Tweens()
            .RotateLocal(glow->transform(), -360, 8)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1)
            .SetOwner(this);
    }
    if (engine::Text* amount = rewardAmount.Get()) amount->text = "x" + reward.Value;
    if (engine::Image* icon = rewardIcon.Get()) {
        if (auto* display = icon->gameObject().GetComponent<DisplayItem>()) {
            display->SetUpData("icon_" + reward.Key, "", true);
        }
    }
}

// --- the popup ---

RewardPanelController* RewardPanelController::Spawn(const RewardPanelTemplate& look, Pack packData,
                                                    bool hasAddUnlimited) {
    // Logged first because packData is moved into the panel further down, after which its PackID
    // could no longer be relied on.
    engine::log::Info("packData: " + packData.PackID);
    const bool oneRow = look.Is1Row;
    const float height = oneRow ? 760 : 1240;
    // With a box on top the rows move down by 60 to make room: three rows start at 210 instead of
    // 270, a single row at -40 instead of 20.
    const float rowsTop = oneRow ? 20 : kRowStep;
    PanelParts parts = BuildPanel(look.name, engine::Texts().Get("txt_reward_title"), {920, height},
                                  oneRow, rowsTop - (look.withBox ? 60 : 0));
    if (look.withBox) {
        GameObject* box =
            engine::CreateUiObject("Box", parts.popup.window, {0.5f, 1}, {0, -190}, {200, 200});
        engine::AddImage(box, art::ItemIconAtlas(), "icon_300_4_3");
    }
    RewardPanelController* panel = parts.panel;
    panel->pack = std::move(packData);
    panel->hasAddUnlimited = hasAddUnlimited;
    // Remembers whether a banner was showing before hiding it, so that CloseRoutine brings back
    // just a banner that this popup took away.
    if (AdsController* ads = AdsController::Instance()) {
        panel->isBannerShowed = ads->IsBannerShowwed();
        if (panel->isBannerShowed) ads->HideBannerAds();
    }
    return panel;
}

void RewardPanelController::Start() {
    // Covers popups opened with a pack. When SetUpData ran first, pack.Items is filled too, and
    // without the laidOut_ test the same cells would be created twice.
    if (!laidOut_ && !pack.Items.empty()) SpawnItemReward(pack.Items);
}

// Grants before anything is shown, so the rewards do not depend on the player pressing claim.
// Every call grants again; call it once per popup.
void RewardPanelController::SetUpData(const std::vector<KeyValue>& Items) {
    reward_rule::GrantAll(Items, "discovery", reward_rule::Path::Discovery);
    pack.Items = Items;
    SpawnItemReward(Items);
}

void RewardPanelController::SpawnItemReward(const std::vector<KeyValue>& Items) {
    laidOut_ = true;
    // Clearing forgets the references but does not destroy cells already in the rows, which is why
    // laidOut_ guards against a second layout from Start.
    activeRewardElements.clear();
    const int n = std::min(static_cast<int>(Items.size()), kMostCells);
    // Maps an entry to its row by whole division: of 7 entries, 0 to 2 go to row 0, 3 to 5 to row
    // 1 and 6 to row 2. An index past the rows gives null rather than reading outside the list.
    auto rowOf = [&](int entry) -> GameObject* {
        const size_t row = Is1Row ? 0 : static_cast<size_t>(entry / kCellsPerRow);
        return row < rewardParents.size() ? rewardParents[row].Get() : nullptr;
    };
    std::vector<bool> used(rewardParents.size(), false);
    for (int entry = 0; entry < n; ++entry) {
        GameObject* row = rowOf(entry);
        // Skipping here also protects the write to used below, since a row number past the end has
        // come back as null.
        if (!row) continue;
        activeRewardElements.emplace_back(RewardElement::Spawn(Items[entry], row));
        used[Is1Row ? 0 : entry / kCellsPerRow] = true;
    }
    // Rows that received no cell are switched off. Four entries fill row 0 and part of row 1, so
    // row 2 hides; an empty list hides them all.
    for (size_t row = 0; row < rewardParents.size(); ++row) {
        if (!used[row]) engine::SetActive(rewardParents[row], false);
    }
}

void RewardPanelController::OnClickClose() {
    // The shop's counters are located now and handed to the routine by value, so the flights keep
    // their targets while the routine is suspended. Without a shop all three stay zero, which
    // sends currencies to the top bar.
    Destinations to;
    if (ShopPanelController* shop = ShopPanelController::Instance()) {
        to = {WorldPositionOf(shop->tfCoin.Get()), WorldPositionOf(shop->tfRuby.Get()),
              WorldPositionOf(shop->tfEnergy.Get())};
    }
    if (hasClaimReward) return;
    // Set before the routine starts, so a second press during the animation cannot launch another
    // round of flights or activate unlimited energy again.
    hasClaimReward = true;
    StartRoutine(CloseRoutine(to));
}

engine::Routine RewardPanelController::CloseRoutine(Destinations to) {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play("Disappear");
    for (const engine::Ref<RewardElement>& ref : activeRewardElements) {
        RewardElement* cell = ref.Get();
        // A cell that no longer exists is passed over without its pause. Three live cells take 3 x
        // 0.2 seconds, plus 0.5 at the end, 1.1 seconds in all.
        if (!cell) continue;
        engine::SetActive(cell->effect, false);
        FlyEntry(*cell, to);
        co_await engine::WaitForSeconds(kCellStepSeconds);
    }
    co_await engine::WaitForSeconds(kAfterLastCellSeconds);
    isClose = true;
    // Sent after the loop so that listeners also see unlimited energy activated by FlyEntry. The
    // popup still exists at this point and is destroyed last.
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    // The banner returns just in the decoration scene, whichever scene the popup was opened in.
    if (isBannerShowed && scene && scene->name() == scene_names::kDecoration) {
        if (AdsController* ads = AdsController::Instance()) ads->ShowBannerAds();
    }
    engine::Object::Destroy(&gameObject());
}

// Picks the flight by key, from the most specific to the general: currencies, event points, event
// dice, then ordinary items unit by unit. A key that is none of the named ones and does not parse
// as an item id is dropped without a flight.
void RewardPanelController::FlyEntry(const RewardElement& cell, const Destinations& to) {
    const KeyValue& entry = cell.reward;
    const int v = ParseInt(entry.Value).value_or(0);
    const Vec2 p = cell.transform().Position();
    TopBarController* top = TopBarController::Instance();
    UIController* hub = UIController::Instance();
    using Fly = void (TopBarController::*)(Vec2, int);
    using FlyTo = void (TopBarController::*)(Vec2, Vec2, int);
    // Both pointers passed in carry the same method name; their types Fly and FlyTo select the
    // overload without or with a destination.
    auto currency = [&](Vec2 destination, Fly toBar, FlyTo toShop) {
        if (!top) return;
        if (IsZero(destination)) {
            (top->*toBar)(Scattered(p), v);
        } else {
            (top->*toShop)(Scattered(p), destination, v);
        }
    };
    if (entry.Key == "Coin") {
        currency(to.coin, &TopBarController::SpawnEarnGoldEffect,
                 &TopBarController::SpawnEarnGoldEffect);
        return;
    }
    if (entry.Key == "Gem") {
        currency(to.gem, &TopBarController::SpawnEarnRubyEffect,
                 &TopBarController::SpawnEarnRubyEffect);
        return;
    }
    if (entry.Key == "Energy") {
        currency(to.energy, &TopBarController::SpawnEarnEnergyEffect,
                 &TopBarController::SpawnEarnEnergyEffect);
        return;
    }
    if (entry.Key == "Point_1001") {
        if (AudioController* audio = AudioController::Instance()) {
            audio->PlaySoundEvent1001("dice_coin");
        }
        if (hub)
            hub->SpawnEventItemReward(entry.Key, v, p, WorldPositionOf(hub->TfCoin1001.Get()), {});
        return;
    }
    const std::optional<art::ItemId> id = art::ItemId::Parse(entry.Key);
    if (!id) return;
    if (id->typeId == 1001) {
        if (AudioController* audio = AudioController::Instance()) {
            audio->PlaySoundEvent1001("dice_coin");
        }
        if (!hub) return;
        engine::Ref<GameObject> dice = hub->GetTransformDice(id->level);
        // The callback runs once the flight reports back, when the dice target or the hub may be
        // gone. Refs are captured instead of raw pointers so that each can be checked again there.
        engine::Ref<UIController> hubRef = hub;
        hub->SpawnEventItemReward(entry.Key, v, p, WorldPositionOf(dice.Get()), [dice, hubRef] {
            if (GameObject* target = dice.Get()) {
                if (auto* bounce = target->GetComponent<DOScaleAnimation>()) bounce->PlayAnim();
            }
            if (UIController* h = hubRef.Get(); h && h->IsInEvent1001) {
                ServiceCalls::Record("Event1001Controller::CheckHasNextDice");
            }
        });
        return;
    }
    // The loop below would do nothing for zero units, but the item sound would still play without
    // this return.
    if (v <= 0) return;
    if (id->typeId != reward_rule::kEnergyItem && id->typeId != reward_rule::kUnlimitedEnergyItem) {
        if (AudioController* audio = AudioController::Instance()) audio->PlaySfx("sfx_reward_item");
    }
    ResourceHelper* resources = ResourceHelper::Instance();
    const int level = id->level;
    // Units past the first kMostUnitFlyIns get no flight, yet the loop goes on because unlimited
    // energy must be activated for each unit. With v at 25 there are 10 flights and, if the opener
    // has not granted it, 25 activations.
    for (int unit = 0; unit < v; ++unit) {
        // Everything but unlimited energy is granted; only the look repeats,
        // and only so often.
        const bool show = unit < kMostUnitFlyIns;
        if (id->typeId == reward_rule::kEnergyItem) {
            const std::optional<int> amount =
                resources ? resources->AmountOf(id->typeId, level) : std::nullopt;
            if (!show || !amount || !top) continue;
            if (IsZero(to.energy)) {
                top->SpawnEarnEnergyEffect(p, *amount);
            } else {
                top->SpawnEarnEnergyEffect(p, to.energy, *amount);
            }
        } else if (id->typeId == reward_rule::kUnlimitedEnergyItem) {
            if (!hasAddUnlimited && resources) {
                if (std::optional<int> seconds = resources->AmountOf(id->typeId, level)) {
                    if (DataController* data = DataController::Instance()) {
                        data->ActiveInfinityEnergy(*seconds);
                    }
                }
            }
            // Starts from the middle of the popup, unlike the other flights, which start at the
            // cell.
            if (show && top) top->SpawnEarnUnlimitEnergyEffect(transform().Position());
        } else if (show) {
            FlyItemUnit(entry.Key, id->typeId, p);
        }
    }
}

void RewardPanelController::FlyItemUnit(const std::string& id, int typeId, Vec2 from) {
    GameObject* prop = ItemProp::Spawn(from, id);
    GamePlayController* board = GamePlayController::Instance();
    UIController* hub = UIController::Instance();
    // With a board, inventory slot items head for the inventory button and others for the queue.
    // Without one, the play button is the target, and if that is missing too the fixed point (162,
    // 192) is used.
    Vec2 target = kFallbackItemTarget;
    if (board) {
        GameObject* button = typeId == reward_rule::kInventorySlotItem
                                 ? board->BtnInventory.Get()
                                 : (hub ? hub->tfInQueue.Get() : nullptr);
        target = WorldPositionOf(button);
    } else if (GameObject* play = hub ? hub->goBtnPlay.Get() : nullptr) {
        target = WorldPositionOf(play);
    }
    engine::Tweens()
        .Scale(prop->transform(), prop->transform().localScale * (0.5f / 0.7f), 1)
        .SetDelay(0.5)
        .SetEase(engine::Ease::OutQuart);
    if (auto* mover = prop->GetComponent<CurveMove>()) {
        mover->SetUpData(target, from, 0.5f, 0.3f, {}, true, false);
    }
    engine::Object::Destroy(prop, 1);
    if (board) board->InitInQueueItem();
}

// --- the discovery popup ---

DiscoveryRewardsPanel* DiscoveryRewardsPanel::Spawn() {
    // One row placed at -200 leaves the upper part of the window to the name, description and
    // icon. BuildPanel also puts a RewardPanelController on this root, which SetUpData looks up
    // later; its pack stays empty, so Start adds no cells by itself.
    PanelParts parts =
        BuildPanel("DiscoveryRewardsPanel", engine::Texts().Get("txt_discovery_title"), {920, 1240},
                   true, -200);
    GameObject* window = parts.popup.window;
    auto* panel = parts.popup.root->AddComponent<DiscoveryRewardsPanel>();
    panel->txtItemName =
        AddLabel(engine::CreateUiObject("ItemName", window, {0.5f, 0.5f}, {0, 400}, {800, 80}), "",
                 60, Color::Bytes(0xFF, 0xC8, 0x3A), kAmountOutline);
    panel->txtItemDes = AddBodyText(window, "ItemDes", "", {0, 300}, {780, 120}, 40);
    GameObject* holder = engine::CreateUiObject("IconHolder", window, {0.5f, 0.5f}, {}, {300, 300});
    GameObject* shine = engine::CreateUiObject("Shine", holder, {0.5f, 0.5f}, {0, 70}, {420, 420});
    engine::AddImage(shine, engine::art::kUiAtlas, ui::kGlow)->color =
        Color::Bytes(0xFF, 0xE6, 0x8A);
    engine::Tweens()
        .RotateLocal(shine->transform(), 360, 10)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .SetOwner(panel);
    GameObject* icon = engine::CreateUiObject("Icon", holder, {0.5f, 0.5f}, {0, 70}, {160, 160});
    auto* image = icon->AddComponent<engine::Image>();
    image->raycastTarget = false;
    icon->AddComponent<DisplayItem>()->image = image;
    icon->transform().localScale = {1.6f, 1.6f};
    panel->imgIcon = image;
    // The holder, not the icon, is stored, so that moving it carries the shine and the icon
    // together.
    panel->tfIcon = holder;
    return panel;
}

void DiscoveryRewardsPanel::SetUpData(const std::string& ItemID, int Level) {
    PlayGameplaySound("sfx_lv_up_available");
    auto& texts = engine::Texts();
    if (engine::Text* name = txtItemName.Get()) name->text = texts.Get("name_" + ItemID);
    if (engine::Text* description = txtItemDes.Get()) {
        // The catalogue's own descriptions stand in where no info text is written.
        const std::string key = texts.Has("Info_" + ItemID) ? "Info_" + ItemID : "des_" + ItemID;
        description->text = texts.Get(key);
    }
    if (engine::Image* icon = imgIcon.Get()) {
        if (auto* display = icon->gameObject().GetComponent<DisplayItem>()) {
            display->SetUpData("icon_" + ItemID, "", true);
        }
    }
    std::vector<KeyValue> rewards;
    // Without a level there are no rewards and the row of cells hides. The icon sits 70 above its
    // holder, so -270 puts it at -200, the height of that hidden row. With a level the holder goes
    // to the centre instead.
    Vec2 iconAt{0, -270};
    if (Level > 0) {
        iconAt = {};
        DataController* data = DataController::Instance();
        if (const DiscoveryReward* reward = data ? data->GetDiscoveryReward(Level) : nullptr) {
            rewards = reward->Rewards;
        }
    }
    if (GameObject* holder = tfIcon.Get()) holder->transform().localPosition = iconAt;
    // Called even with an empty list, because that is what hides the unused row. With rewards,
    // this call is also the moment they are granted.
    if (auto* panel = gameObject().GetComponent<RewardPanelController>()) panel->SetUpData(rewards);
}
