/*
 * Runs the pack offers icon: one button for the starter pack or one for the current progress pack,
 * with a shared clock below. OnEnable and each data change decide what to show; a starter pack on
 * offer comes first, otherwise SetProgressPack moves the saved progress record on and shows its
 * pack. Both paths set packLifeTime and restart CountDown, which counts that field down. Clicks,
 * mini cards and the delayed opening lead through OpenPanel to a PackController. With
 * isInMergePlay set, no buttons are built and updates are ignored, but the panels and mini cards
 * can still be asked for.
 */
#include "monetization/shop/StarterPackIcon.h"

#include <algorithm>

#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/JsonRecord.h"
#include "core/KeyValue.h"
#include "core/MessageManager.h"
#include "core/Numbers.h"
#include "core/ScreenArt.h"
#include "core/ToolHelper.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/CallbackWhenClose.h"
#include "core/ui/Popup.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "liveops/LiveopsController.h"
#include "monetization/shop/PackController.h"
#include "monetization/shop/PackCountDown.h"
#include "monetization/shop/Packs.h"
#include "progression/ItemDoneTaskController.h"
#include "progression/TopBarController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

const Color kOutline = Color::Bytes(0x5A, 0x33, 0x12);
const Color kRed = Color::Bytes(0xE8, 0x3C, 0x3C);

// May be null, so the methods below test the result before using it.
DataController* Data() {
    return DataController::Instance();
}
// Every window and cooldown in this code is measured on this clock, so a stamp stored from it must
// be compared with it and not with another time source.
double Now() {
    return GlobalTimer::GameNow();
}

// The seconds left of the running progress pack's window.
double ProgressSecondsLeft() {
    DataController* data = Data();
    if (!data) return 0;
    // A window that has just ended reads as the next one: 5 seconds past the end gives a full
    // window less 5. Only one window is added, so a much older stamp still yields a negative
    // number, which CountDown treats as over.
    const double left = data->GetGameData().ProgressPackTimeStamp + kProgressPackSeconds - Now();
    return left > 0 ? left : left + kProgressPackSeconds;
}

// The entries of "config/ProgressPackConfig"; none (logged) when it cannot
// be read.
std::vector<KeyValue> ReadProgressConfig() {
    const std::optional<std::string> text = engine::Assets().LoadText("config/ProgressPackConfig");
    std::string error;
    // Parsing is skipped when the file has no text; `error` then stays unset and the log says
    // "missing" instead. Either way the callers get an empty list and carry on without progress
    // packs.
    auto packs = text ? json_record::Parse<std::vector<KeyValue>>(*text, error) : std::nullopt;
    if (!packs) {
        engine::log::Error("the progress packs cannot be read (" +
                           (text ? error : std::string("missing")) + ")");
        return {};
    }
    return *packs;
}

bool ValidIndex(int index, size_t size) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // number.
    return index >= 0 && static_cast<size_t>(index) < size;
}

// A small offer card: the pack's first item, its name and a way to open it.
void BuildMiniCard(GameObject* card, const std::string& icon, const std::string& title,
                   const std::string& buttonLabel, std::function<void()> onOpen) {
    engine::AddImage(card, engine::art::kUiAtlas, ui::kFrame, engine::Image::Type::Sliced);
    // Glow and icon share one centre, 80 in from the card's left edge, and take no raycasts.
    engine::AddImage(engine::CreateUiObject("Glow", card, {0, 0.5f}, {80, 0}, {140, 140}),
                     engine::art::kUiAtlas, ui::kGlow)
        ->raycastTarget = false;
    engine::AddImage(engine::CreateUiObject("Icon", card, {0, 0.5f}, {80, 0}, {100, 100}),
                     art::ItemIconAtlas(), icon)
        ->raycastTarget = false;
    AddLabel(engine::CreateUiObject("Title", card, {0.5f, 0.5f}, {-40, 0}, {440, 70}), title, 38,
             Color::White(), kOutline);
    engine::Button* open =
        AddLabelledButton(card, "MiniPackOpen", buttonLabel, ui::kButtonGreen, {290, 0}, {200, 90});
    // The callback is taken by value and moved on, so the button owns it and the caller's copy
    // need not live on.
    open->onClick.Add(std::move(onOpen));
}

}  // namespace

