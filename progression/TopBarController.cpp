/*
 * Builds the bar from code and keeps it in step with DataController, which holds the real numbers;
 * the labels are only a view of them. Create wires the parts into the component's fields, Start
 * fills them and subscribes to the message bus, and from then on messages lead through Handle to
 * UpdateStatus. Update adds two slow timers, one for energy and one for the gem badge. Fly-ins go
 * through FlyCurrency, which animates a label toward a balance that the caller must already have
 * changed. References to parts are checked before use, so a bar with a missing part still works.
 */
#include "progression/TopBarController.h"

#include <cmath>

#include "backend_client/mail/ZTRMailBox.h"
#include "core/AudioController.h"
#include "core/ButtonClickAudio.h"
#include "core/DataController.h"
#include "core/MessageManager.h"
#include "core/Numbers.h"
#include "core/ScreenArt.h"
#include "core/ServiceCalls.h"
#include "core/ToolHelper.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/Popup.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "monetization/ads/AdsController.h"
#include "monetization/shop/ShopPanelController.h"
#include "monetization/shop/StarterPackIcon.h"
#include "progression/BuyEnergyController.h"
#include "progression/CashExchangeController.h"
#include "progression/CurveMove.h"
#include "progression/ItemDoneTaskController.h"
#include "progression/PanelLevelController.h"
#include "restaurant/DecorationSkinPanel.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

// Start subscribes and OnDestroy unsubscribes by walking this same list, so a type added here is
// covered at both ends. Handle needs a branch only if the type calls for more than a refresh.
constexpr RuvoMessageType kHandled[] = {RuvoMessageType::OnDataChange, RuvoMessageType::OnGainExp,
                                        RuvoMessageType::OnUpdateMailBox};
constexpr const char* kTopNotificationPref = "should_show_top_notification";
constexpr float kBarHeight = 170;
constexpr float kPillHeight = 86;
constexpr float kCounterIconSize = 104;
constexpr float kFlyIconScale = 0.6f;
const Color kCounterOutline = Color::Bytes(0x3B, 0x24, 0x14);

engine::Image* AddIcon(GameObject* parent, const std::string& name, const std::string& icon,
                       Vec2 at, float size) {
    engine::Image* image =
        engine::AddImage(engine::CreateUiObject(name, parent, {0.5f, 0.5f}, at, {size, size}),
                         art::ItemIconAtlas(), icon);
    // The icon lies over the pill's button, so it must let taps through to it.
    if (image) image->raycastTarget = false;
    return image;
}

// What the caller needs for wiring: the pill for its click handler, the label for the amount and
// the icon as the place where fly-ins land.
struct CounterParts {
    GameObject* pill;
    engine::Text* value;
    GameObject* icon;
};

// A counter: a dark pill with the currency's icon on its left end, the
// amount, and a green plus on its right end; the whole pill is the button.
CounterParts AddCounterPill(GameObject* bar, const std::string& name, const std::string& icon,
                            float x, float width, bool plus) {
    GameObject* pill =
        engine::CreateUiObject(name, bar, {0.5f, 0.5f}, {x, 6}, {width, kPillHeight});
    engine::AddImage(pill, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)->color =
        Color(0.16f, 0.1f, 0.08f, 0.72f);
    // The button has no action yet; each caller adds its own handler to the returned pill.
    pill->AddComponent<engine::Button>();
    pill->AddComponent<ButtonClickAudio>()->btnClickAudio = "ui_click";
    // For a pill 260 wide the icon's centre lies at -130 + 36 = -94 from the middle, and the label
    // below gets 260 - 150 = 110 of width, which leaves room for the icon and the plus.
    engine::Image* picture = AddIcon(pill, "Icon", icon, {-width / 2 + 36, 2}, kCounterIconSize);
    engine::Text* value = AddLabel(
        engine::CreateUiObject("Value", pill, {0.5f, 0.5f}, {14, 2}, {width - 150, kPillHeight}),
        "0", 48, Color::White(), kCounterOutline);
    if (plus) {
        GameObject* add = engine::CreateUiObject("Plus", pill, {1, 0.5f}, {-8, 0}, {62, 62});
        engine::AddImage(add, engine::art::kUiAtlas, ui::kButtonGreen, engine::Image::Type::Sliced)
            ->raycastTarget = false;
        AddLabel(engine::CreateStretchedUiObject("Text", add, {0, 0, 0, 4}), "+", 50,
                 Color::White(), Color::Bytes(0x2D, 0x6A, 0x1E));
    }
    // Without an icon image the pill itself stands in, so that fly-ins still have a target.
    return {pill, value, picture ? &picture->gameObject() : pill};
}

