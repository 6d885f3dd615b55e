#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace engine {

class Image;

// A picture that a player draws into, of a fixed size in pixels; the image
// widgets that show it are stretched to their own rectangles.
class RenderTexture {
public:
    RenderTexture(int width, int height) : width_(width), height_(height) {}
    int width() const { return width_; }
    int height() const { return height_; }
    // The frame drawn last, or null before the first one and once released.
    const std::shared_ptr<Sprite>& current() const { return current_; }
    void Draw(std::shared_ptr<Sprite> frame) {
        if (!released_) current_ = std::move(frame);
    }
    void Release() {
        released_ = true;
        current_.reset();
    }
    bool released() const { return released_; }

private:
    int width_;
    int height_;
    std::shared_ptr<Sprite> current_;
    bool released_ = false;
};

// The video player: plays an animated GIF file (the stand-in for a video
// clip) into a render target, frame by frame on real time, shown by an image
// widget. A file that cannot be read plays nothing.
class VideoPlayer : public Component {
public:
    std::string url;  // the file played
    bool isLooping = true;
    std::shared_ptr<RenderTexture> targetTexture;
    Ref<Image> targetImage;  // shows the target's frames

    // Reads the file and shows its first frame; false when it cannot be read.
    bool Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    int frameIndex() const { return frame_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }

protected:
    void Update() override;

private:
    void ShowFrame(int index);

    std::vector<std::shared_ptr<Sprite>> frames_;
    std::vector<double> delays_;  // seconds
    bool playing_ = false;
    int frame_ = 0;
    double frameStart_ = 0;
};

}  // namespace engine
