/*
 * Adds the cheat bar and the frame-rate label to a screen, and hands back only the bar's object.
 */
#include "core/devtools/BoardTesterTools.h"

#include "core/devtools/CheatController.h"
#include "core/devtools/FPSText.h"
#include "engine/GameObject.h"

engine::GameObject* AddBoardTesterTools(engine::GameObject* screen) {
    engine::GameObject* cheatBar = &CreateCheatBar(screen)->gameObject();
    FPSText::Create(screen, {1, 1}, {-145, -42});
    return cheatBar;
}
