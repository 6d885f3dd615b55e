/*
 * Shows tutorial lines that arrive as TutorialDialog messages on the message bus. Value 0 of a
 * message names a dialog type: the view with that type shows the line, and the other subscribed
 * views hide. Value 1 is the text, and the values after it describe the portraits, in a layout
 * that each subclass reads for itself. Hiding runs as a routine that ends by switching the panel
 * off, so showing a line has to reckon with one still under way.
 */
#include "restaurant/tutorial/TutorialDialogs.h"

#include "core/MessageManager.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Tween.h"

namespace {

// Sent in place of a dialog type, it makes the views that receive it leave the bus.
constexpr int kLeaveBus = -2;

}  // namespace

void TutorialDialogView::Awake() {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->AddSubcriber(RuvoMessageType::TutorialDialog, this);
    }
    engine::SetActive(dialogPanel, false);
}

void TutorialDialogView::OnDestroy() {
    Unsubscribe();
}

// Can run twice for one view, first on kLeaveBus and again from OnDestroy; the second covers views
// that never got that message, so the bus is not left with a destroyed subscriber.
void TutorialDialogView::Unsubscribe() {
    if (MessageManager* bus = MessageManager::Instance()) {
        bus->RemoveSubcriber(RuvoMessageType::TutorialDialog, this);
    }
}

void TutorialDialogView::Handle(const Message& message) {
    if (message.type != RuvoMessageType::TutorialDialog) return;
    // A message without a readable type counts as -1, which hides every view whose dialogType is
    // something else.
    const int type = message.Get<int>(0).value_or(-1);
    if (type == kLeaveBus) Unsubscribe();
    if (type != dialogType) {
        StartRoutine(Hide());
        return;
    }
    ShowLine(message);
}

engine::Routine TutorialDialogView::Hide() {
    if (engine::Animator* a = animator.Get()) a->Play("Disappear");
    // The state length is read a frame after Play, once the animator has had a chance to enter
    // "Disappear". The wait uses real time, so the panel also closes while the game is paused.
    co_await engine::NextFrame();
    engine::Animator* a = animator.Get();
    co_await engine::WaitForSecondsRealtime(a ? a->CurrentStateLength() : 0);
    engine::SetActive(dialogPanel, false);
}

// True only when this call took the panel from hidden to shown; false means it was already up or
// there is no panel.
bool TutorialDialogView::Appear() {
    engine::GameObject* panel = dialogPanel.Get();
    if (!panel || panel->activeSelf()) return false;
    // A Hide may be waiting even though the panel is already off, and it would switch the new line
    // off again when it finishes.
    StopAllRoutines();
    panel->SetActive(true);
    if (engine::Animator* a = animator.Get()) a->Play("Appear");
    return true;
}

// A message without a text value keeps the old line, while one whose value is not a string clears
// it.
void TutorialDialogView::SetLine(const Message& message) {
    if (message.data.size() < 2) return;
    if (engine::Text* text = dialog.Get()) text->text = message.Get<std::string>(1).value_or("");
}

std::shared_ptr<engine::Sprite> TutorialDialogView::Portrait(const std::string& name,
                                                             bool* matched) const {
    *matched = false;
    for (const auto& sprite : sprNPC) {
        if (sprite && sprite->name == name) {
            *matched = true;
            return sprite;
        }
    }
    return sprNPC.empty() ? nullptr : sprNPC.front();
}

void DialogController::ShowLine(const Message& message) {
    if (!Appear()) {
        // A panel that is still fading out counts as shown, so Appear did not stop its Hide; that
        // has to happen here or the new line would vanish.
        StopAllRoutines();
        if (engine::GameObject* panel = dialogPanel.Get(); panel && !panel->children().empty()) {
            engine::GameObject* body = panel->children().front().get();
            // Lines can follow each other faster than the bump lasts. The old tween is ended and
            // the scale reset, so each bump starts from 1 and not from a half-grown size.
            engine::Tweens().KillTarget(body);
            body->transform().localScale = {1, 1};
            engine::Sequence bump = engine::Tweens().NewSequence();
            bump.Append(engine::Tweens().Scale(body->transform(), kBumpScale, kBumpSeconds));
            bump.Append(engine::Tweens().Scale(body->transform(), 1.0f, kBumpSeconds));
            bump.SetUnscaled().SetOwner(this);
        }
    }
    SetLine(message);
    if (message.data.size() >= 3) {
        bool matched = false;
        auto sprite = Portrait(message.Get<std::string>(2).value_or(""), &matched);
        if (engine::Image* image = NPCImage.Get(); image && sprite) image->sprite = sprite;
    }
}

void ConversationDialogController::ShowLine(const Message& message) {
    engine::log::Info("ConversationDialogController " +
                      message.Get<std::string>(1).value_or(std::string()));
    Appear();
    SetLine(message);
    // Values 2 and 3 are the first speaker's status and portrait, 4 and 5 the second's. With four
    // values the first is updated and the second hidden; with fewer the first stays as it was.
    if (message.data.size() >= 4) {
        ShowSpeaker({aniNPC1, goNPC1, NPCImage1, NPCImage1_off, currentStateNPC1},
                    message.Get<int>(2).value_or(0), message.Get<std::string>(3).value_or(""));
    }
    if (message.data.size() < 6) {
        engine::SetActive(goNPC2, false);
        return;
    }
    ShowSpeaker({aniNPC2, goNPC2, NPCImage2, NPCImage2_off, currentStateNPC2},
                message.Get<int>(4).value_or(0), message.Get<std::string>(5).value_or(""));
}

// Status 0 hides the figure, 1 plays the appear clip and 2 the listening one. A hidden figure is
// activated before its clip is played.
void ConversationDialogController::ShowSpeaker(Speaker speaker, int status,
                                               const std::string& portrait) {
    engine::GameObject* figure = speaker.figure.Get();
    engine::Animator* animator = speaker.animator.Get();
    if (status == 0) {
        engine::SetActive(speaker.figure, false);
    } else if (figure && !figure->activeSelf()) {
        figure->SetActive(true);
        if (animator && status == 2) animator->Play("NPC1AppearListen");
        if (animator && status == 1) animator->Play("NPC1Appear");
    } else if (animator) {
        // Listening is not restarted for a speaker already recorded as listening, whereas status 1
        // replays its clip on every line.
        if (status == 2 && speaker.current != 2) animator->Play("NPC1Listen");
        if (status == 1) animator->Play("NPC1Appear");
    }
    if (status != 0) {
        bool matched = false;
        auto sprite = Portrait(portrait, &matched);
        if (engine::Image* talking = speaker.talking.Get(); talking && sprite) {
            talking->sprite = sprite;
        }
        // The dimmed image takes exact matches only, so the fallback portrait can reach the
        // talking image but not this one.
        if (engine::Image* dimmed = speaker.dimmed.Get(); dimmed && matched)
            dimmed->sprite = sprite;
    }
    speaker.current = status;
}
