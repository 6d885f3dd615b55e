/*
 * Runs the skin choice for one furniture piece, from building the cells to paying, applying and
 * leaving. Taps, purchases and closing are announced as OnChangeFurnitureSkin messages; the cells
 * move their frame on them and the panel updates the skin that Apply will use. The saved
 * DecorationState is the shared truth: cells and panel look it up again by furniture id when they
 * need it, so a purchase in one place shows in the other. Init fills the panel, and OnExitState
 * removes the cells and the subscriptions again.
 */
#include "restaurant/DecorationSkinPanel.h"

#include "core/DataController.h"
#include "core/FirebaseServiceController.h"
#include "core/MessageManager.h"
#include "core/ResourceHelper.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "monetization/ads/AdsController.h"
#include "monetization/shop/StarterPackIcon.h"
#include "online/APIController.h"
#include "progression/DailyMissionsController.h"
#include "progression/MainMenuState.h"
#include "progression/TopBarController.h"
#include "restaurant/DecorationData.h"
#include "restaurant/DecorationDataController.h"
#include "restaurant/DecorationState.h"
#include "restaurant/FurnitureArt.h"
#include "restaurant/FurnitureViews.h"
#include "restaurant/MenuDecorationState.h"

namespace {

constexpr int kUnlockMissionId = 9;

DecorationState* StateOf(int furnitureId) {
    DecorationDataController* decoration = DecorationDataController::Instance();
    return decoration ? decoration->GetDecorationState(furnitureId) : nullptr;
}

// Gives 0 for an unknown piece or an index outside the price list, so a 0 can mean free as well as
// not found. With prices {0, 200, 500}, skin 2 costs 500, while skins 3 and -1 give 0.
int PriceOf(int furnitureId, int skin) {
    DecorationDataController* decoration = DecorationDataController::Instance();
    const DecorationData* row = decoration ? decoration->GetDecorationData(furnitureId) : nullptr;
    if (!row || skin < 0 || skin >= static_cast<int>(row->skinPrices.size())) return 0;
    return row->skinPrices[skin];
}

int Coins() {
    DataController* data = DataController::Instance();
    return data ? data->Gold() : 0;
}

// The handlers here read the first two values, piece and skin. A skin of -1 stands for no preview
// and is sent when the panel is closed.
void SendPreview(int furnitureId, int skin) {
    MessageManager::Send(
        Message(RuvoMessageType::OnChangeFurnitureSkin, {furnitureId, skin, false, false}));
}

// Finds the menu by type among the machine's states, whichever of them is current. Null when there
// is no machine or no such state, so callers test the result.
MainMenuState* MenuStateOf(engine::StateMachine* machine) {
    if (!machine) return nullptr;
    for (engine::State* state : machine->states()) {
        if (auto* menu = dynamic_cast<MainMenuState*>(state)) return menu;
    }
    return nullptr;
}

void ShowRateUsIfAllowed() {
    if (ResourceHelper::CanShowRateSuggest()) MainMenuState::ShowRateUsPanel();
}

}  // namespace

// Checks neither the balance nor the index; the caller must have done both. The coins and the
// entry change before OnDataChange goes out, so listeners that read them see the new values. With
// 500 coins and a price of 200, 300 remain and the entry goes from -1 to 0: owned, not yet
// applied.
void PaySkin(DecorationState& state, int skin, int price, const char* backendSource) {
    if (DataController* data = DataController::Instance()) data->SetGold(data->Gold() - price);
    state.skins[skin] = DecorationState::kOwned;
    MessageManager::Send(Message(RuvoMessageType::OnDataChange));
    FirebaseServiceController::LogSpend("coin", price, "coin_spend_unlock_decor");
    APIController::LogResourceSpend("coin", price, backendSource, "decor_unlock");
}

// --- SkinElement ---

