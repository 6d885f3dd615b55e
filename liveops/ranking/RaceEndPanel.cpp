/*
 * Lays out the popup shown at the end of a race, fills it with the player's place and rewards, and
 * pays those rewards out. Build has to run first, as it creates the texts, picture and reward row
 * that Show writes to. Show also parses the reward text into keyValues, the list that
 * GrantAndShowChest later grants and hands to the reward popup.
 */
#include "liveops/ranking/RaceEndPanel.h"

#include "core/ui/DisplayItem.h"
#include "core/ui/Popup.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Localization.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "liveops/ranking/ChestRewardAnimController.h"
#include "liveops/ranking/RaceArt.h"
#include "liveops/ranking/RaceRewards.h"
#include "liveops/ranking/RaceUi.h"
#include "monetization/shop/Pack.h"
#include "progression/RewardPanelController.h"

namespace {
using engine::GameObject;
namespace ui = engine::art::ui;
}  // namespace

void RaceEndPanel::Build(RaceEndPanel& panel, const std::string& title,
                         const std::string& claimName) {
    // Comes first because the pictures added below use sprite names from this atlas.
    race_art::Register();
    GameObject& root = panel.gameObject();
    PopupParts parts = BuildPopup(root, {920, 1300}, title);
    parts.close->onClick.Add([p = &panel] { p->OnClose(); }, &panel);
    GameObject* window = parts.window;
    race_ui::AddPicture(window, "Trophy", race_art::kTrophy, {0.5f, 1}, {0, -230}, {220, 220});
    panel.imgAvatar = race_ui::AddPicture(window, "Avatar", race_ui::PlayerAvatarSprite(),
                                          {0.5f, 1}, {-230, -420}, {150, 150});
    panel.txtName = race_ui::AddLine(window, "Name", {0.5f, 1}, {80, -390}, {460, 60}, 44);
    panel.txtName->bold = true;
    panel.txtRank = race_ui::AddLine(window, "Rank", {0.5f, 1}, {80, -450}, {460, 60}, 48,
                                     engine::Color::Bytes(0xD8, 0x6A, 0x10));
    panel.txtRank->bold = true;
    panel.txtDes = AddBodyText(window, "Description", "", {0, -20}, {800, 150}, 40);
    GameObject* rewards =
        engine::CreateUiObject("Rewards", window, {0.5f, 0.5f}, {0, -200}, {820, 170});
    auto* line = rewards->AddComponent<engine::HorizontalLayoutGroup>();
    line->spacing = 24;
    line->childAlignment = engine::TextAnchor::MiddleCenter;
    panel.goRewards = rewards;
    engine::Button* claim = AddLabelledButton(window, claimName, engine::Texts().Get("txt_claim"),
                                              ui::kButtonGreen, {0, -480}, {420, 150});
    claim->onClick.Add(
        [p = &panel] {
            race_ui::PlaySound(race_ui::kSoundClaim);
            p->OnClickClaim();
        },
        &panel);
}

void RaceEndPanel::Show(int place, const std::string& description, const std::string& rewardText,
                        const std::string& source) {
    top = place;
    txtRank->text = "#" + std::to_string(place);
    txtDes->text = description;
    txtName->text = race_ui::PlayerName();
    race_ui::SetPicture(imgAvatar.Get(), race_ui::PlayerAvatarSprite());
    // Cleared first, so a reward text that Parse rejects leaves no earlier rewards behind and
    // hasReward turns false.
    keyValues.clear();
    if (auto counts = race_rewards::Parse(rewardText, source))
        keyValues = race_rewards::ToKeyValues(*counts);
    hasReward = !keyValues.empty();
    for (const KeyValue& entry : keyValues) {
        DisplayItem* item =
            DisplayItem::Create(goRewards.Get(), "Reward_" + entry.Key, {}, {150, 150});
        // An entry with Key coin and Value 50 gets the picture icon_coin and the amount x50.
        item->SetUpData("icon_" + entry.Key, "x" + entry.Value, false);
        if (item->iconNameText) item->iconNameText->gameObject().SetActive(false);
    }
}

// Grants before the popup is built, so the rewards do not depend on the animation being watched to
// its end. Each call grants keyValues again, so callers make it once per claim.
void RaceEndPanel::GrantAndShowChest(const std::string& detail) {
    race_rewards::Grant(keyValues, detail);
    Pack pack;
    pack.Items = keyValues;
    RewardPanelController* popup =
        RewardPanelController::Spawn({"RaceRewardPanel", true, false}, pack, false);
    if (GameObject* box = popup->gameObject().FindInSubtree("Box")) box->SetActive(false);
    GameObject* window = popup->gameObject().FindInSubtree("Window");
    // The chest goes into the popup's window, where Box has just been hidden; a popup without a
    // Window gets it on its root object.
    ChestRewardAnimController::Create(window ? window : &popup->gameObject());
}

void RaceEndPanel::OnClose() {
    // The flag stays set, so a second tap while the delayed close is pending does not start
    // another.
    if (closing_) return;
    closing_ = true;
    race_ui::DelayClose(*this);
}
