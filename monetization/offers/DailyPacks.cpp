/*
 * Draws up to three daily boxes, stores them and presents them as a strip of cards, a menu icon
 * and a popup that hosts the strip. The strip and the icon each run Init, which starts a countdown
 * and gets the day from ReadOrRenew; whichever looks first on a new day draws and stores it, and
 * the other then reads the same record. When a countdown ends, PackUpdate restarts Init. The
 * strip's PackUpdate also sends OnBuyDailyPack, which makes the icon reload.
 */
#include "monetization/offers/DailyPacks.h"

#include <algorithm>
#include <cmath>

#include "core/DataController.h"
#include "core/GlobalTimer.h"
#include "core/JsonRecord.h"
#include "core/MessageManager.h"
#include "core/ScreenArt.h"
#include "core/ToolHelper.h"
#include "core/art/ItemIconArt.h"
#include "core/ui/Popup.h"
#include "engine/Animator.h"
#include "engine/Color.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "monetization/shop/PackController.h"
#include "monetization/shop/Packs.h"
#include "platform/Store.h"
#include "progression/ItemDoneTaskController.h"
#include "progression/TopBarController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::art::ui;

// In seconds; two of them make the calendar day that NextTurn works with.
constexpr double kHalfDay = 43200;
// The strip and the icon grow their pools at different levels, so the one that renews the day
// decides the range: at level 15 the strip draws from 4 entries and the icon from 2.
constexpr int kStripFirstStep = 14, kStripSecondStep = 22;
constexpr int kIconFirstStep = 22, kIconSecondStep = 42;
constexpr Vec2 kCardSize{290, 400};
// A cell slides this far and this long into its place.
constexpr float kSlideDistance = 120;
constexpr double kSlideSeconds = 0.35;
const Color kOutline = Color::Bytes(0x5A, 0x33, 0x12);
const Color kBlueOutline = Color::Bytes(0x1B, 0x25, 0x45);

// The pools of the game's strips and icons: daily deals of the catalogue.
const std::array<std::vector<std::string>, 3>& DefaultPools() {
    // Order matters, because PoolSize admits leading entries only: the first two names of each
    // list are all a low level can get. Six names per list match the largest draw.
    static const std::array<std::vector<std::string>, 3> pools{{
        {"halvex.tarnvale.daily1", "halvex.tarnvale.coins1", "halvex.tarnvale.gems1",
         "halvex.tarnvale.gems2", "halvex.tarnvale.coins2", "halvex.tarnvale.daily2"},
        {"halvex.tarnvale.daily2", "halvex.tarnvale.gems2", "halvex.tarnvale.coins2",
         "halvex.tarnvale.gems3", "halvex.tarnvale.daily3", "halvex.tarnvale.coins3"},
        {"halvex.tarnvale.daily3", "halvex.tarnvale.gems3", "halvex.tarnvale.coins3",
         "halvex.tarnvale.gems4", "halvex.tarnvale.gems1", "halvex.tarnvale.coins1"},
    }};
    return pools;
}

int PlayerLevel() {
    DataController* data = DataController::Instance();
    // Level 0 without a DataController means the smallest pools and a hidden icon.
    return data ? data->Level() : 0;
}

// Prefers the store's localised price; until the store is initialised, or when it returns no text,
// the catalogue price is shown in dollars.
std::string PriceText(const Pack& pack) {
    if (platform::Store::IsInitialized()) {
        const std::string price = platform::Store::LocalizedPrice(pack.PackID);
        if (!price.empty()) return price;
    }
    return "$" + engine::Cat(pack.Price);
}

// A box counts as bought when its mark says so or its pack is among the
// day's purchases.
bool IsBought(const KeyValue& box) {
    // Without a DataController the mark alone decides.
    DataController* data = DataController::Instance();
    return box.Value != "0" || (data && data->IsBuyIAPDailyPack(box.Key));
}

