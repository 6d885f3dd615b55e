/*
 * Turns tutorial descriptions written in JSON into prefabs, and finds or ends the tutorials built
 * from them. Get looks in the cache, loads the text and hands it to Parse, which runs Check and
 * wraps the JSON in a prefab whose build function creates the canvas, the state machine, the
 * dialog views and one inactive object per step. The tables behind Steps, Parts and Operations
 * serve both checking and building, so the builders look names up with at() and rely on Check
 * having run first. The prefix in a root's name ties a built tutorial to the search for live ones.
 */
#include "restaurant/tutorial/TutorialTemplates.h"

#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "core/AudioController.h"
#include "core/presentation/VertexRevealAnimation.h"
#include "core/ui/BasePanel.h"
#include "core/ui/Popup.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Skeleton.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "restaurant/tutorial/BoardTutorialSteps.h"
#include "restaurant/tutorial/DiceTutorialSteps.h"
#include "restaurant/tutorial/RestaurantTutorialSteps.h"
#include "restaurant/tutorial/TutorialArt.h"
#include "restaurant/tutorial/TutorialDialogs.h"
#include "restaurant/tutorial/TutorialSteps.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using json = nlohmann::json;

// Pointers draw over the raised targets.
constexpr int kPointerSortingOrder = 230;
// Parse puts this before the template's key, ForEachLiveTutorial recognises roots by it, and
// LiveTutorials cuts it off again: key "intro" gives a root named "Tutorial_intro", reported as
// "intro".
constexpr const char* kNamePrefix = "Tutorial_";
// Step objects are named "Step<index>_<kind>".
constexpr const char* kKindMark = "_";
// Serves both as the length of the animator states and as the length of the tweens they start, so
// a pop ends together with its state.
constexpr float kAppearSeconds = 0.25f;
const Color kDim(0.05f, 0.03f, 0.02f, 0.6f);
const Color kInk = Color::Bytes(0x4A, 0x2C, 0x1A);

// The JSON shapes a field may have. Text, TextKey and Portrait are all strings; the last two are
// also looked up by CheckFields, as a localisation key and as a sprite name.
enum class Type { Int, Float, Bool, Text, TextKey, Portrait, Point, Object, Ops };

// One allowed field of a step, part or button. The table entry is used for checking only; the
// matching builder reads the value by the same name, so a new field has to be added in both
// places.
struct Field {
    const char* name;
    Type type;
};

// A step's or part's fields, each read only when present.
class Fields {
public:
    // Only a reference is kept, so the JSON must outlive this object. Builders use it while they
    // run and copy what their listeners need later.
    explicit Fields(const json& j) : j_(j) {}
    template <class T>
    T Get(const char* name, T fallback) const {
        // T comes from the fallback, so its literal matters: 0.0f reads a float, while a plain 0
        // would cut 0.5 down to 0. A value that cannot be converted makes get throw, which
        // CheckFields prevents by testing the type beforehand.
        auto it = j_.find(name);
        return it == j_.end() ? fallback : it->template get<T>();
    }
    Vec2 Point(const char* name, Vec2 fallback = {}) const {
        auto it = j_.find(name);
        // Expects an array of two numbers, [x, y]. OfType has already refused shorter lists, for
        // which at() would throw.
        return it == j_.end() ? fallback : Vec2{it->at(0).get<float>(), it->at(1).get<float>()};
    }
    bool Has(const char* name) const { return j_.contains(name); }
    // Throws when the field is absent, so callers ask Has first.
    const json& Raw(const char* name) const { return j_.at(name); }

private:
    const json& j_;
};

// What a step's parts share while the tutorial is built.
struct Build {
    // Already carries the StateMachine when a step is built; the skip button of a story page takes
    // it from here.
    GameObject& root;
    GameObject& step;
    // The fields of the step itself. A part's builder gets its own fields as a second argument.
    const Fields& fields;
};

void PlaySfx(const char* clip) {
    // Without an audio controller the tutorial carries on silently.
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(clip);
}

// A full-screen shade over everything under the tutorial; it swallows taps.
GameObject* AddDim(GameObject* parent) {
    GameObject* dim = engine::CreateStretchedUiObject("Dim", parent);
    dim->AddComponent<engine::Image>()->color = kDim;
    dim->AddComponent<engine::ModalBlocker>();
    return dim;
}

// An object of the tutorial's canvas that draws over the raised targets.
GameObject* AddPointerLayer(GameObject* parent, const std::string& name) {
    GameObject* layer = engine::CreateStretchedUiObject(name, parent);
    // A canvas with its own sorting order lifts these children out of the tutorial's order, while
    // they stay children of the step and are hidden along with it.
    layer->AddComponent<engine::Canvas>(kPointerSortingOrder);
    return layer;
}

GameObject* AddFrame(GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* frame = engine::CreateUiObject("FocusFrame", parent, {0, 0}, at, size);
    engine::Image* image = engine::AddImage(frame, tutorial_art::kAtlas, tutorial_art::kFrame);
    // The frame lies around a control that has to be tapped, so it must not catch the tap itself.
    image->raycastTarget = false;
    // Swells to 1.08 and back, half a second each way, without end. Unscaled time keeps it moving
    // while the step holds the time scale at 0.
    engine::Tweens()
        .Scale(frame->transform(), 1.08f, 0.5)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUnscaled();
    return frame;
}

// Builds two objects: the holder marks the point, and the picture hangs 90 above it. Only the
// picture moves, so the holder can stay fixed on its target.
GameObject* AddArrow(GameObject* parent, Vec2 at) {
    GameObject* holder = engine::CreateUiObject("Arrow", parent, {0, 0}, at, {0, 0});
    GameObject* arrow =
        engine::CreateUiObject("Picture", holder, {0.5f, 0.5f}, {0, 90}, {110, 110});
    engine::AddImage(arrow, tutorial_art::kAtlas, tutorial_art::kArrow)->raycastTarget = false;
    // ArrowController moves the first child of its object, which is why it sits on the holder and
    // not on the picture. The picture swings between local y 90 and 130, 0.6 seconds each way.
    auto* bob = holder->AddComponent<ArrowController>();
    bob->targetY = 130;
    bob->duration = 0.6f;
    return holder;
}

engine::Ref<engine::SkeletonAnimation> AddHand(GameObject* parent) {
    return engine::Ref<engine::SkeletonAnimation>(tutorial_art::CreateHand(parent));
}

// A tap target over a control: invisible, but it catches the finger.
engine::Button* AddTapButton(GameObject* parent, const std::string& name, Vec2 at, Vec2 size) {
    GameObject* object = engine::CreateUiObject(name, parent, {0, 0}, at, size);
    // The image has to be there for a tap to hit anything; an alpha of 0 makes it invisible.
    object->AddComponent<engine::Image>()->color = Color(1, 1, 1, 0);
    auto* button = object->AddComponent<engine::Button>();
    button->pressedScale = 1;
    return button;
}

// Keeps its object over the active control named `control` (where the
// template's point put it while there is none).
class FollowControl : public engine::Component {
public:
    std::string control;

protected:
    // Looks for the control again in each frame in which there is none or the known one is hidden,
    // because panels may open after the step has begun. When the search finds nothing the object
    // keeps its last position.
    void LateUpdate() override {
        if (!target_.Get() || !target_->activeInHierarchy()) {
            target_ = engine::App().world().FindActiveObject(control);
        }
        if (GameObject* target = target_.Get()) {
            gameObject().transform().SetPosition(target->transform().Position());
        }
    }

private:
    engine::Ref<GameObject> target_;
};

