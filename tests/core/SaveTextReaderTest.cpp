// The save record read straight from its text must be the record the tree
// reader makes of the same text; whatever the text reader declines, the tree
// reader reads, so its results and errors stay.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "core/GameData.h"
#include "core/JsonRecord.h"
#include "core/SaveFile.h"

using testing_support::TestWorld;

namespace {

// The record the tree reader makes of `text`, or its error.
std::optional<GameData> TreeRead(const std::string& text, std::string& error) {
    // Text that is not JSON leaves through this return with the parser's message, and JSON of the
    // wrong shape leaves through the catch below. Callers see both the same way: no record, and
    // error filled in.
    auto json = json_record::ParseJson(text, error, engine::JsonSource::SaveFile);
    if (!json) return std::nullopt;
    GameData data;
    try {
        // Fills the record in place, so a throw can leave it half read; the nullopt below drops
        // it.
        json_record::Read(*json, data);
    } catch (const json_record::FormatError& e) {
        error = e.what();
        return std::nullopt;
    }
    return data;
}

std::optional<GameData> TextRead(const std::string& text) {
    // Empty means only that this reader declined the text. It gives no reason, and the text may
    // still be valid for the tree reader.
    return json_record::ReadFromText<GameData>(text, engine::JsonSource::SaveFile);
}

// A written record with one of everything, its items' instance ids written.
std::string WrittenRecord() {
    GameData data({{1000000, 150}, {2000000, 25}});
    auto item = std::make_shared<IngameItemData>("1_2_4", Point(4, 3));
    item->DropItemTimeStamp = 820'000'123.456789;
    // The null counter list case looks for exactly this entry in the written text, so changing it
    // here breaks that replacement.
    item->DropItemPoint = std::vector<KeyValue>{{"5_1_1", "12"}};
    item->Type8SlotIDs = {"3_1_4", "", ""};
    data.IIDOnBoard.push_back(item);
    data.IIDInInventory.push_back(std::make_shared<IngameItemData>());
    data.ListInitItemIDs.push_back({"1_2", {"3_1_1", "3_1_2"}});
    data.decorationStates.push_back({112, {1, 0, -1}});
    data.ListTimeStamp.emplace_back("starter1_timestamp", "820000000.25");
    // Negative zero equals zero in a numeric comparison, but its sign can survive in the text, and
    // the tests compare text.
    data.SaveTime = -0.0;
    data.user_iap_value = 4.99f;
    data.ListFreeGift.emplace_back(2, 1, 0);
    // Mixes multi-byte characters with quotes, a newline and a control character, so the writer
    // has to escape and the reader has to undo it.
    data.PlayerName = "Zoë 🍰 \"quoted\"\n\x01";
    data.LiveopsData.Event1001.AddDice(EEvent1001Dice::White, 3);
    data.LiveopsData.Event1001.ListShopZoneData.push_back({1, 2, {{1, {{0, true}}}}});
    data.LiveopsData.GameplayCollectData.AddItemInQueue(std::make_shared<IngameItemData>());
    data.InMobiPPSData.Int.p5[2] = 0.00123;
    data.InMobiPPSData.Rew.p5_index = 7;  // repaired on reading
    return SaveFile::ToJson(data);
}

// The text with its first `from` replaced by `to`.
std::string With(std::string text, const std::string& from, const std::string& to) {
    // The function returns a value, so it cannot use ASSERT. If the text is not found, it records
    // a failure and hands the text back unchanged.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(SaveTextReaderTest, TheTextReaderReadsWhatTheTreeReaderReads) {
    TestWorld w;
    const std::string record = WrittenRecord();
    struct Case {
        const char* what;
        std::string text;
    };
    // In these cases the text reader has to succeed by itself. An int may be written with a
    // fraction or exponent if its value is whole: 4.0 reads as 4, 1e1 as 10 and -2E+0 as -2.
    // 18446744073709551615 is the largest unsigned 64-bit number and goes into a double.
    for (const Case& c : std::initializer_list<Case>{
             {"a written record", record},
             {"whitespace everywhere", " {\n\t\"Level\" : 4 ,\r\n \"Day\":2 } "},
             {"members left out", R"({"Day":4,"PlayerName":"Ann"})"},
             {"an empty record", "{}"},
             {"nulls keep the defaults", R"({"IIDOnBoard":null,"Level":null,"FreeType":null})"},
             {"a null counter list is unset",
              With(record, R"("DropItemPoint":[{"Key":"5_1_1","Value":"12"}])",
                   R"("DropItemPoint":null)")},
             {"escapes", R"({"PlayerName":"\u00e9\ud83c\udf70\/\\\"\b\f\n\r\t\u0000x"})"},
             {"whole numbers written as fractions",
              R"({"EnergyTimeStamp":-0,"Level":4.0,"Day":1e1,"InventorySlot":-2E+0,"SaveTime":5})"},
             {"the largest and smallest ints", R"({"Level":2147483647,"Day":-2147483648})"},
             {"a double from a large whole number", R"({"SaveTime":18446744073709551615})"},
         }) {
        SCOPED_TRACE(c.what);
        std::string error;
        // The tree reader sets the expected result, so the case means nothing unless it succeeds
        // first.
        const auto tree = TreeRead(c.text, error);
        ASSERT_TRUE(tree) << error;
        const auto text = TextRead(c.text);
        ASSERT_TRUE(text);
        // Writes both records out again, so a difference in any written field shows, including
        // defaults that a left-out member should have kept.
        EXPECT_EQ(SaveFile::ToJson(*text), SaveFile::ToJson(*tree));
    }
}