SkinElement* SkinElement::Spawn(const engine::Prefab& cellTemplate, int furnitureId, int skin,
                                engine::GameObject* parent) {
    engine::GameObject* cell = cellTemplate.Instantiate(parent, false);
    cell->SetName("Skin_" + std::to_string(skin));
    auto* element = cell->GetComponent<SkinElement>();
    if (element) {
        // SetUpData looks up price, state and icon by these two numbers, so they are set before
        // the cell is activated.
        element->furnitureId = furnitureId;
        element->skin = skin;
        if (engine::GameObject* buy =
                element->btnUnlock ? &element->btnUnlock->gameObject() : nullptr)
            buy->SetName("SkinBuy_" + std::to_string(skin));
    }
    cell->SetActive(true);
    return element;
}

DecorationState* SkinElement::State() const {
    return StateOf(furnitureId);
}

const DecorationData* SkinElement::Data() const {
    DecorationDataController* decoration = DecorationDataController::Instance();
    return decoration ? decoration->GetDecorationData(furnitureId) : nullptr;
}

int SkinElement::Price() const {
    return PriceOf(furnitureId, skin);
}

void SkinElement::Apply(engine::Image* image, const SkinMaterial& material) const {
    if (image) image->grayscale = material.grayscale;
}

// SetUpData sets the frame directly, so the cell's first look does not depend on receiving a
// preview message.
void SkinElement::Start() {
    SetUpData();
    if (MessageManager* bus = MessageManager::Instance())
        bus->AddSubcriber(RuvoMessageType::OnChangeFurnitureSkin, this);
}

// The bus was given this cell's address, so it has to be taken back before the cell is gone.
void SkinElement::OnDestroy() {
    if (MessageManager* bus = MessageManager::Instance())
        bus->RemoveSubcriber(RuvoMessageType::OnChangeFurnitureSkin, this);
}

void SkinElement::Handle(const Message& message) {
    // A message without a piece id compares unequal too and is dropped.
    if (message.Get<int>(0) != furnitureId) return;
    // Cells have indexes from 1, so a preview of -1 or 0 takes the frame off all of them.
    if (auto shown = message.Get<int>(1)) engine::SetActive(focusFrame, *shown == skin);
}

void SkinElement::SetUpData() {
    DecorationState* state = State();
    if (engine::Text* cost = txtCost.Get()) cost->text = std::to_string(Price());
    const bool applied = state && state->Skin() == skin;
    engine::SetActive(focusFrame, applied);
    SetButtonBuy();
    const int room = furniture_art::RoomOf(furnitureId);
    // The atlas may arrive after the panel has closed and its cells are destroyed. The callback
    // therefore goes through a Ref and gives up when the cell is gone.
    engine::Ref<SkinElement> self = this;
    auto load =
        engine::SpriteAtlases::LoadAsync(furniture_art::kIconAtlasPrefix + std::to_string(room));
    load->OnCompleted([self, load](engine::AsyncOperation&) {
        SkinElement* cell = self.Get();
        if (!cell || load->failed() || !load->value()) return;
        auto sprite =
            (*load->value())->GetSprite(furniture_art::ViewName(cell->furnitureId, cell->skin));
        engine::Image* icon = cell->skinIcon.Get();
        if (!sprite || !icon) return;
        icon->sprite = sprite;
        // The state is read again here because the skin may have been bought while the atlas was
        // loading.
        DecorationState* state = cell->State();
        cell->Apply(icon, cell->skinMats[state && state->CanApplySkin(cell->skin) ? 1 : 0]);
    });
    // The cell of the applied skin announces itself as if tapped, so opening the panel starts with
    // that skin as the preview.
    if (applied) OnClick();
}

// Lock and buy button go together: both show for a locked skin, both hide for an owned or applied
// one. The button keeps its normal colours even while the skin's icon is grey.
void SkinElement::SetButtonBuy() {
    DecorationState* state = State();
    const bool usable = state && state->CanApplySkin(skin);
    engine::SetActive(lockIcon, !usable);
    if (engine::Image* buy = btnUnlock.Get()) {
        buy->gameObject().SetActive(!usable);
        if (!usable) Apply(buy, skinMats[1]);
    }
}

void SkinElement::OnClick() {
    SendPreview(furnitureId, skin);
}

