/*
 * Writes a dice amount on a label, 5 as "x5".
 */
#include "liveops/dice/TagDiceController.h"

#include <string>

#include "engine/Text.h"

void TagDiceController::Init(int amount) {
    if (txtAmount) txtAmount->text = "x" + std::to_string(amount);
}