// A red disc with a text at the object's top right, hidden.
engine::Text* AddCornerBadge(GameObject* parent, const std::string& name, const std::string& text,
                             Vec2 offset, engine::Ref<GameObject>* badgeRef) {
    GameObject* badge = engine::CreateUiObject(name, parent, {1, 1}, offset, {58, 58});
    engine::AddImage(badge, engine::art::kUiAtlas, ui::kBadge)->raycastTarget = false;
    badge->SetActive(false);
    if (badgeRef) *badgeRef = badge;
    return AddLabel(engine::CreateStretchedUiObject("Text", badge, {0, 0, 0, 4}), text, 32,
                    Color::White(), Color::Bytes(0x7A, 0x14, 0x14));
}

void AddLevelBadge(GameObject* bar, TopBarController& top) {
    GameObject* badge = engine::CreateUiObject("BtnLevel", bar, {0, 0.5f}, {100, 2}, {150, 150});
    GameObject* glow = engine::CreateUiObject("CanLevelUp", badge, {0.5f, 0.5f}, {}, {250, 250});
    engine::AddImage(glow, engine::art::kUiAtlas, ui::kGlow)->color =
        Color::Bytes(0xFF, 0xE0, 0x6A);
    glow->SetActive(false);
    // The pulse loops without end, even while the glow is hidden. UpdateStatus only switches the
    // object on and off and leaves the tween alone.
    engine::Tweens()
        .Scale(glow->transform(), 1.15f, 0.6)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutQuad)
        .SetOwner(&top);
    top.effCanLevelUp = glow;
    engine::AddImage(badge, engine::art::kUiAtlas, ui::kClock)->color =
        Color::Bytes(0xFF, 0xC8, 0x3A);
    // This dark disc covers the gold one by the share of tasks still to do, so gold shows more as
    // tasks get done. The face is inset by 22 against 8 here, which leaves a ring 14 wide on which
    // the progress can be read.
    GameObject* todo = engine::CreateStretchedUiObject("TaskLevelProgress", badge, {8, 8, 8, 8});
    engine::Image* fill = engine::AddImage(todo, engine::art::kUiAtlas, ui::kClock);
    fill->color = Color::Bytes(0x3A, 0x5C, 0x9E);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Radial360;
    fill->fillOrigin = 2;
    fill->raycastTarget = false;
    top.TaskLevelProgress = fill;
    GameObject* face = engine::CreateStretchedUiObject("Face", badge, {22, 22, 22, 22});
    engine::AddImage(face, engine::art::kUiAtlas, ui::kClock)->color =
        Color::Bytes(0x2B, 0x6C, 0xD8);
    face->GetComponent<engine::Image>()->raycastTarget = false;
    top.levelText = AddLabel(engine::CreateStretchedUiObject("Level", badge, {0, 0, 0, 6}), "1", 58,
                             Color::White(), Color::Bytes(0x12, 0x2E, 0x66));
    badge->AddComponent<engine::Button>()->onClick.Add([&top] { top.OnClickLevelBtn(); }, &top);
    badge->AddComponent<ButtonClickAudio>()->btnClickAudio = "ui_click";
    // No badge reference is kept: ShowMailCount finds the badge as the parent of this text, so the
    // text must stay a direct child of it.
    top.txtAmount = AddCornerBadge(badge, "Mail", "0", {-6, -6}, nullptr);
}

