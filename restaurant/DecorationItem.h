#pragma once

#include <string>

#include "restaurant/FurniturePiece.h"
#include "restaurant/tutorial/TutorialLocationFocus.h"

// One furniture piece of the restaurant: shows the view of its skin, the
// task bubble while the current level's tasks concern it and, in
// decoration mode, the renovate bubble; a tap on the renovate bubble or a
// press held on the piece opens its skin panel.
class DecorationItem : public FurniturePiece {
public:
    bool shouldShowTaskBubble = true;

    void OnClickTaskBtn(const engine::Finger& finger) override;
    engine::Routine Init(int furnitureId);
    engine::Routine HandleFurnitureFocus(int furnitureId, int newSkin, bool playAppear,
                                         bool focusNextTask) override;
    engine::Routine ShowAnimation10000000Tutorial();
    void Hide10000000Tutorial();

protected:
    void Start() override;
    std::span<const RuvoMessageType> Messages() const override { return kMessages; }
    void HandleOwn(const Message& message) override;
    std::string ViewAddress(int viewSkin) const override;
    bool ShowsRenovateBubble(int) const override { return skin != 0; }
    void OnRenovateFocus() override;

private:
    static const RuvoMessageType kMessages[8];
    void RaiseTaskBubble(int by);
};
