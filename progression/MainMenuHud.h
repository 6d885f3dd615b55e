#pragma once

namespace engine {
class GameObject;
}
class MainMenuState;

// The menu's event and free-gift buttons, the task button's dot and count
// and the play hint: round buttons with generated icons, countdown pills,
// race places and dots, wired to `menu`. The event buttons stand in a column
// on the right below the top bar, the free-gift and dice-event buttons on the
// left under the player's picture, the daily missions' button beside the
// picture; all start hidden until the menu checks them.
void BuildMainMenuEventButtons(MainMenuState& menu, engine::GameObject* root);
// The dot and count on the task button and the hand pointing at Play.
void BuildMainMenuHints(MainMenuState& menu, engine::GameObject* taskButton,
                        engine::GameObject* playButton);