// The countdown label of the strip and the icon, with its clock.
engine::Text* AddClock(GameObject* parent, Vec2 at, float width) {
    GameObject* clock = engine::CreateUiObject("Clock", parent, {0.5f, 0.5f}, at, {width, 64});
    engine::AddImage(clock, engine::art::kUiAtlas, ui::kPill, engine::Image::Type::Sliced)
        ->raycastTarget = false;
    engine::AddImage(engine::CreateUiObject("Hourglass", clock, {0, 0.5f}, {34, 0}, {50, 50}),
                     engine::art::kUiAtlas, ui::kHourglass)
        ->raycastTarget = false;
    // The label is 80 narrower than the clock and shifted right by 20, which leaves the left end
    // to the hourglass: a 340 wide clock gets a 260 wide label.
    return AddLabel(engine::CreateUiObject("Time", clock, {0.5f, 0.5f}, {20, 0}, {width - 80, 56}),
                    "", 34, Color::White(), kBlueOutline);
}

// A cell's animator: "scroll" while it slides into its place, then "idle".
engine::Animator* AddCellAnimator(GameObject* card) {
    auto* states = card->AddComponent<engine::Animator>();
    states->AddState({"idle", 1, ""});
    // As long as the slide tween in UpdatePosition, which starts up to 0.1 seconds later in the
    // last place.
    states->AddState({BoxElement::Scroll_Hash, static_cast<float>(kSlideSeconds), ""});
    states->AddTransition({BoxElement::Scroll_Hash, "idle", {}, 1});
    return states;
}

}  // namespace

void ReadRecord(const nlohmann::json& j, PackStaterData& data) {
    json_record::Member(j, "TimeStamp", data.TimeStamp);
    json_record::Member(j, "Pack", data.Pack);
}

void to_json(nlohmann::ordered_json& j, const PackStaterData& data) {
    // The keys must match those in ReadRecord, as this text is what Read parses back from the
    // preference.
    j = nlohmann::ordered_json::object();
    j["TimeStamp"] = data.TimeStamp;
    json_record::Write(j["Pack"], data.Pack);
}

namespace daily_packs {

int PoolSize(int level, int firstStep, int secondStep) {
    // A level equal to a step counts as past it: with steps 14 and 22, level 13 gives 2, level 14
    // gives 4 and level 22 gives 6.
    if (level < firstStep) return 2;
    return level < secondStep ? 4 : 6;
}

PackStaterData ResetPackage(const std::array<std::vector<std::string>, 3>& pools, int n,
                            engine::Random& random) {
    PackStaterData day;
    day.TimeStamp = GlobalTimer::GameNow();
    auto draw = [&](size_t pool) -> std::optional<std::string> {
        const std::vector<std::string>& names = pools[pool];
        // A pool shorter than `n` is drawn from whole, with a warning, so the index below cannot
        // pass its end.
        const int present = std::min(n, static_cast<int>(names.size()));
        if (present < n)
            engine::log::Warning(engine::Cat("daily pack pool ", pool + 1, " has ", names.size(),
                                             " boxes where ", n, " are drawn from"));
        if (present <= 0) {
            engine::log::Error(engine::Cat("daily pack pool ", pool + 1, " is empty: no box"));
            return std::nullopt;
        }
        return names[static_cast<size_t>(random.Range(0, present))];
    };
    // The first two boxes must be drawn before the third, whose choice depends on their names.
    for (size_t pool = 0; pool < 2; ++pool) {
        if (auto name = draw(pool)) day.Pack.emplace_back(*name, "0");
    }
    const bool bothSale = day.Pack.size() == 2 &&
                          day.Pack[0].Key.find("sale") != std::string::npos &&
                          day.Pack[1].Key.find("sale") != std::string::npos;
    if (bothSale && !pools[2].empty()) {
        // Taken without a random draw, so a seeded generator advances one step less on such a day.
        day.Pack.emplace_back(pools[2].front(), "0");
    } else if (auto name = draw(2)) {
        day.Pack.emplace_back(*name, "0");
    }
    nlohmann::ordered_json text;
    to_json(text, day);
    // Stored before returning, so the strip and the icon show the same boxes whichever of them
    // made the draw.
    engine::Prefs().SetString(kPreference, text.dump());
    return day;
}

std::optional<PackStaterData> Read() {
    const std::string text = engine::Prefs().GetString(kPreference, "");
    // No stored text just means no day was drawn yet, so it passes without the error that
    // unreadable text gets.
    if (text.empty()) return std::nullopt;
    std::string error;
    std::optional<PackStaterData> day = json_record::Parse<PackStaterData>(text, error);
    if (!day) engine::log::Error("the daily packs cannot be read (" + error + "): a new day");
    return day;
}

PackStaterData ReadOrRenew(const std::function<PackStaterData()>& reset) {
    std::optional<PackStaterData> day = Read();
    // `reset` runs only when a new day is due, so gaining a level during the day does not change
    // boxes already drawn.
    if (!day || ToolHelper::IsPassNextDay(day->TimeStamp)) return reset();
    return *day;
}

bool HasOpenBox(const PackStaterData& day) {
    return std::any_of(day.Pack.begin(), day.Pack.end(),
                       [](const KeyValue& box) { return box.Value == "0"; });
}

double NextTurn(double localNow) {
    // Rounds down to the day's start: for 100000 that is 86400, and the next turn is noon at
    // 129600. At exactly 129600 the result is 172800, so a countdown restarted on the turn never
    // gets a target that has already come.
    const double midnight = std::floor(localNow / (2 * kHalfDay)) * (2 * kHalfDay);
    return localNow < midnight + kHalfDay ? midnight + kHalfDay : midnight + 2 * kHalfDay;
}

}  // namespace daily_packs

