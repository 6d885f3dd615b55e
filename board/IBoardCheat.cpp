/*
 * Looks the cheat bar up afresh on each call, giving null when no ResourceHelper exists.
 */
#include "board/IBoardCheat.h"

#include "core/ResourceHelper.h"

IBoardCheat* IBoardCheat::InPlay() {
    ResourceHelper* resources = ResourceHelper::Instance();
    return resources ? resources->cc : nullptr;
}

IBoardCheat* IBoardCheat::Editing() {
    IBoardCheat* cheat = InPlay();
    return cheat && cheat->IsEditing() ? cheat : nullptr;
}