// A tap target over a board item with a hand tapping on it; with
// `endsStep` the tap also ends the dialog step the part sits on.
template <class Part>
GameObject* AddItemTap(GameObject* layer, Part* part, void (Part::*tap)(), bool endsStep = false) {
    engine::Button* button = AddTapButton(layer, "TutorialItemButton", {540, 960}, {200, 200});
    // The hand is a child of the button, so whatever moves the tap target moves the hand with it.
    engine::Ref<engine::SkeletonAnimation> hand = AddHand(&button->gameObject());
    hand->gameObject().SetActive(true);
    // One press, then idle in a loop. The hand of a dialog step repeats the press instead.
    hand->SetAnimation("press", false);
    hand->AddAnimation("idle", true, 0);
    // The part's own handler runs before the step is ended, so it still finds the step in its
    // waiting state. The part is also given as the listener's owner, since the lambda holds a bare
    // pointer to it.
    button->onClick.Add(
        [part, tap, endsStep] {
            PlaySfx("sfx_tutorial_tap");
            (part->*tap)();
            if (endsStep) EndDialogStep(*part);
        },
        part);
    return &button->gameObject();
}

// ---- the press operations a step's button may run, by "Part.Operation" ----

using Operation = std::function<void(GameObject& step)>;

// Makes an operation that looks up its part on the step at the moment of the tap. A step without
// that part ignores the press; CheckPressTargets reports such a template when it is loaded.
template <class Part, auto Op>
Operation On() {
    return [](GameObject& step) {
        if (Part* part = step.GetComponent<Part>()) (part->*Op)();
    };
}

// Links the names in a template's "press" lists to member functions. CheckPressTargets compares
// the text before the dot with the kinds of the step's parts, so for a part's operation it has to
// be spelled exactly as the key in Parts.
const std::map<std::string, Operation>& Operations() {
    static const std::map<std::string, Operation> ops = {
        {"MergeSpawnEventListener.OnClickItem",
         On<MergeSpawnEventListener, &MergeSpawnEventListener::OnClickItem>()},
        {"MergeItemFocusTutorial.OnClickItem",
         On<MergeItemFocusTutorial, &MergeItemFocusTutorial::OnClickItem>()},
        {"TapHereTutorial.OnClickOnItem", On<TapHereTutorial, &TapHereTutorial::OnClickOnItem>()},
        {"TapHereTutorial.ResetIgnoreLoopTutorial",
         On<TapHereTutorial, &TapHereTutorial::ResetIgnoreLoopTutorial>()},
        {"QueueItemTutorial.OnClickQueueItem",
         On<QueueItemTutorial, &QueueItemTutorial::OnClickQueueItem>()},
        {"QueueItemTutorial.OnClickQueueItem2",
         On<QueueItemTutorial, &QueueItemTutorial::OnClickQueueItem2>()},
        {"InstructionTaskTutorial.OnClickTaskBtn",
         On<InstructionTaskTutorial, &InstructionTaskTutorial::OnClickTaskBtn>()},
        {"TopBarTutorial.OnClickLevelBtn", On<TopBarTutorial, &TopBarTutorial::OnClickLevelBtn>()},
        {"InstructionFinishLevelTutorial.OnBtnFinishLevelClick",
         On<InstructionFinishLevelTutorial,
            &InstructionFinishLevelTutorial::OnBtnFinishLevelClick>()},
        {"InstructionFinishLevelTutorial.OnBtnFinishLevel2Click",
         On<InstructionFinishLevelTutorial,
            &InstructionFinishLevelTutorial::OnBtnFinishLevel2Click>()},
        {"PanelLevelTutorial.OnBtnLevelUpClick",
         On<PanelLevelTutorial, &PanelLevelTutorial::OnBtnLevelUpClick>()},
        {"InstructionServeTutorial.OnBtnGoClick",
         On<InstructionServeTutorial, &InstructionServeTutorial::OnBtnGoClick>()},
        {"MainMenuTutorial.OnClickPlayBtn",
         On<MainMenuTutorial, &MainMenuTutorial::OnClickPlayBtn>()},
        {"MainMenuTutorial.OnClickDecorationBtn",
         On<MainMenuTutorial, &MainMenuTutorial::OnClickDecorationBtn>()},
        {"RechargeTutorial.OnClickBtnRecharge",
         On<RechargeTutorial, &RechargeTutorial::OnClickBtnRecharge>()},
        {"RechargeTutorial.OnClickBtnRechargeGem",
         On<RechargeTutorial, &RechargeTutorial::OnClickBtnRechargeGem>()},
        {"ItemInformationTutorial.OnClickOpenChest",
         On<ItemInformationTutorial, &ItemInformationTutorial::OnClickOpenChest>()},
        {"ItemInformationTutorial.OnClickBreakBubble",
         On<ItemInformationTutorial, &ItemInformationTutorial::OnClickBreakBubble>()},
        {"MergeGamePlayTutorial.OnClickTaskBtn",
         On<MergeGamePlayTutorial, &MergeGamePlayTutorial::OnClickTaskBtn>()},
        {"MergeGamePlayTutorial.OnClickInventoryBtn",
         On<MergeGamePlayTutorial, &MergeGamePlayTutorial::OnClickInventoryBtn>()},
        {"BubbleItemFocusTutorial.OnClickItem",
         On<BubbleItemFocusTutorial, &BubbleItemFocusTutorial::OnClickItem>()},
        {"EventTapHereTutorial.OnClickOnItem",
         On<EventTapHereTutorial, &EventTapHereTutorial::OnClickOnItem>()},
        {"BreakDoubleBubbleTutorial.OnSelectBubleClick",
         On<BreakDoubleBubbleTutorial, &BreakDoubleBubbleTutorial::OnSelectBubleClick>()},
        {"BreakDoubleBubbleTutorial.OnBtnUnlockBubleClick",
         On<BreakDoubleBubbleTutorial, &BreakDoubleBubbleTutorial::OnBtnUnlockBubleClick>()},
        {"GetItemFromInventoryTutorial.OnBtnInventoryClick",
         On<GetItemFromInventoryTutorial, &GetItemFromInventoryTutorial::OnBtnInventoryClick>()},
        {"GetItemFromInventoryTutorial.OnItemClick",
         On<GetItemFromInventoryTutorial, &GetItemFromInventoryTutorial::OnItemClick>()},
        {"GetItemFromInventoryTutorial.OnBtnUnlockChestClick",
         On<GetItemFromInventoryTutorial, &GetItemFromInventoryTutorial::OnBtnUnlockChestClick>()},
        {"ShowOrderInfoController.OnShowOrderClick",
         On<ShowOrderInfoController, &ShowOrderInfoController::OnShowOrderClick>()},
        {"RenovateBtnTutorial.OnClickRenovate",
         On<RenovateBtnTutorial, &RenovateBtnTutorial::OnClickRenovate>()},
        {"DecorationSkinTutorial.OnClickSkin",
         On<DecorationSkinTutorial, &DecorationSkinTutorial::OnClickSkin>()},
        {"TaskPanelTutorial.OnClickFinishTask",
         On<TaskPanelTutorial, &TaskPanelTutorial::OnClickFinishTask>()},
        {"TaskPanelTutorial.OnTaskDetailClickFinish",
         On<TaskPanelTutorial, &TaskPanelTutorial::OnTaskDetailClickFinish>()},
        {"TaskPanelTutorial.OnClickCloseTaskPanel",
         On<TaskPanelTutorial, &TaskPanelTutorial::OnClickCloseTaskPanel>()},
        {"ShopTutorial.OnClickBtnShop", On<ShopTutorial, &ShopTutorial::OnClickBtnShop>()},
        {"ShopTutorial.OnClickFreeSupply", On<ShopTutorial, &ShopTutorial::OnClickFreeSupply>()},
        {"ShopTutorial.OnTabClick", On<ShopTutorial, &ShopTutorial::OnTabClick>()},
        {"DailyMissionTutorial.OnClickDailyBtn",
         On<DailyMissionTutorial, &DailyMissionTutorial::OnClickDailyBtn>()},
        {"EventCollectTutorial.OnClick",
         On<EventCollectTutorial, &EventCollectTutorial::OnClick>()},
        {"EventCollectTutorial.OnClickItemInQueue",
         On<EventCollectTutorial, &EventCollectTutorial::OnClickItemInQueue>()},
        {"EventLeaderboardTutorial.OnClick",
         On<EventLeaderboardTutorial, &EventLeaderboardTutorial::OnClick>()},
        {"EventRushTutorial.OnClick", On<EventRushTutorial, &EventRushTutorial::OnClick>()},
        {"Event1001Tutorial.OnClickRoll", On<Event1001Tutorial, &Event1001Tutorial::OnClickRoll>()},
        {"Event1001Tutorial.OnFreeDice", On<Event1001Tutorial, &Event1001Tutorial::OnFreeDice>()},
        {"Event1001Tutorial.OnClickShopBtn",
         On<Event1001Tutorial, &Event1001Tutorial::OnClickShopBtn>()},
        {"Event1001ShopTutorial.OnClickBuyItem",
         On<Event1001ShopTutorial, &Event1001ShopTutorial::OnClickBuyItem>()},
        {"Event1001BtnTutorial.OnClickEvent1001Btn",
         On<Event1001BtnTutorial, &Event1001BtnTutorial::OnClickEvent1001Btn>()},
    };
    return ops;
}

