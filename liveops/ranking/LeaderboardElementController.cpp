/*
 * Builds the rows of a race ranking in code and fills them with one place's data. Build creates
 * the parts a row may need and keeps references to them; Init then switches parts on or off for
 * the data given. The list binds its row objects to new places as it scrolls, so Init sets both
 * the shown and the hidden state of a part and leaves nothing over from the last place. The gift
 * button answers with the data of the latest Init.
 */
#include "liveops/ranking/LeaderboardElementController.h"

#include <algorithm>
#include <cmath>

#include "engine/Controls.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "liveops/RewardTooltipController.h"
#include "liveops/ranking/LeaderboardPanelController.h"
#include "liveops/ranking/RaceUi.h"
#include "online/APIController.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// The pointer leads into APIController's own data, so Init fetches it anew instead of keeping it.
// Null without a controller.
const LeaderboardData* RunningBoard() {
    APIController* api = APIController::Instance();
    return api ? &api->LeaderboardRunningData : nullptr;
}

}  // namespace

LeaderboardElementController* LeaderboardElementController::Build(GameObject& row,
                                                                  bool followsScroll) {
    // Rows created by the list arrive without a RectTransform and get the standard size here.
    // Podium and pinned rows bring one that is already placed, which must be kept.
    if (!row.GetComponent<engine::RectTransform>()) {
        row.AddComponent<engine::RectTransform>()->Anchor(
            {0.5f, 0.5f}, {}, {860, LeaderboardPanelController::kRowHeight});
    }
    engine::AddImage(&row, engine::art::kUiAtlas, engine::art::ui::kFrame,
                     engine::Image::Type::Sliced)
        ->raycastTarget = false;
    auto* element = row.AddComponent<LeaderboardElementController>();
    element->followsScroll = followsScroll;
    GameObject* me = engine::CreateStretchedUiObject("Me", &row, {6, 6, 6, 6});
    auto* glow =
        engine::AddImage(me, engine::art::kUiAtlas, "rounded_24", engine::Image::Type::Sliced);
    glow->color = race_ui::kOwnRow;
    glow->raycastTarget = false;
    element->goMe = me;

    element->goMedal = &race_ui::AddPicture(&row, "Medal", race_art::MedalSprite(1), {0, 0.5f},
                                            {80, 0}, {110, 110})
                            ->gameObject();
    element->txtRank = race_ui::AddLine(&row, "Rank", {0, 0.5f}, {80, 0}, {130, 80}, 54);
    element->txtRank->bold = true;
    element->imgAvatar = race_ui::AddPicture(&row, "Avatar", race_art::AvatarSprite(""), {0, 0.5f},
                                             {220, 0}, {130, 130});
    // The other player's texts and the player's own share these positions; Init shows one pair and
    // hides the other, or they would overlap.
    const Vec2 nameAt{470, 22}, scoreAt{470, -36};
    element->txtName = race_ui::AddLine(&row, "Name", {0, 0.5f}, nameAt, {340, 60}, 42,
                                        race_ui::kInk, engine::TextAnchor::MiddleLeft);
    element->txtName->bold = true;
    element->txtScore =
        race_ui::AddLine(&row, "Score", {0, 0.5f}, scoreAt, {340, 50}, 36,
                         engine::Color::Bytes(0x2E, 0x7A, 0x3A), engine::TextAnchor::MiddleLeft);
    element->txtMyName = race_ui::AddLine(&row, "MyName", {0, 0.5f}, nameAt, {340, 60}, 42,
                                          race_ui::kInk, engine::TextAnchor::MiddleLeft);
    element->txtMyName->bold = true;
    element->txtMyScore =
        race_ui::AddLine(&row, "MyScore", {0, 0.5f}, scoreAt, {340, 50}, 36,
                         engine::Color::Bytes(0x2E, 0x7A, 0x3A), engine::TextAnchor::MiddleLeft);

    GameObject* gift = engine::CreateUiObject("Gift", &row, {1, 0.5f}, {-90, 0}, {130, 130});
    gift->AddComponent<engine::Image>()->color = engine::Color::Clear();
    for (int tier = 1; tier <= race_art::kGiftTiers; ++tier) {
        // Tiers count from 1 and the array from 0, so tier 1 sits at index 0. Init relies on the
        // same shift.
        element->goGifts[tier - 1] =
            &race_ui::AddPicture(gift, "Tier" + std::to_string(tier), race_art::GiftSprite(tier),
                                 {0.5f, 0.5f}, {}, {120, 120})
                 ->gameObject();
    }
    auto* button = gift->AddComponent<engine::Button>();
    button->onClick.Add([element] { element->OnClickGiftBtn(); }, element);
    element->goBtnGift = gift;
    return element;
}