// The energy pill has two faces, Normal and Unlimited, and ActiveUnlimitedEnergyUI shows one at a
// time. The icon and the plus hang on the pill itself, so they stay visible with both.
void AddEnergyCounter(GameObject* bar, TopBarController& top) {
    CounterParts energy = AddCounterPill(bar, "BtnEnergy", "icon_Energy", -195, 260, true);
    energy.pill->GetComponent<engine::Button>()->onClick.Add([&top] { top.OnClickEnergyBtn(); },
                                                             &top);
    top.tfEnergy = energy.icon;
    GameObject* normal = engine::CreateStretchedUiObject("Normal", energy.pill);
    // The label was created directly on the pill. It moves under Normal so that the amount
    // disappears together with the countdown when energy is unlimited.
    energy.value->gameObject().SetParent(normal);
    top.energyText = energy.value;
    top.goEnergyNormal = normal;
    top.energyCountDownText =
        AddLabel(engine::CreateUiObject("CountDown", normal, {0.5f, 0}, {8, -22}, {200, 44}),
                 "02:00", 32, Color::Bytes(0xFF, 0xF3, 0xC4), kCounterOutline);

    GameObject* unlimited = engine::CreateStretchedUiObject("Unlimited", energy.pill);
    GameObject* forever =
        engine::CreateUiObject("Infinity", unlimited, {0.5f, 0.5f}, {8, 2}, {130, kPillHeight});
    AddLabel(forever, "\xE2\x88\x9E", 64, Color::Bytes(0xB8, 0xF5, 0x6A), kCounterOutline);
    top.tfUnlimitEnergy = forever;
    top.unlimitedEnergyCountDownText =
        AddLabel(engine::CreateUiObject("CountDown", unlimited, {0.5f, 0}, {8, -22}, {200, 44}), "",
                 32, Color::Bytes(0xB8, 0xF5, 0x6A), kCounterOutline);
    // Starts on the normal face; UpdateStatus, called from Start, picks the face that fits the
    // data.
    unlimited->SetActive(false);
    top.goUnlimitedEnergy = unlimited;
}

// The bar's entrance and exit for the hub's side regions: it drops in from
// above the screen on "TopLeftOn" and rises out on "TopLeftOff".
class BarSlide : public engine::StateMachineBehaviour {
public:
    BarSlide(engine::Ref<engine::RectTransform> bar, Vec2 shown)
        : bar_(std::move(bar)), shown_(shown) {}

    void OnStateEnter(engine::Animator&, const engine::AnimatorState& state) override {
        engine::RectTransform* rect = bar_.Get();
        if (!rect) return;
        const bool in = state.name == "TopLeftOn";
        engine::Ref<engine::RectTransform> bar = bar_;
        const Vec2 shown = shown_;
        // A quick switch between on and off would otherwise leave two tweens writing the same
        // position.
        engine::Tweens().KillTarget(rect);
        // Only the entrance jumps to its starting point. Create puts the bar at y = -170 / 2 - 24
        // = -109, so it enters from 151 down to -109. The exit starts from wherever the bar is at
        // that moment, which keeps an interrupted entrance smooth.
        if (in) rect->SetAnchoredPosition(shown + Vec2{0, kSlideHeight});
        engine::Tweens()
            .To(
                rect, [bar] { return bar ? bar->anchoredPosition().y : 0.0f; },
                [bar, shown](float y) {
                    if (bar) bar->SetAnchoredPosition({shown.x, y});
                },
                in ? shown.y : shown.y + kSlideHeight, in ? 0.4 : 0.25)
            .SetEase(in ? engine::Ease::OutBack : engine::Ease::InQuad);
    }

private:
    static constexpr float kSlideHeight = 260;
    engine::Ref<engine::RectTransform> bar_;
    Vec2 shown_;
};

// Call this once the bar is in its final place, because the current position is stored as the
// shown one. The lengths 0.4 and 0.25 match the tween times in OnStateEnter and have to change
// with them.
void AddSlide(GameObject* bar) {
    auto* rect = bar->GetComponent<engine::RectTransform>();
    auto* animator = bar->AddComponent<engine::Animator>();
    animator->AddState({"TopLeftOn", 0.4f, ""});
    animator->AddState({"TopLeftOff", 0.25f, ""});
    auto slide = std::make_shared<BarSlide>(rect, rect->anchoredPosition());
    animator->AddBehaviour("TopLeftOn", slide);
    animator->AddBehaviour("TopLeftOff", slide);
}