// --- the strip ---

StarterPackController* StarterPackController::Spawn(GameObject* parent, bool isPanel) {
    // Cards stand 310 apart and are 290 wide, so three of them span 910 of the root's 930; the
    // extra 110 in height makes room for the clock.
    GameObject* root = engine::CreateUiObject("DailyPackStrip", parent, {0.5f, 0.5f}, {},
                                              {3 * kCardSize.x + 60, kCardSize.y + 110});
    auto* strip = root->AddComponent<StarterPackController>();
    strip->IsPanel = isPanel;
    strip->countdownText = AddClock(root, {0, kCardSize.y / 2 + 20}, 340);
    for (size_t pool = 0; pool < 3; ++pool) {
        for (const std::string& name : DefaultPools()[pool]) {
            const std::optional<Pack> pack = IAPPackHelper::GetPack(name);
            if (!pack) {
                // A box without a catalogue entry gets no card, and since PoolNames is built from
                // the cards, the strip cannot draw it either.
                engine::log::Error("daily box '" + name + "' is not in the catalogue");
                continue;
            }
            // The object's name is the box name, and PoolNames and Init identify the card by it,
            // so it must not be decorated. Pools 0, 1 and 2 map to positions 0, 0.5 and 1.
            GameObject* card = engine::CreateUiObject(
                name, root, {0.5f, 0.5f}, BoxElement::PlaceOf(static_cast<float>(pool) / 2),
                kCardSize);
            auto* box = card->AddComponent<BoxElement>();
            box->animator = AddCellAnimator(card);
            auto* look = engine::AddImage(card, engine::art::kUiAtlas, ui::kPanel,
                                          engine::Image::Type::Sliced);
            look->color = Color::Bytes(0xFF, 0xF1, 0xD8);
            GameObject* glow =
                engine::CreateUiObject("Glow", card, {0.5f, 0.5f}, {0, 50}, {220, 220});
            engine::AddImage(glow, engine::art::kUiAtlas, ui::kGlow)->raycastTarget = false;
            // The pack's first item stands for the whole pack; a pack without items shows a
            // question mark.
            const std::string icon = pack->Items.empty()
                                         ? std::string("icon_QuestionMask")
                                         : ItemDoneTaskController::IconOf(pack->Items[0].Key);
            engine::AddImage(
                engine::CreateUiObject("Icon", card, {0.5f, 0.5f}, {0, 50}, {150, 150}),
                art::ItemIconAtlas(), icon)
                ->raycastTarget = false;
            AddLabel(engine::CreateUiObject("Name", card, {0.5f, 1}, {0, -36}, {270, 56}),
                     PackTitle(*pack), 30, Color::White(), kOutline);
            engine::Button* buy = AddLabelledButton(card, "DailyBox_" + name, PriceText(*pack),
                                                    ui::kButtonGreen, {0, -130}, {230, 96});
            // The handler holds its own copy of the name. It opens the pack's panel and does not
            // buy by itself.
            buy->onClick.Add([name] { PackController::Spawn(name); });
            box->button = buy;
            // Dims the whole card under a check mark. Each card has one, and Init switches it by
            // IsBought when the card is shown.
            GameObject* bought = engine::CreateStretchedUiObject("Bought", card);
            bought->AddComponent<engine::Image>()->color = Color(0.2f, 0.12f, 0.05f, 0.55f);
            engine::AddImage(
                engine::CreateUiObject("Check", bought, {0.5f, 0.5f}, {0, 40}, {120, 120}),
                engine::art::kUiAtlas, ui::kCheck)
                ->raycastTarget = false;
            AddLabel(engine::CreateUiObject("Label", bought, {0.5f, 0.5f}, {0, -60}, {260, 60}),
                     engine::Texts().Get("txt_claimed"), 40, Color::White(), kOutline);
            box->boughtMark = bought;
            // All cards of a pool are stacked in the same place, so they start hidden and Init
            // shows just the drawn one.
            card->SetActive(false);
            strip->pools[pool].push_back(box);
        }
    }
    return strip;
}

