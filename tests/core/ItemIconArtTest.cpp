/*
 * Checks how item ids are read from text and how the icon atlas makes a picture for each id. Icons
 * are asked for by name, "icon_" followed by the id, and are drawn when first requested and then
 * kept. The last test loads the same atlas through the asynchronous route, which completes only
 * once a frame has run.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "core/art/ItemIconArt.h"
#include "engine/Texture.h"

namespace {

using art::ItemId;

TEST(ItemIds, ParseThreeNumbersJoinedByUnderscores) {
    struct Case {
        const char* text;
        std::optional<ItemId> id;
    };
    // Exactly three numbers are accepted. A missing or extra part, an empty part, a sign, letters
    // and even a trailing space all give no id.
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
        // ASSERT, so that the comparisons below read the expected id only when there is one.
        ASSERT_EQ(id.has_value(), c.id.has_value());
        if (id) {
            EXPECT_EQ(id->typeId, c.id->typeId);
            EXPECT_EQ(id->itemType, c.id->itemType);
            EXPECT_EQ(id->level, c.id->level);
        }
    }
}

TEST(ItemIcons, EveryItemIdGetsItsOwnIconMadeOnRequest) {
    auto atlas = engine::SpriteAtlases::Get(art::ItemIconAtlas());
    ASSERT_TRUE(atlas);
    // Ids that differ in the type id, the item type or the level.
    const std::vector<std::string> ids = {"202_4_5", "202_4_6", "204_4_5", "202_5_5",
                                          "1_1_1",   "13_1_1",  "1_2_1"};
    std::vector<const engine::Bitmap*> pictures;
    for (auto& id : ids) {
        auto sprite = atlas->GetSprite("icon_" + id);
        ASSERT_TRUE(sprite) << id;
        EXPECT_EQ(sprite->name, "icon_" + id);
        // The second request must return the very same sprite, so callers can ask repeatedly
        // without a new picture being drawn.
        EXPECT_EQ(atlas->GetSprite("icon_" + id), sprite);  // made once
        pictures.push_back(&sprite->texture->Pixels());
    }
    // Starting b after a compares each pair once and no icon with itself: seven ids give 21 pairs.
    // The pixels are compared, since the names differ anyway.
    for (size_t a = 0; a < pictures.size(); ++a) {
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            EXPECT_NE(pictures[a]->rgba, pictures[b]->rgba) << ids[a] << " looks like " << ids[b];
        }
    }
    for (const char* named :
         {"icon_QuestionMask", "icon_Exp", "icon_gold", "icon_Coin", "icon_Energy", "icon_Gem"}) {
        EXPECT_TRUE(atlas->GetSprite(named)) << named;
    }
    // An unknown word after the prefix gives no sprite, and neither does a valid id without the
    // prefix.
    EXPECT_FALSE(atlas->GetSprite("icon_nothing"));
    EXPECT_FALSE(atlas->GetSprite("202_4_5"));
}

TEST(ItemIcons, TheAtlasLoadsOnALaterFrameByItsAddress) {
    testing_support::TestWorld world;
    world.OpenEmptyScene();
    auto icons = engine::SpriteAtlases::LoadAsync(art::ItemIconAtlas());
    // Even if the atlas was made by an earlier test, the load is not done within the call; code
    // that waits for it must allow for a frame.
    EXPECT_FALSE(icons->isDone());
    world.Frame();
    ASSERT_TRUE(icons->isDone());
    EXPECT_FALSE(icons->failed());
    EXPECT_EQ((*icons->value())->name(), "Icon_Item");
}

}  // namespace
