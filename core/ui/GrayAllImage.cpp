/*
 * Each switch walks the images present at that moment, so an image added after DoGray is not
 * greyed by it.
 */
#include "core/ui/GrayAllImage.h"

#include "engine/GameObject.h"
#include "engine/Image.h"

void GrayAllImage::DoGray() {
    if (Status == kGray) return;
    SetGray(true);
    Status = kGray;
}

void GrayAllImage::UndoGray() {
    SetGray(false);
    Status = kNormal;
}

void GrayAllImage::SetGray(bool gray) {
    for (engine::Image* image : gameObject().GetComponentsInChildren<engine::Image>(true)) {
        image->grayscale = gray;
    }
}