// ---- the parts a step may carry ----

struct PartKind {
    // The fields CheckFields accepts for this part; a name that is not listed keeps the whole
    // tutorial from loading.
    std::vector<Field> fields;
    // Adds the component to the step's object and fills it in. It runs after the step's own
    // builder, so it can use what that one has created.
    std::function<void(const Build&, const Fields&)> build;
};

// A live event's tutorial: a frame and a tap on the event's card.
template <class Part>
PartKind EventCardPart() {
    // Builds the table entry shared by the event parts, which take no fields and differ only in
    // their component type.
    return {{}, [](const Build& b, const Fields&) {
                auto* part = b.step.AddComponent<Part>();
                GameObject* layer = AddPointerLayer(&b.step, "Pointer");
                // AddItemTap deduces Part from both the pointer and the member function. OnClick
                // is named through EventCardTutorial here, so the pointer is cast to that base to
                // make the two agree.
                part->tfResetPosition = {AddFrame(layer, {540, 960}, {240, 240}),
                                         AddItemTap(layer, static_cast<EventCardTutorial*>(part),
                                                    &EventCardTutorial::OnClick)};
                // Both markers start hidden; showing them is left to the part.
                for (auto& marker : part->tfResetPosition) marker->SetActive(false);
            }};
}

// The parts a template may name in a step's "parts" list, by kind. Check tests each entry against
// the fields given here, and the prefab's build function then calls the builder. To add a part,
// add its entry here, and its presses to Operations.
const std::map<std::string, PartKind>& Parts() {
    static const std::map<std::string, PartKind> parts = {
        {"HideTutorialDialog",
         {{{"dialogId", Type::Int}, {"funnelPriority", Type::Int}, {"funnelKey", Type::Text}},
          [](const Build& b, const Fields& f) {
              auto* part = b.step.AddComponent<HideTutorialDialog>();
              part->dialogId = f.Get("dialogId", -1);
              part->funnelPriority = f.Get("funnelPriority", 0);
              part->funnelKey = f.Get<std::string>("funnelKey", "");
          }}},
        {"SendMessageTutorialFocus",
         {{{"delay", Type::Float}, {"location", Type::Int}, {"check", Type::Bool}},
          [](const Build& b, const Fields& f) {
              auto* part = b.step.AddComponent<SendMessageTutorialFocus>();
              part->delay = f.Get("delay", 0.0f);
              // The template gives the place as the number of the enum value, so 1 stands for
              // Task112 and 2 for PanelLevelPlay.
              part->location = static_cast<TutorialLocationFocus>(f.Get("location", 0));
              part->check = f.Get("check", true);
          }}},
        {"MergeItemFocusTutorial",
         {{{"itemId", Type::Text}},
          [](const Build& b, const Fields& f) {
              auto* part = b.step.AddComponent<MergeItemFocusTutorial>();
              part->itemId = f.Get<std::string>("itemId", "");
              GameObject* layer = AddPointerLayer(&b.step, "Pointer");
              part->focusFrame = AddFrame(layer, {540, 960}, {220, 220});
              part->iteractBtn = AddItemTap(layer, part, &MergeItemFocusTutorial::OnClickItem);
          }}},
        {"TapHereTutorial",
         {{{"ItemID", Type::Text}},
          [](const Build& b, const Fields& f) {
              auto* part = b.step.AddComponent<TapHereTutorial>();
              part->ItemID = f.Get<std::string>("ItemID", "");
              GameObject* layer = AddPointerLayer(&b.step, "Pointer");
              // With endsStep true the tap calls OnClickOnItem and then ends the dialog step.
              GameObject* tap = AddItemTap(layer, part, &TapHereTutorial::OnClickOnItem, true);
              // Adds a second listener to the same button, behind the one from AddItemTap, which
              // has already dealt with the tap and the end of the step.
              tap->GetComponent<engine::Button>()->onClick.Add(
                  [part] { part->ResetIgnoreLoopTutorial(); }, part);
              part->tfResetPosition = {AddFrame(layer, {540, 960}, {220, 220}), tap};
          }}},
        {"QueueItemTutorial",
         {{}, [](const Build& b, const Fields&) { b.step.AddComponent<QueueItemTutorial>(); }}},
        {"BubbleItemFocusTutorial",
         {{},
          [](const Build& b, const Fields&) {
              auto* part = b.step.AddComponent<BubbleItemFocusTutorial>();
              GameObject* layer = AddPointerLayer(&b.step, "Pointer");
              part->focusFrame = AddFrame(layer, {540, 960}, {220, 220});
              part->iteractBtn = AddItemTap(layer, part, &BubbleItemFocusTutorial::OnClickItem);
          }}},
        {"EventTapHereTutorial",
         {{{"ItemID", Type::Text}},
          [](const Build& b, const Fields& f) {
              auto* part = b.step.AddComponent<EventTapHereTutorial>();
              part->ItemID = f.Get<std::string>("ItemID", "");
              GameObject* layer = AddPointerLayer(&b.step, "Pointer");
              // The cast makes both arguments of AddItemTap name TapHereTutorial, where
              // OnClickOnItem is taken from; with the derived pointer the deduction of Part would
              // conflict.
              part->tfResetPosition = {AddFrame(layer, {540, 960}, {220, 220}),
                                       AddItemTap(layer, static_cast<TapHereTutorial*>(part),
                                                  &TapHereTutorial::OnClickOnItem, true)};
          }}},
        {"BreakDoubleBubbleTutorial",
         {{{"ItemID", Type::Text}},
          [](const Build& b, const Fields& f) {
              auto* part = b.step.AddComponent<BreakDoubleBubbleTutorial>();
              part->ItemID = f.Get<std::string>("ItemID", "");
              GameObject* layer = AddPointerLayer(&b.step, "Pointer");
              // endsStep keeps its default of false, so this tap reaches only OnSelectBubleClick
              // and does not end the dialog step by itself.
              part->tfResetPosition = {
                  AddFrame(layer, {540, 960}, {220, 220}),
                  AddItemTap(layer, part, &BreakDoubleBubbleTutorial::OnSelectBubleClick)};
          }}},
        {"GetItemFromInventoryTutorial",
         {{{"isGetItemFromInventoryTutorial", Type::Bool}},
          [](const Build& b, const Fields& f) {
              auto* part = b.step.AddComponent<GetItemFromInventoryTutorial>();
              part->isGetItemFromInventoryTutorial = f.Get("isGetItemFromInventoryTutorial", false);
              // The take-out step points at the inventory button; later
              // steps only forward their taps.
              if (!part->isGetItemFromInventoryTutorial) return;
              GameObject* layer = AddPointerLayer(&b.step, "Pointer");
              part->tranforms = {
                  AddFrame(layer, {540, 960}, {200, 200}),
                  AddItemTap(layer, part, &GetItemFromInventoryTutorial::OnBtnInventoryClick)};
          }}},
        {"ShowOrderInfoController",
         {{},
          [](const Build& b, const Fields&) { b.step.AddComponent<ShowOrderInfoController>(); }}},
        {"RenovateBtnTutorial",
         {{{"furnitureId", Type::Int}},
          [](const Build& b, const Fields& f) {
              b.step.AddComponent<RenovateBtnTutorial>()->furnitureId = f.Get("furnitureId", 0);
          }}},
        {"DecorationSkinTutorial",
         {{{"furnitureId", Type::Int}, {"skin", Type::Int}},
          [](const Build& b, const Fields& f) {
              auto* part = b.step.AddComponent<DecorationSkinTutorial>();
              part->furnitureId = f.Get("furnitureId", 0);
              part->skin = f.Get("skin", 0);
          }}},
        {"TaskPanelTutorial",
         {{{"taskId", Type::Text}},
          [](const Build& b, const Fields& f) {
              b.step.AddComponent<TaskPanelTutorial>()->taskId = f.Get<std::string>("taskId", "");
          }}},
        {"ShopTutorial",
         {{}, [](const Build& b, const Fields&) { b.step.AddComponent<ShopTutorial>(); }}},
        {"DailyMissionTutorial",
         {{}, [](const Build& b, const Fields&) { b.step.AddComponent<DailyMissionTutorial>(); }}},
        {"EventCollectTutorial", EventCardPart<EventCollectTutorial>()},
        {"EventLeaderboardTutorial", EventCardPart<EventLeaderboardTutorial>()},
        {"EventRushTutorial", EventCardPart<EventRushTutorial>()},
        {"FocusFurnitureTutorial",
         {{{"funitureId", Type::Int}},
          [](const Build& b, const Fields& f) {
              b.step.AddComponent<FocusFurnitureTutorial>()->funitureId = f.Get("funitureId", 0);
          }}},
        {"InstructionTaskTutorial",
         {{{"targetPos", Type::Point}},
          [](const Build& b, const Fields& f) {
              // Without a target the camera stays where it is.
              constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
              // JSON has no way to write NaN, so this default cannot be mistaken for a point from
              // a template. It has to be tested with isnan, as NaN is not equal even to itself.
              b.step.AddComponent<InstructionTaskTutorial>()->targetPos =
                  f.Point("targetPos", {kNone, kNone});
          }}},
        {"SetTargetCamera",
         {{{"targetPos", Type::Point}},
          [](const Build& b, const Fields& f) {
              b.step.AddComponent<SetTargetCamera>()->targetPos = f.Point("targetPos");
          }}},
        {"SetCharacterTargetTutorial",
         {{{"characterTarget", Type::Point}},
          [](const Build& b, const Fields& f) {
              b.step.AddComponent<SetCharacterTargetTutorial>()->characterTarget =
                  f.Point("characterTarget");
          }}},
        {"ShowRes2Tutorial",
         {{}, [](const Build& b, const Fields&) { b.step.AddComponent<ShowRes2Tutorial>(); }}},
        {"TopBarTutorial",
         {{}, [](const Build& b, const Fields&) { b.step.AddComponent<TopBarTutorial>(); }}},
        {"InstructionFinishLevelTutorial",
         {{},
          [](const Build& b, const Fields&) {
              b.step.AddComponent<InstructionFinishLevelTutorial>();
          }}},
        {"PanelLevelTutorial",
         {{}, [](const Build& b, const Fields&) { b.step.AddComponent<PanelLevelTutorial>(); }}},
        {"InstructionServeTutorial",
         {{},
          [](const Build& b, const Fields&) { b.step.AddComponent<InstructionServeTutorial>(); }}},
        {"MainMenuTutorial",
         {{{"TutorialStep", Type::Int}},
          [](const Build& b, const Fields& f) {
              b.step.AddComponent<MainMenuTutorial>()->TutorialStep = f.Get("TutorialStep", 0);
          }}},
        {"RechargeTutorial",
         {{}, [](const Build& b, const Fields&) { b.step.AddComponent<RechargeTutorial>(); }}},
        {"ItemInformationTutorial",
         {{},
          [](const Build& b, const Fields&) { b.step.AddComponent<ItemInformationTutorial>(); }}},
        {"MergeGamePlayTutorial",
         {{}, [](const Build& b, const Fields&) { b.step.AddComponent<MergeGamePlayTutorial>(); }}},
        {"Event1001Tutorial",
         {{}, [](const Build& b, const Fields&) { b.step.AddComponent<Event1001Tutorial>(); }}},
        {"Event1001ShopTutorial",
         {{}, [](const Build& b, const Fields&) { b.step.AddComponent<Event1001ShopTutorial>(); }}},
        {"Event1001BtnTutorial",
         {{},
          [](const Build& b, const Fields&) {
              // The step's pointers (frame, tap target, hand) go onto the button.
              auto* part = b.step.AddComponent<Event1001BtnTutorial>();
              // AddDialogChildren creates "Pointers", so this works only because the step's
              // builder runs before those of its parts. A step with no button, hand or arrow has
              // no such layer, and tfFocus stays empty.
              if (GameObject* pointers = b.step.Find("Pointers")) {
                  for (auto& marker : pointers->children())
                      part->tfFocus.emplace_back(marker.get());
              }
          }}},
    };
    return parts;
}