StarterPackIcon* StarterPackIcon::Spawn(GameObject* parent, bool isInMergePlay) {
    GameObject* root = engine::CreateUiObject("PackOffers", parent, {0.5f, 0.5f}, {}, {180, 400});
    // OnEnable reads isInMergePlay and the buttons, so the object stays inactive until these are
    // set.
    root->SetActive(false);
    auto* icon = root->AddComponent<StarterPackIcon>();
    icon->isInMergePlay = isInMergePlay;
    // The merge screen variant has no icon of its own; the references to buttons and labels stay
    // empty, which the methods below allow for.
    if (isInMergePlay) {
        root->SetActive(true);
        return icon;
    }
    engine::Ref<StarterPackIcon> self = icon;

    engine::Button* starter =
        AddLabelledButton(root, "StarterPackIcon", "", ui::kButtonOrange, {0, 100}, {170, 170});
    engine::AddImage(
        engine::CreateUiObject("Box", &starter->gameObject(), {0.5f, 0.5f}, {0, 4}, {130, 130}),
        art::ItemIconAtlas(), "icon_300_4_3")
        ->raycastTarget = false;
    GameObject* sale =
        engine::CreateUiObject("Sale", &starter->gameObject(), {1, 1}, {-10, -20}, {116, 90});
    engine::AddImage(sale, engine::art::kUiAtlas, ui::kBadge)->color = kRed;
    // The text is left blank here; SetClockStarterPack writes the discount of the pack whose turn
    // it is.
    icon->saleText = AddLabel(engine::CreateStretchedUiObject("Label", sale), "", 26,
                              Color::White(), Color::Bytes(0x7A, 0x14, 0x14));
    starter->onClick.Add([self] {
        if (self) self->OnClickOpen();
    });
    icon->StarterpackBtn = &starter->gameObject();

    GameObject* clock = engine::CreateUiObject("Clock", root, {0.5f, 0.5f}, {0, 0}, {190, 56});
    engine::AddImage(clock, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    GameObject* time = engine::CreateUiObject("Time", clock, {0.5f, 0.5f}, {}, {180, 50});
    icon->coundownText = AddLabel(time, "", 30, Color::White(), kOutline);
    icon->ClockCountDown = clock;

    // One button for each progress pack template, all on the same spot and hidden. SetProgressPack
    // reveals the one whose index is CurrentProgressPack, so the order here must follow the
    // templates. "Lv" counts from 1: index 0 reads "Lv 1", whatever player level the configuration
    // asks for.
    for (size_t n = 0; n < icon->progressPackTemplates.size(); ++n) {
        const int number = static_cast<int>(n);
        engine::Button* progress = AddLabelledButton(root, "ProgressPack_" + std::to_string(n), "",
                                                     ui::kButtonBlue, {0, -110}, {170, 170});
        engine::AddImage(engine::CreateUiObject("Box", &progress->gameObject(), {0.5f, 0.5f},
                                                {0, 8}, {120, 100}),
                         art::ItemIconAtlas(), "icon_Gem")
            ->raycastTarget = false;
        AddLabel(
            engine::CreateUiObject("Level", &progress->gameObject(), {0.5f, 0}, {0, 24}, {160, 44}),
            "Lv " + std::to_string(n + 1), 30, Color::White(), kOutline);
        progress->onClick.Add([self, number] {
            if (self) self->OnBtnProgressPackClick(number);
        });
        progress->gameObject().SetActive(false);
        icon->ProgressBtn.push_back(&progress->gameObject());
    }
    root->SetActive(true);
    return icon;
}

void StarterPackIcon::Awake() {
    // Only one icon may hold the instance place. A newcomer destroys itself before taking the
    // place or subscribing, unless the present holder is already being destroyed, in which case
    // the newcomer takes over.
    if (StarterPackIcon* other = Instance(); other && other != this && !other->IsDestroying()) {
        engine::log::Warning("a second pack offers icon on '" + gameObject().name() + "' removed");
        Object::Destroy(&gameObject());
        return;
    }
    TakeInstancePlace();
    if (MessageManager* bus = MessageManager::Instance())
        bus->AddSubcriber(RuvoMessageType::OnDataChange, this);
}

void StarterPackIcon::OnDestroy() {
    if (MessageManager* bus = MessageManager::Instance())
        bus->RemoveSubcriber(RuvoMessageType::OnDataChange, this);
}

bool StarterPackIcon::IsStarterPackActive() const {
    DataController* data = Data();
    if (!data) return false;
    // Buying either starter pack ends the offer of both.
    const bool bought = std::any_of(packIds.begin(), packIds.end(),
                                    [&](const std::string& id) { return data->IsBuyIAPPack(id); });
    // Offered from level 4 on, the same threshold as the `Level() < 4` tests further down.
    return !bought && data->Level() > 3;
}

bool StarterPackIcon::IsPackActive() const {
    DataController* data = Data();
    // A progress stamp of -1 means that no window is running; SetProgressPack writes it when a
    // window ends.
    return IsStarterPackActive() || (data && data->GetGameData().ProgressPackTimeStamp != -1);
}

int StarterPackIcon::GetActivePack() const {
    DataController* data = Data();
    if (!data) return 0;
    const double start = data->GetTimeStamp(IAPPackHelper::GetTimeStampKey(packIds[0]));
    // With no stamp for the first pack, its window has not begun, so it is still the first one's
    // turn.
    if (start == -1) return 0;
    const std::optional<Pack> first = IAPPackHelper::GetPack(packIds[0]);
    const double lifeTime = first ? first->packLifeTime : 0;
    // The second pack takes over only after the first one's lifetime has fully passed. For a
    // lifetime of 100, 100 seconds after the start still gives 0 and 101 gives 1.
    return Now() - start > lifeTime ? 1 : 0;
}

double StarterPackIcon::StarterSecondsLeft(int index) const {
    DataController* data = Data();
    // The index is clamped to the two starter packs, so a stray value cannot read outside the
    // array.
    const std::string& id = packIds[static_cast<size_t>(std::clamp(index, 0, 1))];
    const std::optional<Pack> pack = IAPPackHelper::GetPack(id);
    // A lifetime of zero or less cannot form a window, so it is refused before
    // RepeatingWindowLeft. The 0 returned makes CountDown hide the clock.
    if (!data || !pack || pack->packLifeTime <= 0) {
        engine::log::Error("starter pack '" + id +
                           "' has no window: the catalogue lacks it or its lifetime is not "
                           "positive; no clock");
        return 0;
    }
    const double start = data->GetTimeStamp(IAPPackHelper::GetTimeStampKey(id));
    return RepeatingWindowLeft(pack->packLifeTime, start, Now());
}

void StarterPackIcon::ShowOffer() {
    engine::SetActive(StarterpackBtn, true);
    engine::SetActive(ClockCountDown, true);
    SetIconActive(true);
    SetClockStarterPack();
}

void StarterPackIcon::Handle(const Message& message) {
    if (message.type != RuvoMessageType::OnDataChange || isInMergePlay) return;
    if (IsStarterPackActive()) {
        ShowOffer();
        return;
    }
    engine::SetActive(StarterpackBtn, false);
    engine::SetActive(ClockCountDown, false);
    // All progress buttons are hidden first, because SetProgressPack shows the current one but
    // does not clear one left from an earlier pack.
    for (const auto& button : ProgressBtn) engine::SetActive(button, false);
    SetProgressPack();
}

void StarterPackIcon::OnEnable() {
    // A rejected duplicate can still be enabled before it is gone; it must not touch the shared
    // progress record.
    if (Instance() != this || isInMergePlay) return;
    if (IsStarterPackActive()) {
        ShowOffer();
        return;
    }
    // With no starter pack on offer, a pending request to open its panel is dropped, so
    // OpenStarterLater finds nothing to do.
    engine::Prefs().SetInt(SHOULD_OPEN_STARTER, 0);
    engine::SetActive(StarterpackBtn, false);
    engine::SetActive(ClockCountDown, false);  // a running progress pack shows it again
    SetProgressPack();
}

void StarterPackIcon::SetIconActive(bool active) {
    GameObject* button = goBtnPackMenu.Get();
    if (!button) return;
    // The button is moved only when the state changes: to the front of its siblings when an offer
    // appears, to the back when it ends. Repeated calls with the same value leave the order alone.
    if (active && !hasPackActive) {
        hasPackActive = true;
        button->SetAsFirstSibling();
    } else if (!active && hasPackActive) {
        hasPackActive = false;
        button->SetAsLastSibling();
    }
}

void StarterPackIcon::SetClockStarterPack() {
    const int active = GetActivePack();
    if (engine::Text* text = saleText.Get())
        text->text = std::to_string(saleValues[static_cast<size_t>(active)]) + "%\nOff";
    // Set before the countdown starts, because its first step tests this value.
    packLifeTime = static_cast<float>(StarterSecondsLeft(active));
    // CountDown lowers a shared field, so two of them running at once would make the clock go
    // twice as fast.
    StopAllRoutines();
    StartRoutine(CountDown());
}

void StarterPackIcon::SetProgressPack() {
    DataController* data = Data();
    if (!data) return;
    // A reference to the live record, so the changes below are what SaveData stores.
    GameData& record = data->GetGameData();
    // Each pass moves the record one step. An expired window is cleared and the loop repeats; with
    // none running, the next pack is started if the level allows and the loop repeats; a running
    // window is shown and ends the method. One call can thus go from an expired pack 0 through to
    // showing pack 1.
    for (;;) {
        if (record.ProgressPackTimeStamp != -1) {
            if (Now() > record.ProgressPackTimeStamp + kProgressPackSeconds) {
                record.ProgressPackTimeStamp = -1;  // the window is over
                data->SaveData(false);
                // Goes round again with the stamp at -1, so the next pack can start at once
                // instead of waiting for another data change.
                continue;
            }
            if (!ValidIndex(record.CurrentProgressPack, ProgressBtn.size())) break;
            engine::SetActive(ProgressBtn[static_cast<size_t>(record.CurrentProgressPack)], true);
            packLifeTime = static_cast<float>(ProgressSecondsLeft());
            StopAllRoutines();
            StartRoutine(CountDown());
            SetIconActive(true);
            return;
        }
        const std::vector<ProgressPackEntry> packs = ReadProgressPacks();
        const int last = record.CurrentProgressPack;
        // The index names the last pack started, so the next is one higher: from -1 it is entry 0.
        // After the last entry there is nothing more to start.
        if (!ValidIndex(last + 1, packs.size())) break;
        // The next pack waits for its level. If it asks for 10 and the player is at 8, the button
        // of the finished pack is hidden and nothing starts; a later data change tries again.
        if (data->Level() < packs[static_cast<size_t>(last + 1)].level) {
            if (ValidIndex(last, ProgressBtn.size()))
                engine::SetActive(ProgressBtn[static_cast<size_t>(last)], false);
            break;
        }
        // Stamp and index are set together and saved once, so a window is not stored with the
        // previous pack's index.
        record.ProgressPackTimeStamp = Now();
        record.CurrentProgressPack = last + 1;
        data->SaveData(false);
    }
    // Reached only by the breaks, that is when no progress pack can be shown.
    SetIconActive(false);
}

engine::Routine StarterPackIcon::CountDown() {
    engine::SetActive(ClockCountDown, true);
    for (;;) {
        if (packLifeTime <= 0) {
            if (engine::Text* text = coundownText.Get()) {
                // The label's parent is the clock pill, so the background disappears together with
                // the text. The next data change or OnEnable decides what to offer then.
                if (GameObject* parent = text->gameObject().parent()) parent->SetActive(false);
            }
            co_return;
        }
        if (engine::Text* text = coundownText.Get())
            text->text = ToolHelper::GetTextTime(packLifeTime);
        // One second is taken off for each wait; setting packLifeTime from outside corrects a
        // running countdown without a restart, which OnClick relies on.
        co_await engine::WaitForSeconds(1);
        packLifeTime -= 1;
    }
}

PackController* StarterPackIcon::OpenPanel(const std::vector<std::string>& templates, int index,
                                           std::optional<PackTimer> timer) {
    // A bad index opens nothing and returns null, so callers must test the result before using the
    // panel.
    if (!ValidIndex(index, templates.size())) {
        engine::log::Error(engine::Cat("no pack panel template ", index, ": nothing opens"));
        return nullptr;
    }
    return PackController::Spawn(templates[static_cast<size_t>(index)], timer);
}

void StarterPackIcon::OnClick(std::function<void()> callbackWhenClose) {
    DataController* data = Data();
    if (!data) return;
    PackController* panel = nullptr;
    if (IsStarterPackActive()) {
        const int active = GetActivePack();
        // The first starter pack runs once; the second repeats its window.
        panel = OpenPanel(starterPackTemplates, active, PackTimer{PACK_TYPE::normal, active == 1});
        // Recomputed so that the clock beside the icon agrees with the panel just opened.
        packLifeTime = static_cast<float>(StarterSecondsLeft(active));
    } else {
        panel = OpenPanel(progressPackTemplates, data->GetGameData().CurrentProgressPack,
                          PackTimer{PACK_TYPE::progress});
        packLifeTime = static_cast<float>(ProgressSecondsLeft());
    }
    // The callback is tied to the panel's closing, so it is not run at all when no panel opened.
    if (panel && callbackWhenClose) {
        panel->gameObject().AddComponent<CallbackWhenClose>()->SetActionAfterClose(
            std::move(callbackWhenClose));
    }
}

void StarterPackIcon::OnBtnProgressPackClick(int packNo) {
    OpenPanel(progressPackTemplates, packNo, PackTimer{PACK_TYPE::progress});
}

bool StarterPackIcon::SpwanMiniPack(GameObject* parent) {
    DataController* data = Data();
    if (!data || !parent) return false;
    GameObject* card = nullptr;
    engine::Ref<StarterPackIcon> self(this);
    auto openOffer = [self] {
        if (self) self->OnClickOpen();
    };
    // Starter pack before progress pack, the same precedence as on the icon itself.
    if (IsPackActive()) {
        const std::string productId =
            IsStarterPackActive()
                ? packIds[static_cast<size_t>(GetActivePack())]
                : (ValidIndex(data->GetGameData().CurrentProgressPack, progressPackTemplates.size())
                       ? progressPackTemplates[static_cast<size_t>(
                             data->GetGameData().CurrentProgressPack)]
                       : std::string());
        const std::optional<Pack> pack = IAPPackHelper::GetPack(productId);
        // The catalogue is asked before the card is created, so a failed lookup leaves no empty
        // object under `parent`.
        if (!pack) {
            engine::log::Error("no mini card for '" + productId + "': nothing placed");
            return false;
        }
        card = engine::CreateUiObject("MiniPack", parent, {0.5f, 0.5f}, {}, {820, 120});
        // A pack without items gets a question mark icon, as there is no first item to take one
        // from.
        const std::string icon = pack->Items.empty()
                                     ? std::string("icon_QuestionMask")
                                     : ItemDoneTaskController::IconOf(pack->Items[0].Key);
        BuildMiniCard(card, icon, PackTitle(*pack), engine::Texts().Get("txt_open"), openOffer);
    } else {
        // No pack is running at this point; below level 4 nothing is placed, and above that a
        // general card leads to the shop.
        if (data->Level() < 4) return false;
        card = engine::CreateUiObject("MiniPackDefault", parent, {0.5f, 0.5f}, {}, {820, 120});
        // This callback captures nothing: it looks up the top bar at the click and does nothing if
        // there is none.
        BuildMiniCard(card, "icon_Gem", engine::Texts().Get("txt_more_offers"),
                      engine::Texts().Get("txt_shop"), [] {
                          if (TopBarController* top = TopBarController::Instance())
                              top->OnClickOpenShop("GemsShop");
                      });
    }
    ToolHelper::SetDefaultTransform(card->transform());
    return true;
}

void StarterPackIcon::SpawnInventoryPack() {
    DataController* data = Data();
    if (!data || data->Level() < 4) return;
    const double now = Now();
    if (now < data->inventoryPackTimeStamp + IAPPackHelper::GetInventoryOfferCooldown()) return;
    // Stamped before the panel is opened, so the cooldown starts even if OpenPanel finds no
    // template.
    data->inventoryPackTimeStamp = now;
    // Picks the first pack not yet bought: with the first bought and the second not, index 1
    // opens. When all are bought, index 3 is used. No timer is passed, so these offers have no
    // clock.
    const auto open = std::find_if(inventoryPackTemplates.begin(), inventoryPackTemplates.end(),
                                   [&](const std::string& id) { return !data->IsBuyIAPPack(id); });
    OpenPanel(inventoryPackTemplates,
              open != inventoryPackTemplates.end()
                  ? static_cast<int>(open - inventoryPackTemplates.begin())
                  : 3,
              std::nullopt);
}

void StarterPackIcon::CheckOpenPanelStater() {
    StartRoutine(OpenStarterLater());
}

engine::Routine StarterPackIcon::OpenStarterLater() {
    co_await engine::WaitForSeconds(0.15);
    if (engine::Prefs().GetInt(SHOULD_OPEN_STARTER) != 1) co_return;
    // Cleared before the check below, so each request is used up once, whether or not the panel
    // opens.
    engine::Prefs().SetInt(SHOULD_OPEN_STARTER, 0);
    if (!IsStarterPackActive()) co_return;
    // The event popups are passed as the closing callback, so they come after the starter panel
    // and not on top of it.
    OnClick([] {
        if (LiveopsController* live = LiveopsController::Instance()) live->ShowEventPopups(0);
    });
}

std::vector<ProgressPackEntry> StarterPackIcon::ReadProgressPacks() {
    std::vector<ProgressPackEntry> entries;
    for (const KeyValue& pack : ReadProgressConfig()) {
        // The key holds the player level and the value the product id. An entry whose level is not
        // a whole number is left out, so indices into the result count only the readable entries.
        const std::optional<int> level = ParseInt(pack.Key);
        if (!level) {
            engine::log::Error("progress pack '" + pack.Value + "' has no whole level ('" +
                               pack.Key + "'): skipped");
            continue;
        }
        entries.push_back({*level, pack.Value});
    }
    return entries;
}

bool StarterPackIcon::IsBuyProgressPack(const std::string& productId) {
    const std::vector<KeyValue> packs = ReadProgressConfig();
    // Tells whether the configuration lists the product at all. It looks at neither purchases nor
    // levels, so entries that ReadProgressPacks skips count here too.
    return std::any_of(packs.begin(), packs.end(),
                       [&](const KeyValue& pack) { return pack.Value == productId; });
}