void LeaderboardElementController::Init(const LeaderboardElementData& data) {
    leaderboardElementData = data;
    const LeaderboardData* board = RunningBoard();
    // A copy that does not follow the scroll is the player's by definition. Another row is the
    // player's when its rank equals the board's place: with top = 7, rank 7 lights up. An unplaced
    // player has top 0, which no rank from 1 upwards matches.
    isMe = !followsScroll || (board && data.rank == board->top);
    const int rank = data.rank;
    txtRank->text = std::to_string(rank);
    txtName->text = data.username;
    txtScore->text = std::to_string(data.score);
    txtMyName->text = race_ui::PlayerName();
    // The own score comes from the running board, which may be newer than the row data; the row's
    // score serves when there is no board.
    txtMyScore->text = std::to_string(board ? board->score : data.score);
    race_ui::ShowPart(txtName.Get(), !isMe);
    race_ui::ShowPart(txtScore.Get(), !isMe);
    race_ui::ShowPart(txtMyName.Get(), isMe);
    race_ui::ShowPart(txtMyScore.Get(), isMe);
    // Medal and number exclude each other: places 1 to 3 show the medal, the others the number.
    const bool medal = rank >= 1 && rank <= 3;
    engine::SetActive(goMedal, medal);
    if (medal)
        race_ui::SetPicture(goMedal->GetComponent<engine::Image>(), race_art::MedalSprite(rank));
    race_ui::ShowPart(txtRank.Get(), !medal);
    engine::SetActive(goBtnGift, data.HasReward());
    engine::SetActive(goMe, isMe);
    race_ui::SetPicture(imgAvatar.Get(),
                        isMe ? race_ui::PlayerAvatarSprite() : race_art::AvatarSprite(data.avatar));

    APIController* api = APIController::Instance();
    const int tier = api ? api->GetRewardIndex(rank) : race_art::kGiftTiers;
    // Exactly one gift picture stays on. The clamp sends a tier below 1 to the first picture and
    // one above kGiftTiers to the last; tier 2 turns on index 1.
    for (size_t i = 0; i < goGifts.size(); ++i) {
        engine::SetActive(goGifts[i],
                          static_cast<int>(i) == std::clamp(tier, 1, race_art::kGiftTiers) - 1);
    }
    // Pinned and moving copies keep the name they were built with; reused rows are renamed after
    // the place they show now.
    gameObject().SetName(isMe && !followsScroll ? gameObject().name()
                                                : "RankRow_" + std::to_string(rank));
    if (goBtnGift) goBtnGift->SetName("RankingGift_" + std::to_string(rank));
}

void LeaderboardElementController::UpdatePosition(float position) {
    if (!followsScroll) return;
    // The position is stored before the active check, so a row that is hidden now takes the right
    // scale from OnEnable when it is shown.
    currentPosition = position;
    if (!IsActiveAndEnabled()) return;
    // Rows ease off towards the list's edges.
    const float edge = std::clamp(std::fabs(position - 0.5f) * 2, 0.0f, 1.0f);
    const float scale = 1 - 0.06f * edge * edge;
    transform().localScale = {scale, scale};
}

void LeaderboardElementController::OnEnable() {
    UpdatePosition(currentPosition);
}

void LeaderboardElementController::OnClickGiftBtn() {
    if (!leaderboardElementData.HasReward() || !goBtnGift) return;
    auto* panel = gameObject().GetComponentInParent<LeaderboardPanelController>();
    if (!panel) return;
    race_ui::PlaySound("ui_click");
    // The tooltip hangs from the panel instead of the row, which keeps it out of the list's
    // RectMask and the row's scaling. HasReward above makes the dereference of the reward valid.
    RewardTooltipController* tooltip = RewardTooltipController::Spawn(&panel->gameObject());
    tooltip->Init(*leaderboardElementData.reward, goBtnGift->transform().Position());
}
