#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"

// Writes every pointer event its object hears into a shared journal as
// "object.event".
class PointerJournal : public engine::Component,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IDropHandler {
public:
    explicit PointerJournal(std::vector<std::string>* journal) : journal_(journal) {}
    int lastClickCount = 0;

    void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData& data) override {
        lastClickCount = data.clickCount;
        Note("click");
    }
    void OnDrop(engine::PointerEventData&) override { Note("drop"); }

protected:
    void Note(const std::string& what) { journal_->push_back(gameObject().name() + "." + what); }

private:
    std::vector<std::string>* journal_;
};

// A journal that can also be dragged: its object follows the pointer, on top
// of its parent's siblings, as an item dragged over a board does.
class DragJournal : public PointerJournal,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    using PointerJournal::PointerJournal;
    void OnBeginDrag(engine::PointerEventData& data) override {
        Note("beginDrag");
        gameObject().SetParent(gameObject().parent()->parent());
        Follow(data);
    }
    void OnDrag(engine::PointerEventData& data) override {
        Note("drag");
        Follow(data);
    }
    void OnEndDrag(engine::PointerEventData&) override { Note("endDrag"); }

private:
    void Follow(const engine::PointerEventData& data) {
        transform().SetPosition(engine::ScreenToWorldPoint(gameObject(), data.position));
    }
};

// A headless world with one canvas that covers the 1080x1920 screen at
// scale 1, so a canvas point is the screen point with y flipped.
class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::SetEchoToStderr(false);
        world.OpenEmptyScene();
        canvas = engine::CreateCanvas("Canvas");
        world.Frame();
    }

    // A box of the canvas centred on a screen point.
    engine::GameObject* Box(const std::string& name, engine::Vec2 screenCenter, engine::Vec2 size) {
        return engine::CreateUiObject(name, canvas, {0, 0},
                                      {screenCenter.x, engine::Screen::height() - screenCenter.y},
                                      size);
    }
    // A box that shows a plain image and so catches touches.
    engine::GameObject* Panel(const std::string& name, engine::Vec2 screenCenter,
                              engine::Vec2 size) {
        engine::GameObject* object = Box(name, screenCenter, size);
        object->AddComponent<engine::Image>();
        return object;
    }
    // An image centred in its parent.
    engine::GameObject* Child(const std::string& name, engine::GameObject* parent,
                              engine::Vec2 size) {
        engine::GameObject* object = engine::CreateUiObject(name, parent, {0.5f, 0.5f}, {}, size);
        object->AddComponent<engine::Image>();
        return object;
    }

    // What the last frame drew for the object of that name.
    const engine::DrawCommand& Drawn(const std::string& name) {
        const engine::DrawCommand* c = world.drawn().Find(name);
        EXPECT_NE(c, nullptr) << name << " was not drawn";
        static const engine::DrawCommand none;
        return c ? *c : none;
    }
    static void ExpectRect(const engine::Rect& actual, const engine::Rect& expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
        EXPECT_NEAR(actual.width, expected.width, 0.01f);
        EXPECT_NEAR(actual.height, expected.height, 0.01f);
    }

    testing_support::TestWorld world;
    engine::GameObject* canvas = nullptr;
    std::vector<std::string> journal;
};
