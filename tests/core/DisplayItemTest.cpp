/*
 * Exercises the widget that shows an item's icon, name, amount and shop mark. Offers and the
 * player level are written to the stored preferences, which the shop check and the order cards
 * then read. The icon comes from an atlas that loads in the background, so a first icon needs a
 * frame before it can be checked, while texts and flags can be checked at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "UiFixture.h"
#include "core/ui/DisplayItem.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GeneratedArt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

using testing_support::TestWorld;

namespace {

class DisplayItemTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        item = DisplayItem::Create(canvas, "Reward", {0, 0}, {200, 200});
        w.Frame();
    }
    // An offer is spread over two keys for its slot: the item id and how many remain. Both are
    // written every time, so nothing from an earlier case stays behind.
    void Offer(int slot, const std::string& id, int remain) {
        engine::Prefs().SetString("active_freebies_" + std::to_string(slot), id);
        engine::Prefs().SetInt("active_freebies_slot_" + std::to_string(slot) + "_remain", remain);
    }
    static void SetLevel(int level) { engine::Prefs().SetInt("CURRENT_PLAYER_LEVEL", level); }

    DisplayItem* item = nullptr;
};

}  // namespace

TEST_F(DisplayItemTest, TheShopMarkShowsForItemsOfAnOfferedTypeAtOrAboveItsLevel) {
    struct Case {
        const char* what;
        const char* offered;  // in slot 2
        int remain;
        const char* wanted;
        bool canBuy;
    };
    // An id has the form type_kind_level, and only its first and last numbers count here. The
    // offer 204_1_3 covers 204_2_5, since the type is the same and 5 is at least 3, but not
    // 204_2_2, since 2 is below 3. An id on either side that does not have three parts, or whose
    // level is not a number, matches nothing.
    const Case cases[] = {
        {"above the offer's level", "204_1_3", 1, "204_2_5", true},
        {"at the offer's level", "204_1_3", 1, "204_9_3", true},
        {"below it", "204_1_3", 1, "204_2_2", false},
        {"none left", "204_1_3", 0, "204_2_5", false},
        {"another type", "204_1_3", 1, "206_1_5", false},
        {"a slot id of two parts", "204_1", 1, "204_2_5", false},
        {"an empty slot", "", 1, "204_2_5", false},
        {"a slot level that is no number", "204_1_x", 1, "204_2_5", false},
        {"a wanted id of two parts", "204_1_3", 1, "204_2", false},
        {"a wanted level that is no number", "204_1_3", 1, "204_2_five", false},
    };
    for (const Case& c : cases) {
        Offer(2, c.offered, c.remain);
        EXPECT_EQ(DisplayItem::CanBuyInShop(c.wanted), c.canBuy) << c.what;
    }
    // Slot 2 is emptied first, so that only slot 5 can give the answer: type 206 matches and level
    // 4 is at least 2.
    Offer(2, "", 0);
    Offer(5, "206_1_2", 3);  // the last slot counts too
    EXPECT_TRUE(DisplayItem::CanBuyInShop("206_3_4"));
}

TEST_F(DisplayItemTest, OrderCardsShowTheShopMarkOnlyAbovePlayerLevelThree) {
    Offer(2, "204_1_3", 1);
    engine::GameObject* mark = item->canBuyInShopIcon.Get();
    struct Case {
        int level;
        const char* iid;
        bool markBefore;
        bool markAfter;
    };
    // The mark is set beforehand in each case to tell "left alone" from "switched". At level 3 it
    // keeps whatever state it had, true or false; from level 4 on it follows the shop check, so
    // 204_2_2 turns it off and 204_2_5 turns it on.
    const Case cases[] = {
        {3, "204_2_5", false, false},  // too early: left as it is
        {3, "204_2_5", true, true},   {4, "204_2_5", false, true},
        {4, "204_2_2", true, false},  {9, "204_2_5", false, true},
    };
    for (const Case& c : cases) {
        SetLevel(c.level);
        mark->SetActive(c.markBefore);
        item->SetUpDataTask("icon_" + std::string(c.iid), "0/2", true, true, c.iid, false);
        EXPECT_EQ(item->iid, c.iid);
        EXPECT_EQ(mark->activeSelf(), c.markAfter) << "level " << c.level << " " << c.iid;
    }
}

TEST_F(DisplayItemTest, TheIconComesFromTheAtlasOnceAndTextsChangeAtOnce) {
    item->SetUpData("icon_202_4_5", "x3", false);
    EXPECT_EQ(item->txtText->text, "x3");
    EXPECT_EQ(item->iconNameText->text, engine::Texts().Get("name_202_4_5"));
    // Guards the check above: a missing text comes back as its own key, so without this line both
    // sides could be the same untranslated key.
    EXPECT_NE(item->iconNameText->text, "name_202_4_5") << "the table has the name";
    w.Frame();  // the atlas arrives by then
    // ASSERT, because the next line reads through the pointer.
    ASSERT_NE(item->image->sprite, nullptr);
    EXPECT_EQ(item->image->sprite->name, "icon_202_4_5");

    // Later widgets find the atlas there already.
    DisplayItem* other = DisplayItem::Create(canvas, "Other", {300, 0}, {120, 120});
    other->SetUpData("icon_204_4_3");
    // No frame is run between the request and this check: with the atlas loaded, the icon is set
    // within the call.
    ASSERT_NE(other->image->sprite, nullptr);
    EXPECT_EQ(other->image->sprite->name, "icon_204_4_3");
    other->SetUpData("icon_nothing_like_this");
    // An unknown icon clears the previous one, so the widget does not go on showing the wrong
    // item.
    EXPECT_EQ(other->image->sprite, nullptr);

    other->SetUpData("icon_1_1_1", "", true);
    // With the last argument true the picture takes the sprite's own size in place of the size the
    // widget gave it.
    auto* rect = other->image->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->size(), other->image->sprite->size()) << "the sprite's own size";
    other->SetUpData("icon_unknown_name", "5", false);
    EXPECT_EQ(other->iconNameText->text, "name_unknown_name") << "the key when there is no text";
}

TEST_F(DisplayItemTest, TheQuestionMarkTakesTheOffFrameAndTheFlagsShowTheirParts) {
    // Kept from before the call, to prove that the frame really changes and was not the off frame
    // from the start.
    auto frame = item->backGround->sprite;
    item->SetUpData(DisplayItem::kQuestionMark, "", false);
    w.Frame();
    EXPECT_EQ(item->backGround->sprite, item->boxItemOff);
    EXPECT_NE(item->backGround->sprite, frame);
    EXPECT_EQ(item->iconNameText->text, engine::Texts().Get("name_QuestionMask"));

    // The amount's pill shows only with an amount, unless the flag says otherwise.
    engine::GameObject* pill = item->txtText->gameObject().parent();
    // The question mark was set with an empty amount, so the pill is hidden here; "x2" below
    // brings it back.
    EXPECT_FALSE(pill->activeSelf());
    item->SetUpData("icon_206_4_2", "x2", false);
    EXPECT_TRUE(pill->activeSelf());
    for (bool sub : {true, false}) {
        for (bool text : {true, false}) {
            // This longer form takes separate flags for the sub object and the pill. All four
            // combinations are run, always with an amount present, so a hidden pill is due to the
            // flag and not to an empty text.
            item->SetUpData("icon_206_4_2", "7", sub, text, false);
            EXPECT_EQ(item->SubObject->activeSelf(), sub);
            EXPECT_EQ(pill->activeSelf(), text);
        }
    }
    item->SetActiveSub(true);
    EXPECT_TRUE(item->SubObject->activeSelf());

    // A widget with nothing but its icon takes every form.
    auto* bare = engine::GameObject::Create("Bare", canvas)->AddComponent<DisplayItem>();
    // None of the optional parts are assigned on this component. There is nothing to compare; the
    // test passes if each call and the following frame get through without them.
    bare->SetUpData(DisplayItem::kQuestionMark, "1", true);
    bare->SetUpDataTask("icon_204_1_1", "1", true, true, "204_1_1", false);
    bare->SetActiveSub(false);
    w.Frame();
}