// The tutorial on the panel stack, as a panel of kind Tutorial, while one of
// its steps waits; a last step that only waits has nothing left to show.
class TutorialPanel : public BasePanel {
protected:
    // Compares the machine's state with shown_ once per frame and reports only changes. When one
    // step follows another within a frame, waiting stays true and the panel is not taken off the
    // stack in between.
    void LateUpdate() override {
        auto* machine = gameObject().GetComponent<engine::StateMachine>();
        engine::State* step = machine ? machine->current() : nullptr;
        // With five steps this is true at index 4.
        const bool last = machine && machine->currentIndex() + 1 == int(machine->states().size());
        // A dialog step switches its own object off when it is done, so an inactive step no longer
        // counts as waiting.
        const bool waiting = step && step->gameObject().activeSelf() &&
                             !(last && dynamic_cast<TimeDelayTutorialState*>(step));
        if (waiting == shown_) return;
        shown_ = waiting;
        if (waiting) {
            OnShow(::PanelType::Tutorial);
        } else {
            OnHide();
        }
    }
    // Hides the panel if the tutorial is switched off while shown, so each OnShow made here is
    // matched by an OnHide. Clearing shown_ lets a later LateUpdate show it again.
    void OnDisable() override {
        if (shown_) OnHide();
        shown_ = false;
    }

private:
    // What was last reported to the panel stack, not what the step is doing now.
    bool shown_ = false;
};

// ---- the dialog views every tutorial carries ----

