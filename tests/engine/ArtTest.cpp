/*
 * Checks sprites that are painted by code, from atlas lookup down to single pixels. Atlases are
 * found by address in a shared registry, either at once through Find or through a LoadAsync handle
 * that completes in a later frame. A registered atlas gets its sprites from a function that maps a
 * name to a sprite, or to null for a name it does not know. Registrations are not undone here, so
 * the tests use different addresses.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/GeneratedArt.h"
#include "engine/PaintedAtlas.h"
#include "engine/Painter.h"

namespace {

TEST(Atlases, LoadOnALaterFrameAndFailForUnknownAddresses) {
    testing_support::TestWorld world;
    world.OpenEmptyScene();
    auto icons = engine::SpriteAtlases::LoadAsync(engine::art::kUiAtlas);
    auto missing = engine::SpriteAtlases::LoadAsync("NoSuchAtlas");
    EXPECT_FALSE(icons->isDone());
    world.Frame();
    ASSERT_TRUE(icons->isDone());
    EXPECT_FALSE(icons->failed());
    EXPECT_EQ((*icons->value())->name(), engine::art::kUiAtlas);
    EXPECT_TRUE(missing->failed());

    // Atlases made elsewhere join by address.
    engine::SpriteAtlases::Register("Skins", [](const std::string& name) {
        return name == "1_112_2"
                   ? engine::SpriteAtlases::Find(engine::art::kUiAtlas, engine::art::ui::kFrame)
                   : nullptr;
    });
    auto skins = engine::SpriteAtlases::LoadAsync("Skins");
    world.Frame();
    ASSERT_TRUE(skins->isDone() && !skins->failed());
    EXPECT_TRUE((*skins->value())->GetSprite("1_112_2"));
    EXPECT_FALSE((*skins->value())->GetSprite("1_112_3"));

    namespace ui = engine::art::ui;
    // These sprites need a border, the part that keeps its size when a sliced image is stretched.
    for (const char* sliced :
         {ui::kPanel, ui::kButtonGreen, ui::kFrame, ui::kCellLight, ui::kBarBack}) {
        auto sprite = engine::SpriteAtlases::Find(engine::art::kUiAtlas, sliced);
        ASSERT_TRUE(sprite) << sliced;
        EXPECT_FALSE(sprite->border.empty()) << sliced;
    }
    EXPECT_TRUE(engine::SpriteAtlases::Find(engine::art::kUiAtlas, "rounded_12"));
    EXPECT_TRUE(engine::SpriteAtlases::Find(engine::art::kUiAtlas, "ring_12_3"));
    // The names carry their own numbers, which must be present, numeric and above zero.
    // "ring_12_3" is found, while "ring_12" lacks its second number and "ring_12_0" has a zero.
    for (const char* bad : {"rounded_0", "rounded_x", "ring_12", "ring_12_0", "nothing"}) {
        EXPECT_FALSE(engine::SpriteAtlases::Find(engine::art::kUiAtlas, bad)) << bad;
    }
}

TEST(Atlases, APaintedAtlasRegistersOnceAndPaintsOnlyTheNamesOfItsRecipes) {
    // Static storage lets the lambda below use the recipes without capturing them, and keeps them
    // alive for as long as the registered atlas may ask for sprites.
    static const engine::painting::Recipes recipes = {{"badge", {24, 16, [](engine::Painter&) {}}}};
    auto make = [](const std::string& name) {
        return engine::painting::FromRecipes(recipes, name);
    };
    engine::painting::RegisterOnce("PaintedOnce", make);
    auto badge = engine::SpriteAtlases::Find("PaintedOnce", "badge");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->size().x, 24);
    EXPECT_EQ(badge->size().y, 16);
    EXPECT_FALSE(engine::SpriteAtlases::Find("PaintedOnce", "other"));

    // A second registration keeps the atlas and the sprite it already made.
    engine::painting::RegisterOnce("PaintedOnce", [](const std::string&) { return nullptr; });
    // Equal pointers show that the sprite was kept, not painted again. The second maker returns
    // null for every name, so it cannot have supplied this one.
    EXPECT_EQ(engine::SpriteAtlases::Find("PaintedOnce", "badge"), badge);
}

TEST(Painter, FillsShapesWithSoftEdges) {
    engine::Painter p(20, 20);
    p.Fill(engine::sdf::Circle({10, 10}, 6), engine::Paint::Solid(engine::Color(1, 0, 0)));
    engine::Bitmap b = p.ToBitmap();
    // Pixels are stored row by row, four bytes each, with alpha last. In this image of width 20,
    // pixel (10, 10) starts at byte 840 and has its alpha at 843.
    auto alpha = [&](int x, int y) { return b.rgba[(y * 20 + x) * 4 + 3]; };
    EXPECT_EQ(alpha(10, 10), 255);
    EXPECT_EQ(b.rgba[(10 * 20 + 10) * 4], 255);
    EXPECT_EQ(alpha(0, 0), 0);
    // A pixel the edge crosses is partly covered.
    EXPECT_GT(alpha(15, 12), 0);
    // The nearest corner of this pixel lies about 5.4 from the circle's centre and the farthest
    // about 6.7, so the edge at radius 6 passes through it.
    EXPECT_LT(alpha(15, 12), 255);
}

}  // namespace
