#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/DrawList.h"
#include "engine/EventSystem.h"
#include "engine/Gestures.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/TextInput.h"

namespace engine {

class Application;
class Graphic;
class VisualCollector;

// What shows the game and takes its touches, plugged into an application's
// frame: at the start of each frame it lays the interface out and hands the
// queued pointer events to the event system and the gestures (and typing to
// the focused field); after LateUpdate it draws the scenes into a draw list
// for the renderer. One runs at a time; Presentation::Current() reaches it.
// It must go before its application.
class Presentation {
public:
    Presentation(Application& app, std::unique_ptr<Renderer> renderer);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    static Presentation* Current();

    EventSystem& events() { return events_; }
    Gestures& gestures() { return gestures_; }
    TextInput& textInput() { return textInput_; }

    // The picture of the last frame drawn (empty before the first).
    const DrawList& lastFrame() const { return last_ ? *last_ : empty_; }
    // Writes the last frame as a PNG of the screen's size, painted by the
    // renderer's back end.
    bool SaveScreenshot(const std::filesystem::path& path);

private:
    // Draws the scenes as they are now into a draw list, noting the
    // drawables that showed on the screen in `onScreen` when given.
    std::shared_ptr<DrawList> BuildFrame(std::vector<Graphic*>* onScreen = nullptr);
    void DispatchInput();
    void RenderFrame();
    // Tells the drawables that came onto or left the screen.
    void UpdateVisibility(const std::vector<Graphic*>& onScreen);

    Application& app_;
    std::unique_ptr<Renderer> renderer_;
    EventSystem events_;
    Gestures gestures_;
    TextInput textInput_;
    std::unique_ptr<VisualCollector> visuals_;
    std::shared_ptr<DrawList> last_;
    std::shared_ptr<DrawList> spare_;  // the frame before last, drawn over when free
    std::vector<Graphic*> onScreen_;
    std::vector<const Graphic*> sortedOnScreen_;
    std::vector<Ref<Graphic>> shown_;  // on the screen in the last frame drawn
    std::vector<Ref<Graphic>> shownBefore_;
    DrawList empty_;
    int inputHook_ = 0;
    int renderHook_ = 0;
};

}  // namespace engine