engine::Animator* AddPopAnimator(GameObject* object, GameObject* body) {
    auto* animator = object->AddComponent<engine::Animator>();
    // Dialog lines appear while a step may hold the time scale at 0, so the animator has to run on
    // real time.
    animator->unscaledTime = true;
    animator->AddState({"Idle", 1, ""});
    animator->AddState({"Appear", kAppearSeconds, ""});
    animator->AddState({"Disappear", kAppearSeconds, ""});
    // A bare pointer is enough here: body lies beneath the animator's object and is destroyed with
    // it.
    engine::Transform* pose = &body->transform();
    animator->stateEntered.Add(
        [pose](const std::string& state) {
            if (state == "Appear") {
                // Set before the tween so that the panel grows from 0.85 to 1. Without it a panel
                // already at full size would show no movement.
                pose->localScale = {0.85f, 0.85f};
                engine::Tweens()
                    .Scale(*pose, 1.0f, kAppearSeconds)
                    .SetEase(engine::Ease::OutBack)
                    .SetUnscaled();
                PlaySfx("sfx_tutorial_dialog");
            } else if (state == "Disappear") {
                engine::Tweens()
                    .Scale(*pose, 0.85f, kAppearSeconds)
                    .SetEase(engine::Ease::InBack)
                    .SetUnscaled();
            }
        },
        animator);
    return animator;
}

std::vector<std::shared_ptr<engine::Sprite>> Portraits() {
    // The order matters: a view falls back to the first portrait when a line names one it does not
    // have.
    return {tutorial_art::Sprite(tutorial_art::kChef), tutorial_art::Sprite(tutorial_art::kOwner),
            tutorial_art::Sprite(tutorial_art::kGuest)};
}

// The speech panel along the foot of the screen, the portrait on its left.
struct SpeechParts {
    // The object that is switched on and off as a whole. It is separate from the view's object,
    // which stays active to go on receiving lines.
    GameObject* panel;
    // The part that is scaled by the pop animation and that carries the portraits.
    GameObject* body;
    engine::Text* text;
};

// Builds the panel, the bubble and the line of text. textLeft shifts the line from the middle of
// the bubble: the single speaker uses 90 with a width of 640 to leave room for the portrait, and
// the conversation uses 0 with 760.
SpeechParts AddSpeech(GameObject* view, const std::string& name, float textLeft, float textWidth,
                      bool top) {
    GameObject* panel = engine::CreateStretchedUiObject(name, view);
    // The anchor decides the edge and the sign of the offset: 520 down from the top, or 420 up
    // from the foot. The size is the same in both cases.
    GameObject* body =
        top ? engine::CreateUiObject("Body", panel, {0.5f, 1}, {0, -520}, {1020, 420})
            : engine::CreateUiObject("Body", panel, {0.5f, 0}, {0, 420}, {1020, 420});
    GameObject* bubble =
        engine::CreateUiObject("Speech", body, {0.5f, 0.5f}, {60, -20}, {860, 300});
    // The dialog views lie over the steps' dim layers, so the bubble lets taps through; otherwise
    // a tap on the speech would not reach the dim that ends the step.
    engine::AddImage(bubble, tutorial_art::kAtlas, tutorial_art::kSpeech,
                     engine::Image::Type::Sliced)
        ->raycastTarget = false;
    GameObject* line =
        engine::CreateUiObject("Line", bubble, {0.5f, 0.5f}, {textLeft, 0}, {textWidth, 240});
    auto* text = line->AddComponent<engine::Text>();
    text->fontSize = 40;
    text->bold = true;
    text->color = kInk;
    text->raycastTarget = false;
    return {panel, body, text};
}

engine::Image* AddPortrait(GameObject* parent, const std::string& name, Vec2 at, float size) {
    GameObject* object = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, at, {size, size});
    auto* image = object->AddComponent<engine::Image>();
    // A first picture, so that the image has a sprite before a line chooses one.
    image->sprite = tutorial_art::Sprite(tutorial_art::kChef);
    image->raycastTarget = false;
    return image;
}

// The lines speak from the foot of the screen, or from its top (`top`) where
// the screen's controls at the foot are the ones pointed at.
void AddDialogViews(GameObject& root, bool top) {
    GameObject* one = engine::CreateStretchedUiObject("DialogView", &root);
    // The portrait stands left of the line.
    SpeechParts speech = AddSpeech(one, "DialogPanel", 90, 640, top);
    auto* view = one->AddComponent<DialogController>();
    // Matches the default dialogType of a Greeting step. The two views listen to the same message
    // and are told apart only by this number.
    view->dialogType = 0;
    view->dialog = speech.text;
    view->dialogPanel = speech.panel;
    view->sprNPC = Portraits();
    view->NPCImage = AddPortrait(speech.body, "NPC", {-400, 120}, 300);
    view->animator = AddPopAnimator(one, speech.body);

    GameObject* two = engine::CreateStretchedUiObject("ConversationView", &root);
    SpeechParts talk = AddSpeech(two, "ConversationPanel", 0, 760, top);
    auto* conversation = two->AddComponent<ConversationDialogController>();
    // Matches the default that the Conversation builder sets in Steps.
    conversation->dialogType = 1;
    conversation->dialog = talk.text;
    conversation->dialogPanel = talk.panel;
    conversation->sprNPC = Portraits();
    conversation->animator = AddPopAnimator(two, talk.body);
    // Builds one speaker and fills in the four references of the conversation view passed to it.
    // Both speakers go through the same code and differ in name, side and target fields.
    auto speaker = [&](const std::string& name, Vec2 at, engine::Ref<GameObject>& figure,
                       engine::Ref<engine::Image>& talking, engine::Ref<engine::Image>& dimmed,
                       engine::Ref<engine::Animator>& animator) {
        GameObject* object = engine::CreateUiObject(name, talk.body, {0.5f, 0.5f}, at, {280, 280});
        figure = object;
        // Two portraits of the same size lie on top of each other, and the listener below keeps
        // only one of them visible.
        talking = AddPortrait(object, "On", {}, 280);
        dimmed = AddPortrait(object, "Off", {}, 280);
        dimmed->color = Color(0.55f, 0.55f, 0.6f, 1);
        auto* a = object->AddComponent<engine::Animator>();
        a->unscaledTime = true;
        // Both speakers use the state names that begin with NPC1; the second one has its own
        // animator, so nothing is shared but the names.
        for (const char* state : {"Idle", "NPC1Appear", "NPC1Listen", "NPC1AppearListen"}) {
            a->AddState({state, kAppearSeconds, ""});
        }
        // Talking shows the bright portrait; listening the dimmed one.
        engine::GameObject* on = &talking->gameObject();
        engine::GameObject* off = &dimmed->gameObject();
        a->stateEntered.Add(
            [on, off, object](const std::string& state) {
                // Idle leaves the portraits as they are.
                if (state == "Idle") return;
                // Only NPC1Appear means talking. NPC1AppearListen, for example, hides the bright
                // portrait, shows the dimmed one and then pops in below.
                const bool listening = state != "NPC1Appear";
                on->SetActive(!listening);
                off->SetActive(listening);
                // A speaker who turns from talking to listening is already on screen and only
                // changes portrait. The two appearing states grow from 0.8 to full size.
                if (state != "NPC1Listen") {
                    object->transform().localScale = {0.8f, 0.8f};
                    engine::Tweens()
                        .Scale(object->transform(), 1.0f, kAppearSeconds)
                        .SetEase(engine::Ease::OutBack)
                        .SetUnscaled();
                }
            },
            a);
        animator = a;
        // Starts hidden, in line with the view's initial state of 0 for both speakers.
        object->SetActive(false);
    };
    speaker("NPC1", {-380, 180}, conversation->goNPC1, conversation->NPCImage1,
            conversation->NPCImage1_off, conversation->aniNPC1);
    speaker("NPC2", {380, 180}, conversation->goNPC2, conversation->NPCImage2,
            conversation->NPCImage2_off, conversation->aniNPC2);
}

// ---- the steps ----

void ReadDialog(DialogTutorialState& step, const Fields& f) {
    step.dialogType = f.Get("dialogType", 0);
    step.key = f.Get<std::string>("key", "");
    step.delay = f.Get("delay", 0.0f);
    step.shouldPauseGame = f.Get("shouldPauseGame", true);
    step.delayPauseGame = f.Get("delayPauseGame", 0.0f);
}