// The end of the content: what waits past the last level.
void OpenEndOfContentScreen() {
    auto& texts = engine::Texts();
    PopupParts popup = CreatePopup("The_end", {900, 720}, texts.Get("txt_the_end_title"));
    AddIcon(popup.window, "Star", "icon_Exp", {0, 120}, 200);
    AddBodyText(popup.window, "Message", texts.Get("txt_the_end_message"), {0, -70}, {760, 200},
                46);
    GameObject* root = popup.root;
    auto close = [root] { PlayDisappearAndDestroy(*root); };
    AddLabelledButton(popup.window, "OK", texts.Get("txt_ok"), ui::kButtonGreen, {0, -250},
                      {360, 140})
        ->onClick.Add(close);
    popup.close->onClick.Add(close);
}

}  // namespace

// --- the bar itself ---

TopBarController* TopBarController::Create(GameObject* screen) {
    GameObject* bar = engine::CreateUiObject("TopBar", screen, {0.5f, 1}, {0, -kBarHeight / 2 - 24},
                                             {1060, kBarHeight});
    engine::AddImage(bar, engine::art::kUiAtlas, ui::kPanelDark, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    // The component comes before the parts because the helpers below write their references into
    // its fields.
    auto* top = bar->AddComponent<TopBarController>();
    AddLevelBadge(bar, *top);
    AddEnergyCounter(bar, *top);

    // Positions count from the bar's middle. At 260 wide, energy spans -325 to -65, coins -30 to
    // 230 and gems 260 to 520, inside a bar that ends at 530. A wider pill or a further counter
    // means moving the others.
    CounterParts coins = AddCounterPill(bar, "BtnCoin", "icon_Coin", 100, 260, true);
    coins.pill->GetComponent<engine::Button>()->onClick.Add([top] { top->OnClickCashExchange(); },
                                                            top);
    top->goldText = coins.value;
    top->tfGold = coins.icon;

    CounterParts gems = AddCounterPill(bar, "BtnGem", "icon_Gem", 390, 260, true);
    gems.pill->GetComponent<engine::Button>()->onClick.Add(
        [top] { top->OnClickOpenShop("GemsShop"); }, top);
    top->rubyText = gems.value;
    top->tfRuby = gems.icon;
    AddCornerBadge(gems.pill, "GemAd", "!", {-4, 4}, &top->gemNotification);
    AddSlide(bar);
    return top;
}

void TopBarController::Awake() {
    TakeInstancePlace();
}

void TopBarController::Start() {
    // A bar without an offers icon of its own points at its screen's.
    if (StarterPackIcon* offers = StarterPackIcon::Instance(); offers && !goStarterPackIcon)
        goStarterPackIcon = &offers->gameObject();
    DataController* data = DataController::Instance();
    if (engine::Image* fill = TaskLevelProgress.Get(); fill && data) {
        fill->fillAmount = 1 - data->GetTaskLevelProgress();
    }
    UpdateStatus();
    if (MessageManager* bus = MessageManager::Instance()) {
        for (RuvoMessageType type : kHandled) bus->AddSubcriber(type, this);
    }
    CheckNotification();
    // The mail count arrives through a callback that may run after the scene has closed, so it
    // holds a Ref and does nothing if the bar is gone.
    engine::Ref<TopBarController> self = this;
    ZTR::ZTRMailBox::GetMailNumber([self](const ZTR::ZTRMailBox::MailNumnberInfo& counts) {
        if (TopBarController* top = self.Get()) top->ShowMailCount(counts.Total);
    });
}

void TopBarController::OnDestroy() {
    if (MessageManager* bus = MessageManager::Instance()) {
        for (RuvoMessageType type : kHandled) bus->RemoveSubcriber(type, this);
    }
}

// Each message refreshes all counters first, whatever its type. A mailbox message without an int
// as its first value leaves the mail badge as it was. For gained experience the sound depends on
// whether the player can level up now.
void TopBarController::Handle(const Message& message) {
    UpdateStatus();
    if (message.type == RuvoMessageType::OnUpdateMailBox) {
        if (std::optional<int> total = message.Get<int>(0)) ShowMailCount(*total);
    } else if (message.type == RuvoMessageType::OnGainExp) {
        DataController* data = DataController::Instance();
        if (AudioController* audio = AudioController::Instance()) {
            audio->PlaySfx(data && data->CanLevelUp() ? sfxLvUpAvailable : sfxCollectExperience);
        }
    }
}

void TopBarController::ShowMailCount(int total) {
    engine::Text* amount = txtAmount.Get();
    if (!amount) return;
    amount->text = std::to_string(total);
    // The badge hides at zero, but the text is still written, so it holds the right number when
    // the badge next appears.
    if (GameObject* badge = amount->gameObject().parent()) badge->SetActive(total > 0);
}

// Amounts are written at once, without counting. FlyCurrency takes the label's text as the start
// of its count, so what is written here can become that start.
void TopBarController::UpdateStatus() {
    DataController* data = DataController::Instance();
    if (!data) return;
    auto write = [](const engine::Ref<engine::Text>& text, int value) {
        if (engine::Text* t = text.Get()) t->text = std::to_string(value);
    };
    write(levelText, data->Level());
    write(goldText, data->Gold());
    write(rubyText, data->Gem());
    write(energyText, data->Energy());
    // A level without data keeps the ring fully covered and so never shows the glow. Otherwise
    // progress 0.75 gives fill 0.25 and no glow, and progress 1 gives 0, which turns the glow on.
    float fill = 1;
    if (data->GetPlayerLevelData(data->Level())) fill = 1 - data->GetTaskLevelProgress();
    if (engine::Image* progress = TaskLevelProgress.Get()) progress->fillAmount = fill;
    engine::SetActive(effCanLevelUp, fill <= 0);
    ActiveUnlimitedEnergyUI(data->IsInfinityEnergy);
}

void TopBarController::CheckNotification() {
    DataController* data = DataController::Instance();
    AdsController* ads = AdsController::Instance();
    // The preference counts as 1 until OnClickOpenShop writes 0, so the badge invites only a
    // player who has not yet opened the shop from here. The null checks stand before the calls
    // that depend on them. Level 5 is the first that qualifies, the same limit as for opening the
    // shop.
    const bool show = engine::Prefs().GetInt(kTopNotificationPref, 1) == 1 && ads &&
                      ads->CanShowAds("Ad_Gem") && ads->IsRewardVideoAdsReady() && data &&
                      data->Level() > 4;
    engine::SetActive(gemNotification, show);
}

void TopBarController::UpdateTextEnergyCountTime(bool active, const std::string& text) {
    engine::Text* countDown = energyCountDownText.Get();
    if (!countDown) return;
    // countDownShown_ remembers the label's state, so the once-a-second call touches the object
    // only on a change. It starts as true because the label is created visible; hiding the label
    // elsewhere would put the two out of step.
    if (active != countDownShown_) {
        countDown->gameObject().SetActive(active);
        countDownShown_ = active;
    }
    countDown->text = text;
}

void TopBarController::ActiveUnlimitedEnergyUI(bool active) {
    engine::SetActive(goEnergyNormal, !active);
    engine::SetActive(goUnlimitedEnergy, active);
}

// --- the timers ---

void TopBarController::Update() {
    const double now = engine::Time::time();
    if (now - timeStamp > kEnergyCheckSeconds) {
        timeStamp = now;
        CheckEnergy();
    }
    if (now - notiTimeStamp > kBadgeCheckSeconds) {
        notiTimeStamp = now;
        CheckNotification();
    }
}

void TopBarController::CheckEnergy() {
    DataController* data = DataController::Instance();
    if (!data) return;
    // Unlimited energy is tested first and returns early, so no regeneration is requested from
    // here while it lasts. Only the countdown text changes; UpdateStatus switches the face.
    if (data->IsInfinityEnergy) {
        if (engine::Text* countDown = unlimitedEnergyCountDownText.Get()) {
            countDown->text = ToolHelper::GetTextTime(data->GetInfinityEnergyRemain());
        }
        return;
    }
    // At or above the maximum there is nothing to wait for, so the countdown hides and
    // regeneration is not asked for.
    if (data->Energy() >= DataController::ENERGY_MAX) {
        UpdateTextEnergyCountTime(false, "");
        return;
    }
    const double now = ToolHelper::ConvertToUnixTimeNow();
    // A clock set back restarts the period now (the shared rule moves the
    // stamp), so the countdown shows a whole period.
    const double elapsed = std::max(0.0, std::trunc(now - data->GetGameData().EnergyTimeStamp));
    // The energy number is not written here. The message comes back to this bar through Handle,
    // and other subscribers hear of the new energy too.
    if (data->RegenerateEnergy(now) > 0)
        MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    UpdateTextEnergyCountTime(true,
                              ToolHelper::GetTextTime(DataController::ENERGY_COOLDOWN - elapsed));
}

// --- the buttons ---

void TopBarController::OnClickEnergyBtn() {
    DataController* data = DataController::Instance();
    // Up to level 3 the tap has no effect; the shop opens its door one level later.
    if (!data || data->Level() <= 3) return;
    BuyEnergyController::Spawn(true);
}

void TopBarController::OnClickCashExchange() {
    CashExchangeController::Spawn();
}

void TopBarController::OnClickLevelBtn() {
    if (DecorationSkinPanel::IsOpen()) return;
    DataController* data = DataController::Instance();
    if (!data) return;
    // The comparison is for equality, so exactly level 169 gets the closing popup and every other
    // level gets the level panel.
    if (data->Level() == kEndOfContentLevel) {
        OpenEndOfContentScreen();
        return;
    }
    PanelLevelController::Spawn();
}

void TopBarController::OnClickOpenShop(const std::string& focusRegion) {
    DataController* data = DataController::Instance();
    if (!data || data->Level() <= 4) return;
    // The preference must be written before CheckNotification runs below, since that is what makes
    // the badge vanish at once. A tap at level 4 or lower returns earlier and leaves it unchanged.
    engine::Prefs().SetInt(kTopNotificationPref, 0);
    ShopPanelController::Spawn(focusRegion);
    CheckNotification();
}

// --- the fly-ins ---

namespace {

// Member pointers let FlyCurrency serve all three currencies: each entry names the label to write,
// the tween to remember and the balance to read. A new currency needs an entry here and the
// matching fields in the class.
const TopBarController::Counter kGold{"Coin", &TopBarController::goldText,
                                      &TopBarController::CoinTweentext, &DataController::Gold,
                                      TopBarController::kCountSeconds};
const TopBarController::Counter kGem{"Gem", &TopBarController::rubyText,
                                     &TopBarController::GemTweentext, &DataController::Gem,
                                     TopBarController::kCountSeconds};
// The energy counter counts a hair longer.
const TopBarController::Counter kEnergy{"Energy", &TopBarController::energyText,
                                        &TopBarController::EnergyTweentext, &DataController::Energy,
                                        0.51f};

void PlayGameplaySound(const char* name) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySoundGamePlay(name);
}

}  // namespace