engine::Vec2 BoxElement::PlaceOf(float position) {
    // Maps 0, 0.5 and 1 to x = -310, 0 and 310; the drop of 30 keeps the row clear of the clock
    // above.
    return {(position * 2 - 1) * (kCardSize.x + 20), -30};
}

void BoxElement::UpdatePosition(float position) {
    currentPosition = position;
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const Vec2 place = PlaceOf(position);
    // Ends a slide still running from an earlier call, which would otherwise pull the card against
    // the new tweens.
    engine::Tweens().KillOwner(this);
    engine::Transform& shown = transform();
    // The tween moves the local position while PlaceOf gives an anchored one, so the card is first
    // laid out at its goal to read the local target. Only then is it moved aside to its starting
    // point; reading after that shift would make the start the target.
    rect->SetAnchoredPosition(place);
    rect->Apply();
    const Vec2 target = shown.localPosition;
    rect->SetAnchoredPosition({place.x + kSlideDistance, place.y});
    rect->Apply();
    shown.localScale = {0.85f, 0.85f};
    // Later places follow a little later, so the row sweeps in.
    const double delay = position * 0.1;
    engine::Tweens()
        .MoveLocal(shown, target, kSlideSeconds)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutBack)
        .SetOwner(this);
    engine::Tweens().Scale(shown, 1.0f, kSlideSeconds).SetDelay(delay).SetOwner(this);
    if (engine::Animator* states = animator.Get()) states->Play(Scroll_Hash);
}

std::array<std::vector<std::string>, 3> StarterPackController::PoolNames() const {
    std::array<std::vector<std::string>, 3> names;
    for (size_t pool = 0; pool < 3; ++pool) {
        for (const auto& box : pools[pool]) {
            // Cards that no longer exist are left out, and the rest keep their order, which
            // PoolSize's leading entries rely on.
            if (box) names[pool].push_back(box->gameObject().name());
        }
    }
    return names;
}

void StarterPackController::Start() {
    StartRoutine(Init());
}

void StarterPackController::PackUpdate() {
    // The old countdown has to end first, since Init starts another and two would both call back
    // here.
    StopAllRoutines();
    StartRoutine(Init());
    // Sent on each update, also at a turn of the day when nothing was bought; the icon restarts
    // its own Init on it.
    MessageManager::Send(Message(RuvoMessageType::OnBuyDailyPack));
}

PackStaterData StarterPackController::ResetPackage() {
    return daily_packs::ResetPackage(
        PoolNames(), daily_packs::PoolSize(PlayerLevel(), kStripFirstStep, kStripSecondStep));
}