// The dim, pointers and tap targets a dialog step shows while it waits.
void AddDialogChildren(DialogTutorialState& step, const Fields& f) {
    GameObject& object = step.gameObject();
    // Hides the child and enters it in childs, which OnEnterState switches on and the tap switches
    // off. A child left out of this list would stay visible during the delay after the tap.
    auto show = [&step](GameObject* child) {
        child->SetActive(false);
        step.childs.emplace_back(child);
    };
    if (f.Get("dim", true)) {
        GameObject* dim = AddDim(&object);
        // With any other value the dim still blocks what lies below but has no listener, so the
        // step has to be ended by its button or by a part.
        if (f.Get<std::string>("tap", "anywhere") == "anywhere") {
            const auto presses = f.Get<std::vector<std::string>>("press", {});
            dim->GetComponent<engine::ModalBlocker>()->onClick.Add(
                [&step, presses] {
                    // Without this test a second tap would run the press operations again, though
                    // OnClickChangeState itself would ignore it.
                    if (step.hasClickChangeState) return;
                    PlaySfx("sfx_tutorial_tap");
                    // The presses come before OnClickChangeState, so they act while the step is
                    // still waiting and its children are shown. at() does not throw here, because
                    // CheckPressTargets has refused unknown names.
                    for (const auto& name : presses) Operations().at(name)(step.gameObject());
                    step.OnClickChangeState();
                },
                &step);
        }
        show(dim);
        // As the first child the dim lies beneath everything else the step's object holds.
        dim->SetAsFirstSibling();
    }
    // A step that points at nothing gets no pointer layer.
    if (!f.Has("button") && !f.Has("hand") && !f.Has("arrow")) return;
    GameObject* layer = AddPointerLayer(&object, "Pointers");
    show(layer);
    if (f.Has("button")) {
        Fields button(f.Raw("button"));
        const Vec2 at = button.Point("at");
        // The frame is 40 wider and higher than the tap target: the default 220 by 220 gives a
        // frame of 260 by 260, which leaves 20 on each side.
        GameObject* frame = AddFrame(layer, at, button.Point("size", {220, 220}) + Vec2{40, 40});
        engine::Button* tap = AddTapButton(layer, button.Get<std::string>("name", "TutorialButton"),
                                           at, button.Point("size", {220, 220}));
        if (button.Has("over")) {
            // Both the frame and the tap target follow the control, so they stay together when it
            // moves. The point from "at" is then only their starting place.
            for (GameObject* follower : {frame, &tap->gameObject()}) {
                follower->AddComponent<FollowControl>()->control =
                    button.Get<std::string>("over", "");
            }
        }
        const auto presses = button.Get<std::vector<std::string>>("press", {});
        // With "next" set to false the button runs its presses and leaves the step waiting, so
        // something else has to move the tutorial on.
        const bool next = button.Get("next", true);
        tap->onClick.Add(
            [&step, presses, next] {
                PlaySfx("sfx_tutorial_tap");
                for (const auto& name : presses) Operations().at(name)(step.gameObject());
                if (next) step.OnClickChangeState();
            },
            &step);
    }
    if (f.Has("hand")) {
        engine::Ref<engine::SkeletonAnimation> hand = AddHand(layer);
        const Vec2 at = f.Point("hand");
        hand->gameObject().transform().SetPosition(at);
        // Active from the start, because the hand is shown and hidden through its layer.
        hand->gameObject().SetActive(true);
        hand->SetAnimation("press", true);
    }
    if (f.Has("arrow")) AddArrow(layer, f.Point("arrow"));
}

// Builds the page a story step shows: a nearly opaque background that takes taps, with the text
// above it. The page is returned so that the skip button can be placed on it.
GameObject* AddStoryPage(GameObject& step, StoryState& story, const Fields& f) {
    GameObject* page = engine::CreateStretchedUiObject("Page", &step);
    page->AddComponent<engine::Image>()->color = Color(0.12f, 0.07f, 0.04f, 0.92f);
    page->AddComponent<engine::ModalBlocker>()->onClick.Add(
        [&story] { story.OnClickChangeState(); }, &story);
    GameObject* line = engine::CreateUiObject("Text", page, {0.5f, 0.5f}, {0, 80}, {900, 900});
    auto* text = line->AddComponent<engine::Text>();
    text->text = engine::Texts().Get(f.Get<std::string>("key", ""));
    text->fontSize = 56;
    text->color = Color::Bytes(0xFF, 0xF4, 0xDC);
    text->raycastTarget = false;
    // The reveal sits on the same object as the text, and StoryState starts it and listens to it
    // through DisplayText.
    story.DisplayText = line->AddComponent<VertexRevealAnimation>();
    return page;
}

// Like PartKind, but the builder needs no second argument: a step's own fields are in Build.
struct StepKind {
    std::vector<Field> fields;
    std::function<void(const Build&)> build;
};

// Fields that the Greeting and Conversation steps share. ReadDialog and AddDialogChildren read
// them, so a field added to either has to be listed here too.
const std::vector<Field> kDialogFields = {{"dialogType", Type::Int},
                                          {"key", Type::TextKey},
                                          {"delay", Type::Float},
                                          {"shouldPauseGame", Type::Bool},
                                          {"delayPauseGame", Type::Float},
                                          {"dim", Type::Bool},
                                          {"tap", Type::Text},
                                          {"button", Type::Object},
                                          {"hand", Type::Point},
                                          {"arrow", Type::Point},
                                          {"press", Type::Ops}};

