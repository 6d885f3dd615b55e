#pragma once

#include <string>

#include "restaurant/FurniturePiece.h"

// A piece of the dice event's festival riverside, bought with event points
// in the dice shop: while the shop sells it, its task bubble shows the point
// cost and leads to the event; once placed it has skins like any piece.
class DecorationItemEvent : public FurniturePiece {
public:
    void OnClickTaskBtn(const engine::Finger& finger) override;
    // The task bubble: shown with the cost while the shop sells this piece.
    void Init();
    // The chef does not walk up to the riverside's pieces.
    void FocusAI(engine::GameObject*) {}

protected:
    void Start() override;
    std::span<const RuvoMessageType> Messages() const override { return kMessages; }
    void HandleOwn(const Message& message) override;
    std::string ViewAddress(int viewSkin) const override;
    bool ShowsRenovateBubble(int skinCount) const override;
    // Spawns the decoration effect where the new view appears.
    void OnSkinAppeared(engine::GameObject& view) override;
    engine::Routine HandleFurnitureFocus(int furnitureId, int newSkin, bool playAppear,
                                         bool focusNextTask) override;

private:
    static const RuvoMessageType kMessages[8];
    void FocusTaskBubbleAt(int wanted);
};

// The bubble's cost of a shop slot of `value` points under the cost factor:
// the value itself at factor 1 and for the 15-point first slot, else the
// factored value as a decimal ("37.5").
std::string EventPieceCostText(const std::string& value, float factor);
