#pragma once

#include <filesystem>
#include <memory>

#include "engine/DrawList.h"

namespace engine {

class SdlRenderer;

// Puts each frame's draw list on a screen, and paints screenshots.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(std::shared_ptr<const DrawList> frame) = 0;
    // Writes `frame` as a PNG of its size; false when that fails.
    virtual bool SaveScreenshot(std::shared_ptr<const DrawList> frame,
                                const std::filesystem::path& path) = 0;
};

// The headless back end: keeps the frames' draw lists so tests can see what
// is on screen, and draws nothing. Its screenshots are painted by SDL's
// software renderer, as the window's are.
class RecordingRenderer final : public Renderer {
public:
    RecordingRenderer();
    ~RecordingRenderer() override;

    void Render(std::shared_ptr<const DrawList> frame) override { last_ = std::move(frame); }
    bool SaveScreenshot(std::shared_ptr<const DrawList> frame,
                        const std::filesystem::path& path) override;
    // The last frame (empty before the first).
    const DrawList& lastFrame() const { return last_ ? *last_ : empty_; }

private:
    std::shared_ptr<const DrawList> last_;
    DrawList empty_;
    std::unique_ptr<SdlRenderer> screenshots_;
};

}  // namespace engine
