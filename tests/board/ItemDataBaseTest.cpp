/*
 * Checks that a catalogue record survives a trip from JSON and back, that absent members fall back
 * to defaults, and that the item type alone settles whether an item can drop things.
 */
#include <gtest/gtest.h>

#include "board/ItemDataBase.h"
#include "core/JsonRecord.h"

TEST(ItemDataBaseTest, ReadsEveryMemberAndWritesThemInTheirOrder) {
    // The comparison at the end is on text, so the members must stand in the order the record
    // writes them and without spaces, as dump() writes none. A new member of the record has to be
    // added here at its place.
    const std::string text =
        R"({"ID":"101_2_3","ItemType":2,"ItemLevel":3,"ItemTypeID":101,"Rarity":1,"Cost":40,)"
        R"("MergeID":"101_2_4","IconID":"","SellPrice":0,"SubType":1,)"
        R"("SubTypeDrop":[{"Key":"201_1_1","Value":"100"}],"SubTypeDropPoint":[{"Key":"201_1_1","Value":"0"}],)"
        R"("MaxStackSubType":1,"DropPerStackSubType":2,"SubTypeRecharge":900,)"
        R"("DropItem":[{"Key":"201_1_1","Value":"60"},{"Key":"202_4_1","Value":"40"}],)"
        R"("DropItemPoint":[{"Key":"201_1_1","Value":"5"},{"Key":"202_4_1","Value":"2"}],)"
        R"("NumberDropPerStack":2,"MaxStack":3,"StackRecharge":600,"SpeedUpCost":12,)"
        R"("DropItemLastID":"999_999_999","BoardConfig":-1})";
    std::string error;
    auto item = json_record::Parse<ItemDataBase>(text, error);
    ASSERT_TRUE(item) << error;
    EXPECT_EQ(item->DropItem[1].Key, "202_4_1");
    EXPECT_EQ(item->SubTypeRecharge, 900);
    EXPECT_EQ(item->BoardConfig, -1);
    // 2 drops per stack times 3 stacks.
    EXPECT_EQ(item->MaxItemCanDrop(), 6);
    EXPECT_EQ(nlohmann::ordered_json(*item).dump(), text);
}

TEST(ItemDataBaseTest, MissingMembersKeepTheirDefaults) {
    std::string error;
    // Absent members are no error: an id is enough for the record to parse.
    auto item = json_record::Parse<ItemDataBase>(R"({"ID":"201_1_1"})", error);
    ASSERT_TRUE(item) << error;
    EXPECT_EQ(item->ItemType, 0);
    EXPECT_TRUE(item->DropItem.empty());
    EXPECT_EQ(item->DropItemLastID, "");
}

TEST(ItemDataBaseTest, OnlyGeneratorsAndRefilledProducersStartWithCharges) {
    for (int type = 1; type <= 10; ++type) {
        // Apart from its type the item is left at its defaults, so no drop list or stack size
        // affects the answer. Of types 1 to 10, four are producers: 2, 3, 5 and 7.
        ItemDataBase item;
        item.ItemType = type;
        bool producer = type == 2 || type == 3 || type == 5 || type == 7;
        EXPECT_EQ(item.CanDropItem(), producer) << type;
    }
}
