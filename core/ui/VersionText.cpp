/*
 * Fills the label once, at Start; without a Text on the object, nothing happens.
 */
#include "core/ui/VersionText.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "platform/Device.h"

void VersionText::Start() {
    if (auto* label = gameObject().GetComponent<engine::Text>()) {
        label->text = "Ver " + platform::Device::Info().appVersion;
    }
}