engine::Routine StarterPackController::Init() {
    // Runs beside Init as a routine of its own and leads back to Init through PackUpdate at the
    // next turn.
    StartRoutine(CountDown());
    // Clears the cards of the previous run, as a renewed day may have drawn others from the same
    // pools.
    for (const auto& box : packsActive)
        engine::SetActive(box ? &box->gameObject() : nullptr, false);
    packsActive.clear();
    // On the noon turn this returns the stored boxes unchanged, as the calendar day is still the
    // same.
    const PackStaterData day = daily_packs::ReadOrRenew([this] { return ResetPackage(); });
    if (!daily_packs::HasOpenBox(day)) {
        // With no open box the whole strip goes, clock included.
        gameObject().SetActive(false);
        co_return;
    }
    // Box i is drawn from pool i; its card takes the strip's place i.
    for (size_t slot = 0; slot < day.Pack.size() && slot < pools.size(); ++slot) {
        const KeyValue& box = day.Pack[slot];
        const auto& pool = pools[slot];
        // Searches this slot's pool alone, because one box name can have a card in several pools.
        auto it = std::find_if(pool.begin(), pool.end(), [&](const engine::Ref<BoxElement>& b) {
            return b && b->gameObject().name() == box.Key;
        });
        if (it == pool.end()) {
            // Possible when the icon drew the day: it draws from plain name lists that were not
            // checked against the catalogue.
            engine::log::Error("daily box '" + box.Key + "' has no card: not shown");
            continue;
        }
        BoxElement* cell = it->Get();
        cell->gameObject().SetActive(true);
        cell->UpdatePosition(static_cast<float>(slot) / 2);
        // Set both ways, since a card reused from an earlier run may still show the old state.
        engine::SetActive(cell->boughtMark, IsBought(box));
        cell->Index = static_cast<int>(slot);
        // Points at the strip's own member, which its cells share; they are its children.
        cell->context = &context;
        packsActive.push_back(cell);
    }
    co_await engine::WaitForSeconds(0.05);
}

// Shared by the strip and the icon: the label counts down to the next turn
// of the day, then `update` runs once.
template <class Owner>
engine::Routine CountDownTo(Owner* owner) {
    // The target is fixed once and the rest is measured from the clock on each pass, so late ticks
    // do not add up to an error.
    const double target = daily_packs::NextTurn(ToolHelper::ConvertToUnixTimeNow());
    for (;;) {
        const double left = target - ToolHelper::ConvertToUnixTimeNow();
        if (engine::Text* text = owner->countdownText.Get())
            text->text = ToolHelper::GetTextTime(left);
        if (left <= 0) break;
        // Real time, so a changed game time scale does not slow the countdown.
        co_await engine::WaitForSecondsRealtime(1);
    }
    // PackUpdate stops all of the owner's routines, this one among them, so no work may follow
    // this call.
    owner->PackUpdate();
}

engine::Routine StarterPackController::CountDown() {
    return CountDownTo(this);
}

// --- the menu icon ---

DailyOfferIcon* DailyOfferIcon::Spawn(GameObject* parent, bool isInGameMerge) {
    // The component sits on this root while `go` is the button beneath it, so hiding the icon
    // leaves the component's own object active to receive messages and count down.
    GameObject* root =
        engine::CreateUiObject("DailyOfferIconRoot", parent, {0.5f, 0.5f}, {}, {180, 200});
    auto* icon = root->AddComponent<DailyOfferIcon>();
    icon->isInGameMerge = isInGameMerge;
    icon->pools = DefaultPools();
    engine::Button* button =
        AddLabelledButton(root, "DailyOfferIcon", "", ui::kButtonOrange, {0, 20}, {160, 160});
    engine::AddImage(
        engine::CreateUiObject("Box", &button->gameObject(), {0.5f, 0.5f}, {0, 6}, {120, 120}),
        art::ItemIconAtlas(), "icon_Gem")
        ->raycastTarget = false;
    // The handler checks this reference, so a click that comes after the icon is gone does
    // nothing.
    engine::Ref<DailyOfferIcon> self = icon;
    button->onClick.Add([self] {
        if (self) self->OnClick();
    });
    icon->go = &button->gameObject();
    icon->countdownText = AddClock(&button->gameObject(), {0, -86}, 240);
    return icon;
}

