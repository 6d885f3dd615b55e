#pragma once

#include <memory>

#include "engine/DrawList.h"

namespace engine {

// Puts each frame's draw list on a screen.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(std::shared_ptr<const DrawList> frame) = 0;
};

// The headless back end: keeps the frames' draw lists so tests can see what
// is on screen, and draws nothing.
class RecordingRenderer final : public Renderer {
public:
    void Render(std::shared_ptr<const DrawList> frame) override { last_ = std::move(frame); }
    // The last frame (empty before the first).
    const DrawList& lastFrame() const { return last_ ? *last_ : empty_; }

private:
    std::shared_ptr<const DrawList> last_;
    DrawList empty_;
};

}  // namespace engine