// Gives a copy of the shared dialog fields with the extra ones behind them; kDialogFields itself
// is left unchanged.
std::vector<Field> With(std::vector<Field> more) {
    std::vector<Field> all = kDialogFields;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// The kinds a step may have. Each builder adds one State component to the step's object, and the
// kind's name also becomes part of that object's name. Only the dialog kinds call
// AddDialogChildren; the others create their own pointers where they need them.
const std::map<std::string, StepKind>& Steps() {
    static const std::map<std::string, StepKind> steps = {
        {"Greeting",
         {With({{"npcImage", Type::Portrait}}),
          [](const Build& b) {
              auto* step = b.step.AddComponent<GreetingTutorialState>();
              ReadDialog(*step, b.fields);
              step->npcImage = b.fields.Get<std::string>("npcImage", "");
              AddDialogChildren(*step, b.fields);
          }}},
        {"Conversation",
         {With({{"NPC1Status", Type::Int},
                {"NPC2Status", Type::Int},
                {"npcImage1", Type::Portrait},
                {"npcImage2", Type::Portrait}}),
          [](const Build& b) {
              auto* step = b.step.AddComponent<ConversationTutorialState>();
              ReadDialog(*step, b.fields);
              // ReadDialog has just set a missing dialogType to 0, the single speaker's view.
              // Reading it again with 1 as the fallback sends the line to the conversation view,
              // so this has to stay behind ReadDialog.
              step->dialogType = b.fields.Get("dialogType", 1);
              step->NPC1Status = b.fields.Get("NPC1Status", 0);
              step->NPC2Status = b.fields.Get("NPC2Status", 0);
              step->npcImage1 = b.fields.Get<std::string>("npcImage1", "");
              step->npcImage2 = b.fields.Get<std::string>("npcImage2", "");
              AddDialogChildren(*step, b.fields);
          }}},
        {"Story",
         {{{"key", Type::TextKey}, {"skipTo", Type::Int}, {"skipName", Type::Text}},
          [](const Build& b) {
              auto* story = b.step.AddComponent<StoryState>();
              GameObject* page = AddStoryPage(b.step, *story, b.fields);
              // Without "skipTo" the page has no skip button and is turned only by tapping.
              if (!b.fields.Has("skipTo")) return;
              engine::Button* skip =
                  AddLabelledButton(page, "BtnSkip", engine::Texts().Get("txt_skip"),
                                    engine::art::ui::kButtonGrey, {380, -820}, {240, 110});
              auto* skipper = skip->gameObject().AddComponent<BtnSkipController>();
              // The machine sits on the tutorial's root, not on the step, and Parse adds it before
              // any step is built.
              skipper->StateMachine = b.root.GetComponent<engine::StateMachine>();
              skipper->goToStateIndex = b.fields.Get("skipTo", 0);
              skipper->TextSkip = b.fields.Get<std::string>("skipName", "");
              skip->onClick.Add([skipper] { skipper->OnBtnSkipClick(); }, skipper);
          }}},
        {"TimeDelay",
         {{{"delay", Type::Float}},
          [](const Build& b) {
              b.step.AddComponent<TimeDelayTutorialState>()->delay = b.fields.Get("delay", 0.0f);
          }}},
        {"MergeEventListener",
         {{{"itemId", Type::Text}},
          [](const Build& b) {
              auto* step = b.step.AddComponent<MergeEventListenerTutorial>();
              step->itemId = b.fields.Get<std::string>("itemId", "");
              step->handTutorial = AddHand(AddPointerLayer(&b.step, "Pointer"));
          }}},
        {"MergeSpawnEventListener",
         {{{"itemId", Type::Text}, {"spawnId", Type::Text}, {"numberRequired", Type::Int}},
          [](const Build& b) {
              auto* step = b.step.AddComponent<MergeSpawnEventListener>();
              step->itemId = b.fields.Get<std::string>("itemId", "");
              step->spawnId = b.fields.Get<std::string>("spawnId", "");
              step->numberRequired = b.fields.Get("numberRequired", 1);
              GameObject* layer = AddPointerLayer(&b.step, "Pointer");
              step->focusFrame = AddFrame(layer, {540, 960}, {220, 220});
              step->iteractBtn = AddItemTap(layer, step, &MergeSpawnEventListener::OnClickItem);
          }}},
        {"DropInventory",
         {{},
          [](const Build& b) {
              b.step.AddComponent<DropInventoryTutorial>()->handTutorial =
                  AddHand(AddPointerLayer(&b.step, "Pointer"));
          }}},
        {"WaitPanelDiscovery",
         {{}, [](const Build& b) { b.step.AddComponent<WaitPanelDiscoveryTutorial>(); }}},
        {"Event1001WaitRoll",
         {{}, [](const Build& b) { b.step.AddComponent<Event1001WaitRollTutorial>(); }}},
    };
    return steps;
}

// ---- checking ----

bool OfType(const json& value, Type type) {
    // Float accepts whole numbers too, so a delay may be written as 2 or 2.5, while Int refuses
    // 2.0. For Ops only the list is tested here; its entries are left to CheckPressTargets.
    switch (type) {
        case Type::Int:
            return value.is_number_integer();
        case Type::Float:
            return value.is_number();
        case Type::Bool:
            return value.is_boolean();
        case Type::Text:
        case Type::TextKey:
        case Type::Portrait:
            return value.is_string();
        case Type::Point:
            // The size is tested before the elements, so a list that is too short is never
            // indexed.
            return value.is_array() && value.size() == 2 && value[0].is_number() &&
                   value[1].is_number();
        case Type::Object:
            return value.is_object();
        case Type::Ops:
            return value.is_array();
    }
    return false;
}

// Tests each field that is present against the known ones and adds a line to faults for each
// problem. Missing fields are no fault, since the builders have fallbacks for them.
void CheckFields(const json& j, const std::vector<Field>& known, const std::string& where,
                 const std::function<bool(const std::string&)>& hasText,
                 std::vector<std::string>& faults) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        // These two keys belong to every step or part and are handled by Check.
        if (it.key() == "kind" || it.key() == "parts") continue;
        auto field = std::find_if(known.begin(), known.end(),
                                  [&](const Field& f) { return it.key() == f.name; });
        if (field == known.end()) {
            faults.push_back(where + ": unknown field '" + it.key() + "'");
            continue;
        }
        if (!OfType(*it, field->type)) {
            faults.push_back(where + ": field '" + it.key() + "' has the wrong type");
            // The lookups below need a value of the right type, so a field of the wrong type is
            // reported once and left.
            continue;
        }
        // Other types give an empty text here. An empty string in a template also passes, as it
        // stands for no line or no portrait.
        const std::string text = it->is_string() ? it->get<std::string>() : "";
        if (field->type == Type::TextKey && !text.empty() && !hasText(text)) {
            // Parse recognises this fault by the words "no text for" and forgives it, so a change
            // of wording here has to be made there as well.
            faults.push_back(where + ": no text for '" + text + "'");
        }
        if (field->type == Type::Portrait && !text.empty() && !tutorial_art::Sprite(text)) {
            faults.push_back(where + ": no portrait '" + text + "'");
        }
        // A button is checked with its own list of fields. That list has no "button", so the
        // recursion goes one level deep.
        if (field->type == Type::Object && it.key() == "button") {
            CheckFields(*it,
                        {{"at", Type::Point},
                         {"over", Type::Text},
                         {"size", Type::Point},
                         {"name", Type::Text},
                         {"press", Type::Ops},
                         {"next", Type::Bool}},
                        where + " button", hasText, faults);
        }
    }
}

// Every press operation is known and names a part the step carries.
void CheckPressTargets(const json& step, const std::string& where,
                       std::vector<std::string>& faults) {
    // Works on a copy, because the presses of the button are appended to those of the step and all
    // are then checked in one loop.
    json ops = step.value("press", json::array());
    if (step.contains("button") && step["button"].is_object()) {
        for (const auto& op : step["button"].value("press", json::array())) ops.push_back(op);
    }
    for (const auto& op : ops) {
        if (!op.is_string() || !Operations().count(op.get<std::string>())) {
            faults.push_back(where + ": unknown press operation " + op.dump());
            // The name cannot be split into part and operation unless it is a known string.
            continue;
        }
        // Takes the text before the dot, so "ShopTutorial.OnTabClick" requires a part of kind
        // "ShopTutorial" on the same step.
        const std::string part = op.get<std::string>().substr(0, op.get<std::string>().find('.'));
        bool carried = false;
        for (const auto& p : step.value("parts", json::array())) {
            carried |= p.is_object() && p.value("kind", "") == part;
        }
        if (!carried) faults.push_back(where + ": presses " + part + " which the step lacks");
    }
}