void DailyOfferIcon::Start() {
    if (MessageManager* bus = MessageManager::Instance()) {
        // The list must stay equal to the one in OnDestroy; a type missing there would leave the
        // bus holding a pointer to a destroyed icon.
        for (RuvoMessageType type :
             {RuvoMessageType::OnDataChange, RuvoMessageType::OnLoadingCompleted,
              RuvoMessageType::OnBuyDailyPack})
            bus->AddSubcriber(type, this);
    }
    StartRoutine(Init());
}

void DailyOfferIcon::OnDestroy() {
    if (MessageManager* bus = MessageManager::Instance()) {
        for (RuvoMessageType type :
             {RuvoMessageType::OnDataChange, RuvoMessageType::OnLoadingCompleted,
              RuvoMessageType::OnBuyDailyPack})
            bus->RemoveSubcriber(type, this);
    }
}

void DailyOfferIcon::Handle(const Message& message) {
    if (message.type == RuvoMessageType::OnBuyDailyPack ||
        message.type == RuvoMessageType::OnLoadingCompleted) {
        // Ends the running countdown before Init starts a new one, as in PackUpdate.
        StopAllRoutines();
        StartRoutine(Init());
    }
}

void DailyOfferIcon::PackUpdate() {
    // Unlike the strip's version it sends no message, so only this icon reloads.
    StopAllRoutines();
    StartRoutine(Init());
}

PackStaterData DailyOfferIcon::ResetPackage() {
    // Uses the icon's own level steps; the stored result is also what the strip shows for the rest
    // of the day.
    return daily_packs::ResetPackage(
        pools, daily_packs::PoolSize(PlayerLevel(), kIconFirstStep, kIconSecondStep));
}

engine::Routine DailyOfferIcon::Init() {
    StartRoutine(CountDown());
    psd = daily_packs::ReadOrRenew([this] { return ResetPackage(); });
    if (daily_packs::HasOpenBox(psd) && PlayerLevel() > 4) {
        // An icon with isInGameMerge set is not switched on here and keeps its present state, but
        // it is still hidden below when the day has no open box or the level is under 5.
        if (!isInGameMerge) engine::SetActive(go, true);
        co_await engine::NextFrame();
        co_return;
    }
    engine::SetActive(go, false);
}

engine::Routine DailyOfferIcon::CountDown() {
    return CountDownTo(this);
}

void DailyOfferIcon::OnClick() {
    DailyPackPanelController::Spawn();
}

// --- the popup ---

DailyPackPanelController* DailyPackPanelController::Spawn() {
    auto& texts = engine::Texts();
    PopupParts popup =
        CreatePopup("DailyPackPanel", {1000, 860}, texts.Get("txt_daily_pack_title"));
    popup.close->gameObject().SetName("DailyPackClose");
    auto* panel = popup.root->AddComponent<DailyPackPanelController>();
    // Both button handlers go through this reference and do nothing once the panel is gone.
    engine::Ref<DailyPackPanelController> self = panel;
    StarterPackController::Spawn(popup.window, true)
        ->gameObject()
        .GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({0, 20});
    engine::Button* shop = AddLabelledButton(popup.window, "DailyPackShop", texts.Get("txt_shop"),
                                             ui::kButtonBlue, {0, -330}, {340, 120});
    shop->onClick.Add([self] {
        if (self) self->OnBtnShopClick();
    });
    popup.close->onClick.Add([self] {
        if (self) self->OnBtnCloseClick();
    });
    return panel;
}

void DailyPackPanelController::OnHide() {
    // The disappearing popup can still be clicked, so the flag makes sure it is dismissed and
    // destroyed once.
    if (hidden_) return;
    hidden_ = true;
    PlayDisappearAndDestroy(gameObject());
}

void DailyPackPanelController::OnBtnCloseClick() {
    OnHide();
}

void DailyPackPanelController::OnBtnShopClick() {
    // OnHide's own check would not be enough: a second click, or one after closing, would still
    // start OpenShop.
    if (hidden_) return;
    OnHide();
    StartRoutine(OpenShop());  // the popup lasts past its delay
}

engine::Routine DailyPackPanelController::OpenShop() {
    // Gives the popup time to disappear before the shop opens; without a TopBarController nothing
    // opens.
    co_await engine::WaitForSeconds(0.3);
    if (TopBarController* top = TopBarController::Instance()) top->OnClickOpenShop("");
}
