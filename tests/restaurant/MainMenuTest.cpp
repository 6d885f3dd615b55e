/*
 * Checks on the drawn frame that the caption of the orders button does not stick out at either
 * side. For each of three languages it opens a new restaurant, draws a frame and compares the
 * bounds of the button's image with those of its label.
 */
#include <gtest/gtest.h>

#include <string>

#include "Restaurant.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Localization.h"

namespace {

// The first command of that kind and text (or sprite), or null.
const engine::DrawCommand* DrawnWith(const engine::DrawList& drawn, engine::DrawKind kind,
                                     const std::string& object, const std::string& detail) {
    // An empty detail matches anything. The result points into the list, so it is valid only as
    // long as the list is unchanged.
    for (const engine::DrawCommand& c : drawn.commands) {
        if (c.kind == kind && c.object == object && (detail.empty() || c.detail == detail))
            return &c;
    }
    return nullptr;
}

TEST(MainMenuTest, TheOrdersButtonsCaptionStaysInsideTheButtonInEveryLanguage) {
    for (const char* language : {"en", "fr", "es"}) {
        SCOPED_TRACE(language);
        Restaurant r;
        // Set before the scene is built, so its texts are made in this language.
        ASSERT_TRUE(engine::Texts().SetLanguage(language));
        r.Open();
        r.w.Frame();
        const std::string caption = engine::Texts().Get("txt_tasks");
        const engine::DrawCommand* button =
            DrawnWith(r.w.drawn(), engine::DrawKind::Image, "BtnTask", "");
        // Searched by caption as well, because "Label" alone need not be unique.
        const engine::DrawCommand* label =
            DrawnWith(r.w.drawn(), engine::DrawKind::Text, "Label", caption);
        ASSERT_TRUE(button && label) << caption;
        EXPECT_GE(label->bounds.x, button->bounds.x) << caption;
        EXPECT_LE(label->bounds.x + label->bounds.width, button->bounds.x + button->bounds.width)
            << caption;
    }
}

}  // namespace