void SkinElement::OnBtnBuySkinClick() {
    const int price = Price();
    // Too few coins end the tap with an offer instead of a purchase: the starter pack if one is
    // active, otherwise the coin shop. Exactly the price is enough.
    if (Coins() < price) {
        StarterPackIcon* offers = StarterPackIcon::Instance();
        if (offers && offers->IsStarterPackActive()) {
            offers->OnClick(nullptr);
        } else if (TopBarController* bar = TopBarController::Instance()) {
            bar->OnClickOpenShop("CoinShop");
        }
        return;
    }
    DecorationState* state = State();
    // The entry must still be locked. After the first purchase it is 0, so a second tap falls
    // through to the plain preview and takes no more coins.
    if (state && state->HasSkin(skin) && state->skins[skin] == DecorationState::kLocked) {
        PaySkin(*state, skin, price, "feature");
        PlayRestaurantSound("sfx_collect_coins");
        // Sent after the payment, because the panel's handler shows the Apply button only if the
        // entry is already owned.
        SendPreview(furnitureId, skin);
        engine::SetActive(lockIcon, false);
        if (engine::Image* buy = btnUnlock.Get()) buy->gameObject().SetActive(false);
        Apply(skinIcon.Get(), skinMats[1]);
        DailyMissionsController::OnAddDailyMissionsDataValue(kUnlockMissionId, 1);
        return;
    }
    SendPreview(furnitureId, skin);
}

// --- DecorationSkinPanel ---

namespace {
// The panel shown, cleared when it closes or goes.
engine::Ref<DecorationSkinPanel> g_openPanel;
}  // namespace

bool DecorationSkinPanel::IsOpen() {
    return g_openPanel.Get() != nullptr;
}

DecorationSkinPanel* DecorationSkinPanel::OpenPanel() {
    return g_openPanel.Get();
}

DecorationState* DecorationSkinPanel::decorationState() const {
    return StateOf(furnitureId);
}

void DecorationSkinPanel::OnEnterState() {
    g_openPanel = this;
    PlayRestaurantSound("ui_popup_open");
    AdsController* ads = AdsController::Instance();
    // Messages report later banner changes, so the current state is asked for once on entry.
    // Without an ads controller the layout is the one without a banner.
    OnBannerAdsStateChange(ads && ads->IsBannerShowwed());
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->AddSubcriber(RuvoMessageType::OnBannerStateChange, this);
        bus->AddSubcriber(RuvoMessageType::OnChangeFurnitureSkin, this);
    }
}

void DecorationSkinPanel::OnExitState() {
    // Another panel may have registered itself in the meantime; its entry must stay.
    if (g_openPanel.Get() == this) g_openPanel = {};
    PlayRestaurantSound("ui_popup_close");
    // ReInit adds cells without clearing old ones, so those of this piece have to go here, or they
    // would stand beside the next piece's.
    if (engine::GameObject* cells = content.Get()) {
        for (auto it = cells->children().rbegin(); it != cells->children().rend(); ++it)
            engine::Object::Destroy(it->get());
    }
    MessageManager::Send(Message(RuvoMessageType::OnDecorationStateDisable));
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->RemoveSubcriber(RuvoMessageType::OnChangeFurnitureSkin, this);
        bus->RemoveSubcriber(RuvoMessageType::OnBannerStateChange, this);
    }
}

void DecorationSkinPanel::Init(int id, bool backToDecoration) {
    furnitureId = id;
    shouldBackDecoration = backToDecoration;
    ReInit();
}

// Starts from the applied skin. Index 0 gets no cell: a piece with four entries shows cells for
// skins 1, 2 and 3. A piece without saved state gets no cells and no Apply button.
void DecorationSkinPanel::ReInit() {
    DecorationState* state = decorationState();
    skin = state ? state->Skin() : 0;
    if (state && skinElementTemplate && content) {
        for (int index = 1; index < static_cast<int>(state->skins.size()); ++index)
            SkinElement::Spawn(*skinElementTemplate, furnitureId, index, content.Get());
    }
    engine::SetActive(applyBtn, skin != 0);
}

