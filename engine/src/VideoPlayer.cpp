/*
 * Decodes an animation file into one sprite per frame and shows them by the real-time clock. Play
 * loads everything up front, and each Update moves on by as many frames as have fallen due.
 */
#include "engine/VideoPlayer.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ImageCodec.h"
#include "engine/Storage.h"

namespace engine {
namespace {

// Browsers show frames without a delay for a tenth of a second; so do we.
constexpr double kDefaultFrameSeconds = 0.1;

}  // namespace

bool VideoPlayer::Play() {
    Stop();
    frames_.clear();
    delays_.clear();
    auto bytes = ReadFile(url);
    auto animation = bytes ? DecodeAnimation(*bytes) : std::nullopt;
    if (!animation) return false;
    for (size_t i = 0; i < animation->frames.size(); ++i) {
        auto bitmap = std::make_shared<Bitmap>(std::move(animation->frames[i]));
        auto texture =
            std::make_shared<Texture>(bitmap->width, bitmap->height, [bitmap] { return *bitmap; });
        frames_.push_back(Sprite::Whole(url + "#" + std::to_string(i), texture));
        int delay = animation->delaysMs[i];
        // Each stored delay must be above zero, or the catch-up loop in Update would never end.
        delays_.push_back(delay > 0 ? delay / 1000.0 : kDefaultFrameSeconds);
    }
    playing_ = true;
    frameStart_ = App().realtimeSinceStartup();
    ShowFrame(0);
    return true;
}

void VideoPlayer::Stop() {
    playing_ = false;
}

void VideoPlayer::ShowFrame(int index) {
    frame_ = index;
    if (targetTexture) targetTexture->Draw(frames_[index]);
    if (Image* image = targetImage.Get()) {
        image->sprite = targetTexture ? targetTexture->current() : frames_[index];
    }
}

void VideoPlayer::Update() {
    if (!playing_ || frames_.empty()) return;
    const double now = App().realtimeSinceStartup();
    int next = frame_;
    while (now - frameStart_ >= delays_[next]) {
        // Moves on by the frame's own delay rather than to now, so lateness does not add up. With
        // delays of 0.1 and 0.25 seconds gone, two frames pass and 0.05 carries over.
        frameStart_ += delays_[next];
        if (next + 1 == frameCount() && !isLooping) {
            playing_ = false;
            return;
        }
        next = (next + 1) % frameCount();
    }
    if (next != frame_) ShowFrame(next);
}

}  // namespace engine
