/*
 * Records each focus request and each finished decoration with ServiceCalls, under the method's
 * name and with its arguments.
 */
#include "restaurant/CharacterAI.h"

#include "core/ServiceCalls.h"
#include "engine/GameObject.h"

void CharacterAI::Focus(engine::GameObject* target) {
    // A null object is recorded with an empty name, so the call still leaves an entry.
    ServiceCalls::Record("CharacterAI::Focus", {{"target", target ? target->name() : ""}});
}

void CharacterAI::OnDecorationCompleted(engine::GameObject* furniture, float moveTime,
                                        bool shouldFocusNextTask, bool isFocus) {
    ServiceCalls::Record("CharacterAI::OnDecorationCompleted",
                         {{"target", furniture ? furniture->name() : ""},
                          {"moveTime", moveTime},
                          {"shouldFocusNextTask", shouldFocusNextTask},
                          {"isFocus", isFocus}});
}