TEST(SaveTextReaderTest, WhatTheTextReaderDeclinesTheTreeReaderReadsAsBefore) {
    TestWorld w;
    const std::string record = WrittenRecord();
    struct Case {
        const char* what;
        std::string text;
    };
    // The first group is valid for the tree reader, so declining costs only the faster route. The
    // second group must fail with the tree reader's own message. Several cases sit just past a
    // limit: 2147483648 is one more than the largest int, and 1e300 fits a double but not a float.
    for (const Case& c : std::initializer_list<Case>{
             // Read by the tree reader.
             {"members out of order", R"({"Day":4,"Level":9})"},
             {"an unknown member", R"({"Day":4,"Retired":[1,{"a":2}]})"},
             {"a repeated member", R"({"Day":4,"Day":5})"},
             {"a repeated record member",
              R"({"LiveopsData":{"LBTop":2},"LiveopsData":{"LBPoint":3}})"},
             {"a value then null", R"({"Day":4,"Day":null})"},
             {"a number for text", R"({"PlayerName":12.50})"},
             {"a key with an escape", R"({"D\u0061y":4})"},
             {"a byte-order mark", "\xEF\xBB\xBF{\"Day\":4}"},
             {"a whole number past 64 bits", R"({"SaveTime":123456789012345678901234})"},
             {"a number too small for a double", R"({"SaveTime":1e-400})"},
             // Errors of the tree reader.
             {"a number past a double", R"({"Day":1e400})"},
             {"a leading zero", R"({"Day":04})"},
             {"a bare fraction", R"({"Day":1.})"},
             {"text after the record", R"({"Day":4} x)"},
             {"a missing comma", R"({"Day":4 "Level":2})"},
             {"a trailing comma", R"({"Day":4,})"},
             {"an int out of range", R"({"Day":2147483648})"},
             {"a fraction for an int", R"({"Day":1.5})"},
             {"a float out of range", R"({"user_iap_value":1e300})"},
             {"a lone low surrogate", R"({"PlayerName":"\udc00"})"},
             {"a high surrogate alone", R"({"PlayerName":"\ud83cx"})"},
             {"a raw control character", "{\"PlayerName\":\"a\tb\"}"},
             {"bad UTF-8", "{\"PlayerName\":\"\xC0\xAF\"}"},
             {"a cut text", record.substr(0, record.size() / 2)},
             {"a list for a record", R"({"LiveopsData":[]})"},
             {"a null in a list", R"({"DoneTasks":["a",null]})"},
             {"a ring of the wrong length", R"({"InMobiPPSData":{"Ban":{"p5":[1,2]}}})"},
             {"a list, not a record", "[1,2]"},
         }) {
        SCOPED_TRACE(c.what);
        // Declining is required even where the tree reader succeeds; a text reader that took a
        // repeated or misplaced member could give another record.
        EXPECT_FALSE(TextRead(c.text));
        std::string treeError;
        const auto tree = TreeRead(c.text, treeError);
        std::string error;
        const auto parsed =
            json_record::Parse<GameData>(c.text, error, engine::JsonSource::SaveFile);
        // Parse is the entry point that combines both readers. Its outcome must match the tree
        // reader's before either record is dereferenced.
        ASSERT_EQ(parsed.has_value(), tree.has_value());
        if (tree) {
            EXPECT_EQ(SaveFile::ToJson(*parsed), SaveFile::ToJson(*tree));
        } else {
            // The message must be exactly the tree reader's, so the declined first attempt may
            // leave no trace in it.
            EXPECT_EQ(error, treeError);
        }
    }
}
