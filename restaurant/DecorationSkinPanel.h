#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/Message.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/StateMachine.h"

namespace engine {
class GameObject;
class Image;
class Prefab;
class RectTransform;
class Text;
}  // namespace engine
struct DecorationData;
struct DecorationState;

// The look of a skin icon: index 0 greyed (locked), 1 normal.
struct SkinMaterial {
    bool grayscale = false;
};

// One cell of the skin panel: the skin's icon and price, its buy button, and
// the frame of the previewed skin. A tap previews the skin on the piece.
class SkinElement : public engine::Component, public IMessageHandle {
public:
    int furnitureId = 0;
    int skin = 0;
    engine::Ref<engine::Text> txtCost;
    engine::Ref<engine::Image> skinIcon;
    engine::Ref<engine::Image> btnUnlock;
    engine::Ref<engine::GameObject> focusFrame;
    engine::Ref<engine::GameObject> lockIcon;
    std::array<SkinMaterial, 2> skinMats{SkinMaterial{true}, SkinMaterial{false}};

    static SkinElement* Spawn(const engine::Prefab& cellTemplate, int furnitureId, int skin,
                              engine::GameObject* parent);

    void Handle(const Message& message) override;
    void SetUpData();
    void SetButtonBuy();
    void OnClick();
    void OnBtnBuySkinClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    DecorationState* State() const;
    const DecorationData* Data() const;
    int Price() const;
    void Apply(engine::Image* image, const SkinMaterial& material) const;
};

// The skin panel of one furniture piece ("DecorationSkinState" of the
// restaurant's menu): its skins as cells, previewed on the piece, bought
// with coins and applied.
class DecorationSkinPanel : public engine::State, public IMessageHandle {
public:
    static constexpr float kBannerY = 320;
    static constexpr float kNoBannerY = 185;
    static constexpr const char* kRateUsKey = "ShowRateUsPrefab";

    int furnitureId = 0;
    int skin = 0;
    engine::Ref<engine::GameObject> content;
    std::shared_ptr<const engine::Prefab> skinElementTemplate;
    engine::Ref<engine::GameObject> applyBtn;
    bool shouldBackDecoration = false;
    std::vector<engine::Ref<engine::RectTransform>> bottomRegions;
    bool callBackWhenClose = false;

    // Whether a skin panel is open: the top bar's level button waits while it is.
    static bool IsOpen();
    // The open skin panel, or null.
    static DecorationSkinPanel* OpenPanel();

    // The piece's saved state (null when it has none).
    DecorationState* decorationState() const;

    void Init(int furnitureId, bool shouldBackDecoration);
    void ReInit();
    void Handle(const Message& message) override;
    void OnBannerAdsStateChange(bool shown);
    void OnClickApplyBtn();
    void OnClickCloseBtn();

protected:
    void OnEnterState() override;
    void OnExitState() override;

private:
    void ApplySkin();
    void CheckTutorial();
    void LeavePanel();
};

// Takes the price of a locked skin: coins, the entry owned, the data-change
// message and the spend logs (`backendSource` names the kind of spend).
void PaySkin(DecorationState& state, int skin, int price, const char* backendSource);