struct Cache {
    // A null entry means that the key was tried without success, which is different from a key
    // that has no entry.
    std::map<std::string, std::shared_ptr<const engine::Prefab>> templates;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

// Collects the faults of a whole template instead of stopping at the first; an empty result means
// it can be built. A few wrongly typed values, such as a text for "start", make value() throw a
// json exception, so a caller has to be ready for that.
std::vector<std::string> TutorialTemplates::Check(
    const json& tutorial, const std::function<bool(const std::string&)>& hasText) {
    std::vector<std::string> faults;
    // The checks below index the steps, so nothing more can be tested without a list of them, and
    // this fault is returned alone.
    if (!tutorial.is_object() || !tutorial.contains("steps") || !tutorial["steps"].is_array() ||
        tutorial["steps"].empty()) {
        return {"a tutorial is an object with a non-empty list of \"steps\""};
    }
    for (auto it = tutorial.begin(); it != tutorial.end(); ++it) {
        if (it.key() != "steps" && it.key() != "start" && it.key() != "dialogTop")
            faults.push_back("unknown field '" + it.key() + "'");
    }
    const int count = static_cast<int>(tutorial["steps"].size());
    // With five steps the valid start is 0 to 4. A missing "start" counts as 0, which exists
    // because the list is not empty.
    if (tutorial.value("start", 0) < 0 || tutorial.value("start", 0) >= count) {
        faults.push_back("the start step is not one of the steps");
    }
    if (tutorial.contains("dialogTop") && !tutorial["dialogTop"].is_boolean()) {
        faults.push_back("\"dialogTop\" is true or false");
    }
    for (int i = 0; i < count; ++i) {
        const json& step = tutorial["steps"][i];
        const std::string where = "step " + std::to_string(i);
        if (!step.is_object() || !Steps().count(step.value("kind", ""))) {
            faults.push_back(where + ": unknown step kind");
            // An unknown kind has no field list to check against, so the rest of this step is
            // passed over and the next one is checked.
            continue;
        }
        CheckFields(step, Steps().at(step["kind"]).fields, where, hasText, faults);
        // A step without "skipTo" reads as 0 and passes.
        if (step.value("skipTo", 0) < 0 || step.value("skipTo", 0) >= count) {
            faults.push_back(where + ": skips past the steps");
        }
        CheckPressTargets(step, where, faults);
        const std::string tap = step.value("tap", std::string("anywhere"));
        // The builder treats "button" and "raised" alike: both leave the dim without a listener.
        if (tap != "anywhere" && tap != "button" && tap != "raised") {
            faults.push_back(where + ": \"tap\" is anywhere, button or raised");
        }
        if (tap == "button" && !step.contains("button")) {
            faults.push_back(where + ": taps a button it does not have");
        }
        const json parts = step.value("parts", json::array());
        if (!parts.is_array()) faults.push_back(where + ": \"parts\" is not a list");
        // The condition tests is_array again, so a value reported just above as no list is not
        // walked through.
        for (size_t p = 0; parts.is_array() && p < parts.size(); ++p) {
            const std::string at = where + " part " + std::to_string(p);
            if (!parts[p].is_object() || !Parts().count(parts[p].value("kind", ""))) {
                faults.push_back(at + ": unknown part kind");
                continue;
            }
            CheckFields(parts[p], Parts().at(parts[p]["kind"]).fields, at, hasText, faults);
        }
    }
    return faults;
}

// Gives the prefab for a key, or null when there is no such template or it has faults. Each key is
// loaded at most once until Reset.
std::shared_ptr<const engine::Prefab> TutorialTemplates::Get(const std::string& key) {
    Cache& cache = TheCache();
    // A stored null is returned as well, so a missing or faulty template is not loaded, nor its
    // error logged, on each request.
    if (auto it = cache.templates.find(key); it != cache.templates.end()) return it->second;
    // The entry is made before anything can fail, so the early return below also leaves a null
    // behind. The reference stays valid because a std::map does not move its elements.
    std::shared_ptr<const engine::Prefab>& slot = cache.templates[key];
    const std::string address = "tutorials/" + key;
    if (!engine::Assets().Contains(address)) return nullptr;
    if (auto text = engine::Assets().LoadText(address)) slot = Parse(key, *text);
    return slot;
}

std::shared_ptr<const engine::Prefab> TutorialTemplates::Parse(const std::string& key,
                                                               const std::string& text) {
    // With exceptions switched off, broken text gives a discarded value, which is tested below.
    // Check copes with it, since it is not an object.
    json tutorial = json::parse(text, nullptr, false);
    const auto& texts = engine::Texts();
    std::vector<std::string> faults;
    // value() throws when a field has a type it cannot convert, for example a text in "start". The
    // message then becomes the only fault and the tutorial is refused like any other faulty one.
    try {
        faults = TutorialTemplates::Check(tutorial,
                                          [&texts](const std::string& k) { return texts.Has(k); });
    } catch (const json::exception& e) {
        faults = {e.what()};
    }
    // Lines without text show their key; every other fault keeps the tutorial out.
    std::erase_if(
        faults, [](const std::string& f) { return f.find(": no text for") != std::string::npos; });
    // Only the first fault is logged; Check returns the full list.
    if (tutorial.is_discarded() || !faults.empty()) {
        engine::log::Error("tutorial '" + key + "' is not sound: " +
                           (tutorial.is_discarded() ? std::string("not JSON") : faults.front()));
        return nullptr;
    }
    // The lambda keeps its own copy of the JSON, because the prefab can be instantiated long after
    // this call has returned, and more than once.
    return std::make_shared<engine::Prefab>(kNamePrefix + key, [tutorial](GameObject& root) {
        root.AddComponent<engine::CanvasScaler>();
        root.AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
        // Has to come before the steps, whose skip buttons look for the machine on the root.
        auto* machine = root.AddComponent<engine::StateMachine>();
        machine->initialState = tutorial.value("start", 0);
        root.AddComponent<TutorialPanel>();
        AddDialogViews(root, tutorial.value("dialogTop", false));
        int index = 0;
        for (const json& entry : tutorial["steps"]) {
            GameObject* step = engine::CreateStretchedUiObject(
                "Step" + std::to_string(index++) + kKindMark + entry["kind"].get<std::string>(),
                &root);
            // Steps stay inactive until the machine enters them, so that OnEnable and Start of
            // their components belong to the moment the step is shown.
            step->SetActive(false);
            Fields fields(entry);
            Build build{root, *step, fields};
            // The step's builder comes first, as parts may look for what it made, such as the
            // "Pointers" layer. Both lookups succeed because Check has seen these kinds.
            Steps().at(entry["kind"]).build(build);
            for (const json& part : entry.value("parts", json::array())) {
                Fields partFields(part);
                Parts().at(part["kind"]).build(build, partFields);
            }
        }
        // The lines show over the steps' dim layers.
        root.Find("DialogView")->SetAsLastSibling();
        root.Find("ConversationView")->SetAsLastSibling();
    });
}

// Forgets failed keys too, so the next Get reads the text afresh. Prefabs that someone still holds
// stay alive through their shared pointers.
void TutorialTemplates::Reset() {
    TheCache().templates.clear();
}

namespace {

// Calls `fn` with every live tutorial's root and its machine.
template <class Fn>
void ForEachLiveTutorial(Fn&& fn) {
    auto visit = [&fn](GameObject& root) {
        auto* machine = root.GetComponent<engine::StateMachine>();
        // The prefix must stand at the very start of the name, which rfind with position 0 tests.
        // Roots already being destroyed are left out, so they are neither listed nor ended a
        // second time.
        if (!machine || root.IsDestroying() || root.name().rfind(kNamePrefix, 0) != 0) return;
        fn(root, *machine);
    };
    engine::World& world = engine::App().world();
    for (engine::Scene* scene : world.LoadedScenes()) {
        for (auto& root : scene->roots()) visit(*root);
    }
    for (auto& root : world.persistentScene().roots()) visit(*root);
}

}  // namespace

// Destroys the live tutorials in the loaded scenes and the persistent one, and returns how many
// there were.
int TutorialTemplates::EndAll() {
    int ended = 0;
    ForEachLiveTutorial([&ended](GameObject& root, engine::StateMachine&) {
        engine::Object::Destroy(&root);
        ++ended;
    });
    // One of the ended tutorials may have stopped the game. If none was ended the time scale is
    // left alone, as a pause would then belong to someone else.
    if (ended) engine::Time::SetTimeScale(1);
    return ended;
}

std::vector<TutorialTemplates::Live> TutorialTemplates::LiveTutorials() {
    std::vector<Live> live;
    ForEachLiveTutorial([&live](GameObject& root, engine::StateMachine& machine) {
        Live tutorial{root.name().substr(std::string(kNamePrefix).size()), machine.currentIndex(),
                      ""};
        // Without a current step the kind stays empty.
        if (engine::State* step = machine.current()) {
            const std::string& name = step->gameObject().name();
            // Step objects are named like "Step3_Greeting", and the index holds no underscore, so
            // the text after the first one is the kind: "Greeting".
            tutorial.kind = name.substr(name.find(kKindMark) + 1);
        }
        live.push_back(std::move(tutorial));
    });
    return live;
}
