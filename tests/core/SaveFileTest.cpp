/*
 * Checks how a game record is turned into a scrambled save and back. The record is written as
 * compact JSON, the text is XORed with a key unit by unit as UTF-16, and the result is kept as
 * UTF-8; decoding undoes the scrambling and fills a record from the JSON. The helpers supply a
 * well-filled record and a plain UTF-16 reference against which the encoder is compared byte by
 * byte. Each test sets up its TestWorld before it makes a record or calls the codec. Size limits
 * outlive the call that sets them, so the test that lowers them must put them back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "core/GameData.h"
#include "core/SaveFile.h"
#include "core/ToolHelper.h"
#include "core/Utils.h"
#include "engine/JsonInput.h"
#include "engine/Settings.h"

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing_support::TestWorld;

namespace {

// All nine characters are below 0x80, so XOR with them changes only the low seven bits of a UTF-16
// unit. Tests that compare lengths or scramble hand-written JSON rely on this; a key with wider
// characters can leave unpaired surrogates, which turn into U+FFFD and cannot be unscrambled.
const char* const kKey = "BorwinLux";

// The 47 members of the save record, in the order the file holds them.
const std::vector<std::string> kMembers{"IIDOnBoard",
                                        "IIDOnBoard1",
                                        "IIDInInventory",
                                        "ListInitItemIDs",
                                        "ListInitItemIDs1",
                                        "ListItemInQueue",
                                        "CurrentTasks",
                                        "DoneTasks",
                                        "CheckFADoneTasks",
                                        "CurrentUnlockItemLevel",
                                        "Tutorials",
                                        "decorationStates",
                                        "collectibles",
                                        "ListDiscoveryID",
                                        "ListCurrentDailyTasks",
                                        "ListDailyMission",
                                        "ListTimeStamp",
                                        "EnergyTimeStamp",
                                        "Level",
                                        "Day",
                                        "InventorySlot",
                                        "InventorySlotBought",
                                        "InventorySlotBoughtNewActive",
                                        "SaveTime",
                                        "userID",
                                        "CurrentUnlockChest",
                                        "PlayerTier",
                                        "AdsSpeedUpTimeStamp",
                                        "user_iap_value",
                                        "BuyEnergyByGem",
                                        "DailyMissionMilstone",
                                        "InfinityEnergyTimeStamp",
                                        "InfinityEnergyDuration",
                                        "CurrentProgressPack",
                                        "ProgressPackTimeStamp",
                                        "ListIAP",
                                        "ListIAPDaily",
                                        "AdsFullCount",
                                        "EnergyLogCount",
                                        "FreeType",
                                        "ListFreeGift",
                                        "PlayerName",
                                        "PlayerAvatar",
                                        "FacebookID",
                                        "UseFBAvatar",
                                        "LiveopsData",
                                        "InMobiPPSData"};

// Parses with ordered_json because it keeps members as they stand in the text; nlohmann::json
// would give them sorted by name and hide a wrong order. Text that is not JSON throws, which fails
// the calling test.
std::vector<std::string> MemberNames(const std::string& json) {
    std::vector<std::string> names;
    const auto record = nlohmann::ordered_json::parse(json);
    for (auto& [name, value] : record.items()) names.push_back(name);
    return names;
}

// A record with something in every kind of field.
GameData FilledRecord() {
    GameData data({{1000000, 150}, {2000000, 25}});
    auto item = std::make_shared<IngameItemData>("1_2_4", Point(4, 3));
    // Needs 15 significant digits. A float near 8.2e8 moves in steps of 64, so narrowing the value
    // anywhere on the way would lose the fraction and more.
    item->DropItemTimeStamp = 820'000'123.456789;
    item->Type8SlotIDs = {"3_1_4", "", ""};
    data.IIDOnBoard.push_back(item);
    data.IIDOnBoard1.push_back(std::make_shared<IngameItemData>());
    data.ListInitItemIDs.push_back({"1_2", {"3_1_1", "3_1_2"}});
    data.CurrentTasks = {"0_1_1", "0_1_2"};
    data.decorationStates.push_back({112, {1, 0, -1}});
    data.ListTimeStamp.emplace_back("halvex.tarnvale.starter1_timestamp", "820000000.25");
    data.EnergyTimeStamp = 0.1;
    data.SaveTime = 1e-7;
    data.user_iap_value = 4.99f;
    data.ListFreeGift.emplace_back(2, 1, 0);
    // Mixes characters of 1, 2 and 4 bytes. The 4-byte one must stay: the "cut inside a character"
    // case looks for its lead byte in the encoded record.
    data.PlayerName = "Zoë 🍰 Łukasz";
    data.LiveopsData.Event1001.AddDice(EEvent1001Dice::White, 3);
    data.LiveopsData.Event1001.ListShopZoneData.push_back({1, 2, {{1, {{0, true}}}}});
    data.LiveopsData.GameplayCollectData.AddItemInQueue(std::make_shared<IngameItemData>());
    data.InMobiPPSData.Int.p5[2] = 0.00123;
    return data;
}

// Plain conversions between valid UTF-8 and UTF-16, a surrogate without its
// partner read as U+FFFD.
std::u16string ToUtf16(const std::string& text) {
    std::u16string units;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone gives the length: below 0xE0 means 2 bytes, below 0xF0 means 3. A
        // stray continuation byte would count as a 2-byte lead, so the input has to be valid
        // already.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Shifting 0x7F by the length leaves just the payload bits of the lead: 0x1F for 2 bytes,
        // 0x0F for 3, 0x07 for 4.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) c = (c << 6) | (text[i + k] & 0x3F);
        // Beyond 16 bits the value is split into two surrogates of 10 bits each. U+1F370 less
        // 0x10000 is 0xF370, which gives 0xD83C and 0xDF70.
        if (c >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(c));
        }
        i += static_cast<size_t>(length);
    }
    return units;
}

std::string FromUtf16(const std::u16string& units) {
    std::string text;
    auto put = [&](char32_t c) {
        if (c < 0x80) return text.push_back(static_cast<char>(c));
        const int length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        // The low byte of 0xF00 >> length is the lead marker: 0xC0, 0xE0 or 0xF0 for 2, 3 or 4
        // bytes, and the cast drops the bits above it. U+00E9 has length 2 and becomes 0xC3 0xA9.
        text.push_back(static_cast<char>((0xF00 >> length) | (c >> (6 * (length - 1)))));
        for (int k = length - 2; k >= 0; --k)
            text.push_back(static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F)));
    };
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        const bool high = u >= 0xD800 && u < 0xDC00;
        // The bounds test comes first, so a high surrogate at the very end is not paired with a
        // unit past the text. When a pair is found, the ++i below consumes its second half.
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            put(0x10000 + ((char32_t{u} - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else {
            put(u >= 0xD800 && u < 0xE000 ? 0xFFFD : u);
        }
    }
    return text;
}

}  // namespace

TEST(GameDataTest, ANewRecordHasTheStartingValuesAndWritesEveryFieldInOrder) {
    TestWorld w;
    GameData data({{1000000, 100}});
    EXPECT_EQ(data.Level, 1);
    EXPECT_EQ(data.Day, 1);
    EXPECT_EQ(data.InventorySlot, 3);
    EXPECT_EQ(data.InfinityEnergyTimeStamp, -1);
    EXPECT_EQ(data.InfinityEnergyDuration, -1);
    EXPECT_EQ(data.CurrentProgressPack, -1);
    EXPECT_EQ(data.ProgressPackTimeStamp, -1);
    EXPECT_EQ(data.FreeType, -1);
    // An exact comparison, so the clock must give the same value here as it did when the record
    // was built.
    EXPECT_EQ(data.EnergyTimeStamp, ToolHelper::ConvertToUnixTimeNow());
    EXPECT_EQ(data.collectibles.size(), 1u);
    EXPECT_TRUE(GameData().collectibles.empty());

    const std::string json = SaveFile::ToJson(data);
    EXPECT_THAT(MemberNames(json), ElementsAreArray(kMembers));
    // Holds because no value in a new record contains a space; a record with a player name such as
    // FilledRecord's would fail here although its JSON is compact.
    EXPECT_EQ(json.find(' '), std::string::npos);  // compact
    // Empty strings and zeros are written out, not skipped, and the zeros of the list checked next
    // appear as 0.0 because they are floating-point values.
    EXPECT_THAT(json, HasSubstr(R"("userID":"","CurrentUnlockChest":"","PlayerTier":0,)"));
    EXPECT_THAT(json, HasSubstr(R"("InMobiPPSData":{"Int":{"i_dep":0,"i_click":0,"i_show":0,)"
                                R"("p5":[0.0,0.0,0.0,0.0,0.0],"p5_index":0,)"));
}

// The single checks name values that are easily damaged by rounding or re-encoding; the final byte
// comparison covers the other written fields. A field that the writer leaves out would pass here
// and is caught by the member list test instead.
TEST(SaveFileTest, EncodingADecodedFileGivesTheSameBytes) {
    TestWorld w;
    const std::string bytes = SaveFile::Encode(FilledRecord(), kKey);
    std::string error;
    auto decoded = SaveFile::Decode(bytes, kKey, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->PlayerName, "Zoë 🍰 Łukasz");
    EXPECT_EQ(decoded->EnergyTimeStamp, 0.1);
    EXPECT_EQ(decoded->SaveTime, 1e-7);
    EXPECT_EQ(decoded->IIDOnBoard[0]->DropItemTimeStamp, 820'000'123.456789);
    EXPECT_EQ(decoded->user_iap_value, 4.99f);
    EXPECT_EQ(decoded->LiveopsData.Event1001.GetDiceAmount(EEvent1001Dice::White), 3);
    // FilledRecord leaves this point unset, so reading must keep it empty and not build a default
    // one.
    EXPECT_FALSE(decoded->IIDOnBoard[0]->DropItemPoint);
    EXPECT_EQ(SaveFile::Encode(*decoded, kKey), bytes);
}

// XOR with a key character below 0x80 cannot move a unit across the limits that decide its UTF-8
// length: ASCII stays below 0x80, é stays within 0x80 to 0xFF, and each half of a surrogate pair
// stays in its own range.
TEST(SaveFileTest, ScramblingKeepsEachCharacterOfItsKind) {
    TestWorld w;
    GameData data;
    data.PlayerName = "é🍰";
    const std::string json = SaveFile::ToJson(data);
    const std::string bytes = SaveFile::Encode(data, kKey);
    EXPECT_EQ(bytes.size(), json.size());  // ASCII stays ASCII, 2 and 4 bytes stay 2 and 4
    EXPECT_NE(bytes, json);
    // The first character meets the first key character: 0x7B ^ 0x42 is 0x39, the digit 9.
    EXPECT_EQ(bytes[0], '{' ^ 'B');
    std::string error;
    EXPECT_EQ(SaveFile::Unscramble(bytes, kKey, error), json);
}

TEST(SaveFileTest, TheReaderTakesMembersInAnyOrderAndKeepsDefaultsForMissingOnes) {
    TestWorld w;
    auto scrambled = [](const std::string& json) {
        // Unscrambling is the same XOR, so it also scrambles.
        std::string error;
        return *SaveFile::Unscramble(json, kKey, error);
    };
    std::string error;
    // Day stands before Level here, the reverse of the order in which they are written. The
    // members left out must keep what the constructor gave them, not become zero.
    auto data =
        SaveFile::Decode(scrambled(R"({"Day":4,"Level":9,"PlayerName":"Ann"})"), kKey, error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->Level, 9);
    EXPECT_EQ(data->Day, 4);
    EXPECT_EQ(data->InventorySlot, 3);
    EXPECT_EQ(data->FreeType, -1);
    EXPECT_EQ(data->EnergyTimeStamp, ToolHelper::ConvertToUnixTimeNow());
}

// Runs each kind of bad input through Decode and looks for a telling part of the message. The rows
// go from broken bytes, through broken JSON, to JSON that parses but does not fit the record; the
// rows that use scrambled() get past the first stages on purpose.
TEST(SaveFileTest, BytesThatAreNotAScrambledRecordAreAnErrorThatSaysWhy) {
    TestWorld w;
    const std::string good = SaveFile::Encode(FilledRecord(), kKey);
    auto scrambled = [](const std::string& json) {
        std::string error;
        return *SaveFile::Unscramble(json, kKey, error);
    };
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
    };
    // In the cut case, find + 2 keeps two bytes of a four-byte character; if no 0xF0 were found,
    // npos + 2 would wrap to 1 and the row would test something else. Unscrambled JSON fails at
    // once because its opening brace is turned into a 9. 1e400 is valid JSON but exceeds the
    // largest double, about 1.8e308.
    for (const Case& c : std::initializer_list<Case>{
             {"empty", "", "parse error"},
             {"truncated", good.substr(0, good.size() / 2), "parse error"},
             {"cut inside a character", good.substr(0, good.find("\xF0") + 2), "not UTF-8"},
             {"not UTF-8", std::string("{\xFF}"), "not UTF-8 text at byte 1"},
             {"plain JSON, not scrambled", SaveFile::ToJson(FilledRecord()), "parse error"},
             {"another key", SaveFile::Encode(FilledRecord(), "OtherKey1"), "parse error"},
             {"a list, not a record", scrambled("[1,2]"), "expected an object"},
             {"a member of the wrong kind", scrambled(R"({"Level":"nine"})"),
              "Level: expected a whole number"},
             {"a wrong nested member", scrambled(R"({"IIDOnBoard":[{"Point":{"X":"a"}}]})"),
              "IIDOnBoard[0].Point.X"},
             {"a number past a double's range", scrambled(R"({"Day":1e400})"), "number overflow"},
             {"a ring of the wrong length", scrambled(R"({"InMobiPPSData":{"Ban":{"p5":[1,2]}}})"),
              "p5: expected a list of 5"},
         }) {
        // Fresh for each row, so a message left by an earlier row cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(SaveFile::Decode(c.bytes, kKey, error)) << c.what;
        EXPECT_THAT(error, HasSubstr(c.error)) << c.what;
    }
}

TEST(SaveFileTest, TheDirectTextAndScramblingGiveTheBytesOfTheTreeAndOfUtf16) {
    TestWorld w;
    // Text that needs escapes, bad UTF-8 (replaced), surrogates that the key's
    // XOR pairs or unpairs, and numbers at their edges.
    const std::vector<std::string> names = {"plain",          "quote \" and \\ slash",
                                            "tab\tline\nnul", std::string("nul\0in", 6),
                                            "\xFF\xFE bad",   "cut \xE2\x82",
                                            "é🍰 Łukasz 🍳",    "\xF0\x9F\x8D\xB0\xF0\x9F\x8D\xB0"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        GameData data = FilledRecord();
        data.PlayerName = name;
        data.IIDOnBoard[0]->ID = name;
        // Names of odd byte length get 1e300 and even ones negative zero, whose sign must survive:
        // "plain" has 5 bytes and takes the first, the 6-byte name with the NUL takes the second.
        data.SaveTime = name.size() % 2 ? 1e300 : -0.0;
        // Widened to double this is 0.10000000149011612, not 0.1, so the direct writer has to
        // widen and print it just as the tree does.
        data.user_iap_value = 0.1f;
        // Indent -1 gives compact text and false keeps characters beyond ASCII unescaped. The
        // replace handler puts U+FFFD for bad bytes where the default would throw, so the result
        // is valid UTF-8, as ToUtf16 needs.
        const std::string tree = nlohmann::ordered_json(data).dump(
            -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        EXPECT_EQ(SaveFile::ToJson(data), tree);

        // The scrambling as a whole UTF-16 text; a key beyond ASCII makes
        // surrogates out of plain text and breaks pairs.
        for (const std::string& key : {std::string(kKey), std::string("ключ🔑")}) {
            const std::u16string scrambled = Utils::XOROperator(ToUtf16(tree), ToUtf16(key));
            EXPECT_EQ(SaveFile::Encode(data, key), FromUtf16(scrambled)) << key;
        }
    }
}

TEST(SaveFileTest, ASaveTooDeepOrTooLongIsRefusedBeforeItIsRead) {
    TestWorld w;
    auto scrambled = [](const std::string& json) {
        std::string error;
        return *SaveFile::Unscramble(json, kKey, error);
    };
    // The object itself is the first level, so depth - 1 lists follow: nested(128) holds 127 and
    // is the deepest text accepted.
    auto nested = [](size_t depth) {
        return R"({"Tutorials":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    std::string error;
    EXPECT_TRUE(SaveFile::DecodeJson(scrambled(nested(128)), kKey, error)) << error;
    EXPECT_FALSE(SaveFile::DecodeJson(scrambled(nested(129)), kKey, error));
    EXPECT_EQ(error, "save file: nested deeper than 128 levels");
    EXPECT_FALSE(SaveFile::Decode(scrambled(nested(70'000)), kKey, error));
    EXPECT_EQ(error, "save file: nested deeper than 128 levels");

    const std::string record = SaveFile::ToJson(FilledRecord());
    // Sets the limit to exactly the record's length. The ASCII key keeps byte lengths, so the
    // scrambled text is just as long.
    engine::ApplyJsonLimits(engine::Settings(
        nlohmann::json{{"json_input", {{"max_bytes", {{"save_file", record.size()}}}}}}));
    EXPECT_TRUE(SaveFile::Decode(scrambled(record), kKey, error)) << error;
    // A trailing space is legal JSON, so only the length, one byte over the limit, can cause the
    // refusal.
    EXPECT_FALSE(SaveFile::Decode(scrambled(record + " "), kKey, error));
    EXPECT_THAT(error, HasSubstr("save file: a text of " + std::to_string(record.size() + 1)));
    // Default settings replace the small limit, which would otherwise stay in force for later
    // tests in the same process. The checks above are EXPECT, not ASSERT, so a failure there still
    // reaches this line.
    engine::ApplyJsonLimits(engine::Settings());
}
