#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/GeneratedArt.h"
#include "engine/Painter.h"

namespace {

using engine::art::ItemId;

TEST(ItemIds, ParseThreeNumbersJoinedByUnderscores) {
    struct Case {
        const char* text;
        std::optional<ItemId> id;
    };
    const Case cases[] = {
        {"202_4_5", ItemId{202, 4, 5}},
        {"1_1_1", ItemId{1, 1, 1}},
        {"901_10_1", ItemId{901, 10, 1}},
        {"", {}},
        {"202_4", {}},
        {"202_4_5_6", {}},
        {"a_b_c", {}},
        {"202__5", {}},
        {"-1_2_3", {}},
        {"202_4_5 ", {}},
        {"QuestionMask", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto id = ItemId::Parse(c.text);
        ASSERT_EQ(id.has_value(), c.id.has_value());
        if (id) {
            EXPECT_EQ(id->typeId, c.id->typeId);
            EXPECT_EQ(id->itemType, c.id->itemType);
            EXPECT_EQ(id->level, c.id->level);
        }
    }
}

TEST(ItemIcons, EveryItemIdGetsItsOwnIconMadeOnRequest) {
    auto atlas = engine::SpriteAtlases::Get(engine::art::kItemIconAtlas);
    ASSERT_TRUE(atlas);
    // Ids that differ in the type id, the item type or the level.
    const std::vector<std::string> ids = {"202_4_5", "202_4_6", "204_4_5", "202_5_5",
                                          "1_1_1",   "13_1_1",  "1_2_1"};
    std::vector<const engine::Bitmap*> pictures;
    for (auto& id : ids) {
        auto sprite = atlas->GetSprite("icon_" + id);
        ASSERT_TRUE(sprite) << id;
        EXPECT_EQ(sprite->name, "icon_" + id);
        EXPECT_EQ(atlas->GetSprite("icon_" + id), sprite);  // made once
        pictures.push_back(&sprite->texture->Pixels());
    }
    for (size_t a = 0; a < pictures.size(); ++a) {
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            EXPECT_NE(pictures[a]->rgba, pictures[b]->rgba) << ids[a] << " looks like " << ids[b];
        }
    }
    for (const char* named :
         {"icon_QuestionMask", "icon_Exp", "icon_gold", "icon_Coin", "icon_Energy", "icon_Gem"}) {
        EXPECT_TRUE(atlas->GetSprite(named)) << named;
    }
    EXPECT_FALSE(atlas->GetSprite("icon_nothing"));
    EXPECT_FALSE(atlas->GetSprite("202_4_5"));
}

TEST(Atlases, LoadOnALaterFrameAndFailForUnknownAddresses) {
    testing_support::TestWorld world;
    world.OpenEmptyScene();
    auto icons = engine::SpriteAtlases::LoadAsync(engine::art::kItemIconAtlas);
    auto missing = engine::SpriteAtlases::LoadAsync("NoSuchAtlas");
    EXPECT_FALSE(icons->isDone());
    world.Frame();
    ASSERT_TRUE(icons->isDone());
    EXPECT_FALSE(icons->failed());
    EXPECT_EQ((*icons->value())->name(), engine::art::kItemIconAtlas);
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
    for (const char* sliced :
         {ui::kPanel, ui::kButtonGreen, ui::kFrame, ui::kCellLight, ui::kBarBack}) {
        auto sprite = engine::SpriteAtlases::Find(engine::art::kUiAtlas, sliced);
        ASSERT_TRUE(sprite) << sliced;
        EXPECT_FALSE(sprite->border.empty()) << sliced;
    }
    EXPECT_TRUE(engine::SpriteAtlases::Find(engine::art::kUiAtlas, "rounded_12"));
    EXPECT_TRUE(engine::SpriteAtlases::Find(engine::art::kUiAtlas, "ring_12_3"));
    for (const char* bad : {"rounded_0", "rounded_x", "ring_12", "ring_12_0", "nothing"}) {
        EXPECT_FALSE(engine::SpriteAtlases::Find(engine::art::kUiAtlas, bad)) << bad;
    }
}

TEST(Painter, FillsShapesWithSoftEdges) {
    engine::Painter p(20, 20);
    p.Fill(engine::sdf::Circle({10, 10}, 6), engine::Paint::Solid(engine::Color(1, 0, 0)));
    engine::Bitmap b = p.ToBitmap();
    auto alpha = [&](int x, int y) { return b.rgba[(y * 20 + x) * 4 + 3]; };
    EXPECT_EQ(alpha(10, 10), 255);
    EXPECT_EQ(b.rgba[(10 * 20 + 10) * 4], 255);
    EXPECT_EQ(alpha(0, 0), 0);
    // A pixel the edge crosses is partly covered.
    EXPECT_GT(alpha(15, 12), 0);
    EXPECT_LT(alpha(15, 12), 255);
}

}  // namespace