void DecorationSkinPanel::Handle(const Message& message) {
    if (message.type == RuvoMessageType::OnBannerStateChange) {
        if (auto shown = message.Get<bool>(0)) OnBannerAdsStateChange(*shown);
        return;
    }
    if (message.type != RuvoMessageType::OnChangeFurnitureSkin) return;
    // A preview for another piece leaves the chosen skin as it is; the button below is refreshed
    // either way.
    if (message.Get<int>(0) == furnitureId) {
        if (auto shown = message.Get<int>(1)) skin = *shown;
    }
    // Previewing a locked skin hides Apply until it is bought, and so does the -1 sent on closing.
    DecorationState* state = decorationState();
    engine::SetActive(applyBtn, state && state->CanApplySkin(skin));
}

void DecorationSkinPanel::OnBannerAdsStateChange(bool shown) {
    PlaceBottomRegions(bottomRegions, shown ? kBannerY : kNoBannerY);
}

// ApplySkin already asks for the state change, so the follow-up steps come after the panel has
// been told to leave.
void DecorationSkinPanel::OnClickApplyBtn() {
    ApplySkin();
    CheckTutorial();
}

void DecorationSkinPanel::OnClickCloseBtn() {
    // Withdraws the preview while furnitureId still names this piece; the saved skin is not
    // touched.
    SendPreview(furnitureId, -1);
    LeavePanel();
    CheckTutorial();
}

void DecorationSkinPanel::LeavePanel() {
    engine::StateMachine* m = machine();
    if (!m) return;
    if (shouldBackDecoration) {
        // The way back to decoration mode holds for one exit; the flag is cleared before the
        // change so that it cannot steer a later one.
        shouldBackDecoration = false;
        m->ChangeState("MenuDecorationState");
    } else {
        m->ChangeState("MainMenuState");
    }
}

// Applies the chosen skin, first buying it if it is locked and the coins suffice. The second
// CanApplySkin test covers both the owned and the just bought skin. With 250 coins and a locked
// skin at 300 nothing is paid or applied, yet the panel still closes.
void DecorationSkinPanel::ApplySkin() {
    DecorationState* state = decorationState();
    if (state && skin >= 1 && state->HasSkin(skin)) {
        const int price = PriceOf(furnitureId, skin);
        if (Coins() >= price && !state->CanApplySkin(skin))
            PaySkin(*state, skin, price, "gameplay");
        if (state->CanApplySkin(skin)) {
            if (DecorationDataController* decoration = DecorationDataController::Instance())
                decoration->SetDecorationSkin(furnitureId, skin, false);
        }
    }
    LeavePanel();
}

// Some pieces trigger their own follow-up on leaving, whether a skin was applied or not. Those
// that return early leave callBackWhenClose set, so its offer is still pending.
void DecorationSkinPanel::CheckTutorial() {
    MainMenuState* menu = MenuStateOf(machine());
    DataController* data = DataController::Instance();
    switch (furnitureId) {
        case 106:
            if (menu) menu->CheckEvent1001Tutorial(true);
            return;
        case 109:
            if (menu) menu->CheckShowStory_OpenRes2();
            return;
        case 1101:
            if (menu) menu->CheckTutDecorationEvent1001Tutorial();
            return;
        case 113:
            // The first time, this piece leads to the rating panel and the key is stored; from
            // then on it is handled like an ordinary piece.
            if (data && !data->IsDoneTutorial(kRateUsKey)) {
                data->AddDoneTutorial(kRateUsKey);
                if (menu) MainMenuState::ShowRateUsPanel();
                return;
            }
            break;
        default:
            break;
    }
    if (!callBackWhenClose) return;
    // Cleared before the offer opens, so one request leads to one offer.
    callBackWhenClose = false;
    StarterPackIcon* offers = StarterPackIcon::Instance();
    if (offers && offers->IsPackActive()) {
        // The rating prompt is handed to the offer as its callback, so the two are not opened
        // together from here.
        offers->OnClick(ShowRateUsIfAllowed);
    } else {
        ShowRateUsIfAllowed();
    }
}
