/*
 * Parses short JSON texts into the game's configuration records and checks nested records,
 * defaults for members left out, lookup by key and the wording of errors. The tests for valid
 * input go through one helper that reports a parse error as a test failure; the error test calls
 * the parser directly, since there a failure is the expected result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/ConfigRecords.h"
#include "core/JsonRecord.h"

namespace {

template <class T>
T Read(const std::string& text) {
    std::string error;
    auto value = json_record::Parse<T>(text, error);
    EXPECT_TRUE(value) << error;
    // After a failed parse the test goes on with a default record, so the message reported above
    // comes first in the output.
    return value.value_or(T{});
}

}  // namespace

TEST(ConfigRecordsTest, ADailyOrderCarriesItsTaskAsANestedRecord) {
    auto row = Read<DailyGameTask>(
        R"({"GameTask":{"TaskID":"1_2_3","CompleteCondition":[{"Key":"201_1_1","Value":"2"}]},)"
        R"("ItemType":201,"LevelUnlock":3,"SetNo":2,"TimeLimit":3600})");
    EXPECT_EQ(row.GameTask.TaskID, "1_2_3");
    // The amount is text in the JSON, "2", and becomes a number only through this call.
    EXPECT_EQ(row.GameTask.CompleteCondition[0].GetValueToInt(), 2);
    EXPECT_EQ(row.SetNo, 2);
}

TEST(ConfigRecordsTest, MultipliersLeftOutStayOne) {
    auto m = Read<MultiplierConfig>(R"({"Item_Cost":1.5,"Event_1001_EndTime":2})");
    EXPECT_FLOAT_EQ(m.Item_Cost, 1.5f);
    EXPECT_FLOAT_EQ(m.Event_1001_EndTime, 2);
    // These two are not in the text, so they must keep the default of 1 and not fall to 0.
    EXPECT_FLOAT_EQ(m.StackRecharge_Type2, 1);
    EXPECT_FLOAT_EQ(m.Start_Energy_Cost, 1);
}

TEST(ConfigRecordsTest, AShopItemFindsItsFirstCostOfAKind) {
    auto item = Read<ShopItemConfig>(
        R"({"ID":"201_1_3","Cost":[{"Key":"Gem","Value":"5"},{"Key":"Coin","Value":"90"},{"Key":"Gem","Value":"9"}]})");
    ASSERT_TRUE(item.GetCost("Gem"));
    // Two entries have the key "Gem", with 5 and 9; the first in the list wins.
    EXPECT_EQ(item.GetCost("Gem")->Value, "5");
    EXPECT_FALSE(item.GetCost("Energy"));
}

TEST(ConfigRecordsTest, AMemberOfTheWrongKindSaysWhereItIs) {
    std::string error;
    EXPECT_FALSE(json_record::Parse<std::vector<PlayerLevelData>>(
        R"([{"Level":1},{"Level":2,"TaskRequire":["0_1_1",true]}])", error));
    // The path counts from zero: the second row, then the second entry of its TaskRequire, which
    // is the bare true.
    EXPECT_EQ(error, "[1].TaskRequire[1]: expected text");
    EXPECT_FALSE(json_record::Parse<MilestonesData>(R"({"LevelRequire":[1,2.5]})", error));
    // 2.5 is refused rather than rounded or cut to 2.
    EXPECT_EQ(error, "LevelRequire[1]: expected a whole number");
}