// The short form plays the sound and aims at the bar's own icon; the form with a destination stays
// silent. The ruby and energy pairs follow the same split.
void TopBarController::SpawnEarnGoldEffect(Vec2 spawnPos, int amount) {
    PlayGameplaySound("sfx_collect_coins");
    SpawnEarnGoldEffect(spawnPos, WorldPositionOf(tfGold.Get()), amount);
}

void TopBarController::SpawnEarnGoldEffect(Vec2 spawnPos, Vec2 desPos, int amount) {
    FlyCurrency(kGold, spawnPos, desPos, amount);
}

void TopBarController::SpawnEarnRubyEffect(Vec2 spawnPos, int amount) {
    PlayGameplaySound("sfx_collect_gems");
    SpawnEarnRubyEffect(spawnPos, WorldPositionOf(tfRuby.Get()), amount);
}

void TopBarController::SpawnEarnRubyEffect(Vec2 spawnPos, Vec2 desPos, int amount) {
    FlyCurrency(kGem, spawnPos, desPos, amount);
}

void TopBarController::SpawnEarnEnergyEffect(Vec2 spawnPos, int amount) {
    PlayGameplaySound("sfx_collect_energy");
    DataController* data = DataController::Instance();
    const bool unlimited = data && data->IsInfinityEnergy;
    // With unlimited energy the icons aim at the infinity sign, which is part of the face shown
    // then.
    SpawnEarnEnergyEffect(spawnPos, WorldPositionOf((unlimited ? tfUnlimitEnergy : tfEnergy).Get()),
                          amount);
}

void TopBarController::SpawnEarnEnergyEffect(Vec2 spawnPos, Vec2 desPos, int amount) {
    FlyCurrency(kEnergy, spawnPos, desPos, amount);
}

void TopBarController::SpawnEarnUnlimitEnergyEffect(Vec2 spawnPos) {
    PlayGameplaySound("sfx_collect_energy");
    // Aims at the ordinary energy icon, which sits on the pill and is visible whichever face is
    // showing.
    SpawnEarnUnlimitEnergyEffect(spawnPos, WorldPositionOf(tfEnergy.Get()));
}

void TopBarController::SpawnEarnUnlimitEnergyEffect(Vec2 spawnPos, Vec2 desPos) {
    CurveMove* mover =
        CreateFlyIcon("PropUnlimitedEnergy", "icon_210_4_1", spawnPos, kFlyIconScale);
    engine::Ref<TopBarController> self = this;
    mover->SetUpData(
        desPos, spawnPos, 1, kFirstPropDelay,
        [self] {
            // This changes the look only. IsInfinityEnergy has to be set in the data as well, or
            // the next UpdateStatus returns to the normal face.
            if (TopBarController* top = self.Get()) top->ActiveUnlimitedEnergyUI(true);
        },
        true, false);
}

void TopBarController::FlyCurrency(const Counter& counter, Vec2 spawnPos, Vec2 desPos, int amount) {
    // An amount of 3 sends three icons with delays 0.3, 0.45 and 0.6; an amount of 200 sends five,
    // the last after 0.9. Zero or less sends none, yet the label still counts to the balance.
    const int props = std::min(amount, kMostCurrencyProps);
    for (int i = 0; i < props; ++i) {
        CurveMove* mover =
            CreateFlyIcon(std::string("Prop") + counter.key,
                          ItemDoneTaskController::IconOf(counter.key), spawnPos, kFlyIconScale);
        mover->SetUpData(desPos, spawnPos, 1, kFirstPropDelay + kPropDelayStep * i, {}, true,
                         false);
    }
    engine::Tween& remembered = this->*counter.tween;
    // Drops a count that is still waiting out its delay, as when several units of one currency are
    // granted in a row. The new count, aimed at the latest balance, takes its place.
    remembered.Kill();
    DataController* data = DataController::Instance();
    engine::Text* label = (this->*counter.text).Get();
    // The icons are already on their way here; without data or a label only the counting is left
    // out.
    if (!data || !label) return;
    engine::Ref<engine::Text> text = label;
    engine::Tween TopBarController::*tween = counter.tween;
    // The start is the number on the label, or 0 if it cannot be parsed, and the end is the
    // balance at this moment, not start plus amount. With 100 on the label and a balance of 150,
    // gold counts from 100 to 150, beginning after 0.8 and done at 1.3.
    remembered = engine::Tweens()
                     .ToInt(
                         label, [text] { return text ? ParseInt(text->text).value_or(0) : 0; },
                         [this, text, tween](int value) {
                             if (text) text->text = std::to_string(value);
                             this->*tween = {};
                         },
                         (data->*counter.amount)(), counter.countSeconds)
                     .SetDelay(kCountDelay)
                     .SetEase(engine::Ease::Linear)
                     .SetOwner(this);
}
