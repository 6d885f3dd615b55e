/*
 * Pins down the daily quota and cooldown of an ad placement, the merging of saved records with the
 * configured placements, and the byte layout of the save file. The record tests pass the time in
 * as a number, so a change of day or clock needs no waiting. The file tests build the expected
 * bytes by hand around a JSON text, compare them with the encoder's output and feed them to the
 * decoder. Damaged variants of the same layout check the error text and its offset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monetization/ads/AdsDataCollection.h"

namespace {

constexpr double kDay = 86400;
// 2026-03-10 12:00 as a time stamp of the local clock (days since 2000-01-01).
constexpr double kNoon = 9565 * kDay + 12 * 3600;

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// These 17 bytes put the record type at offset 17, which a corruption case overwrites by index.
// Changing their number shifts the offsets 17 and 23 expected below.
const std::string kHeader =
    Bytes({0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0});

}  // namespace

TEST(AdsDataTest, AViewCountsForItsWholeLocalDateOnly) {
    const AdsSetting rule{"Ad_Relax", 2, 60};
    struct Case {
        const char* what;
        double stamp;
        int count;
        double now;
        bool canShow;
        int countAfter;
        double stampAfter;
    };
    // The rule allows two views a day, 60 s apart. Just after midnight the stamp is 62 s old, so
    // the cooldown is over and the used quota of 2 drops to 0. The year-old stamp needs a
    // comparison of the full date to be reset, and the 18-hour case shows that elapsed time alone
    // resets nothing.
    const Case cases[] = {
        {"earlier the same day, cooldown over", kNoon - 3600, 1, kNoon, true, 1, kNoon - 3600},
        {"quota used today", kNoon - 3600, 2, kNoon, false, 2, kNoon - 3600},
        {"cooldown running", kNoon - 30, 1, kNoon, false, 1, kNoon - 30},
        {"a second before midnight, now just after it", 9565 * kDay - 1, 2, 9565 * kDay + 61, true,
         0, 9565 * kDay - 1},
        {"a year back on today's day of the year", kNoon - 365 * kDay, 2, kNoon, true, 0,
         kNoon - 365 * kDay},
        {"18 h earlier the same day keeps the count", 9565 * kDay + 300, 2,
         9565 * kDay + 300 + 18 * 3600 + 60, false, 2, 9565 * kDay + 300},
        {"a stamp after now (clock set back) becomes now", kNoon + 5000, 1, kNoon, false, 1, kNoon},
    };
    for (const Case& c : cases) {
        AdsData record("Ad_Relax");
        record.adsCount = c.count;
        record.adsTimeStamp = c.stamp;
        // CanShowAds also changes the record, which the next two checks read. A stamp 5000 s ahead
        // is pulled back to now, so the cooldown lasts 60 s from here and not 5060 s.
        EXPECT_EQ(record.CanShowAds(rule, c.now), c.canShow) << c.what;
        EXPECT_EQ(record.adsCount, c.countAfter) << c.what;
        EXPECT_EQ(record.adsTimeStamp, c.stampAfter) << c.what;
        AdsData again = record;
        EXPECT_EQ(again.HasCooldown(rule, c.now), c.now - again.adsTimeStamp <= 60) << c.what;
        EXPECT_EQ(again.adsCount, c.countAfter) << c.what;
    }
}

TEST(AdsDataTest, CooldownSecondsCountsAndCountsMoveWithTheDay) {
    const AdsSetting rule{"Ad_Gem", 3, 60};
    AdsData record("Ad_Gem");
    record.OnWatchAdsCompleted(kNoon);
    EXPECT_EQ(record.adsCount, 1);
    EXPECT_EQ(record.GetAdsCooldownSecond(rule, kNoon), 60);
    EXPECT_EQ(record.GetAdsCooldownSecond(rule, kNoon + 59.1), 0);  // 0.9 s left reads 0
    EXPECT_EQ(record.GetAdsCooldownSecond(rule, kNoon + 600), 0);

    record.OnWatchAdsCompleted(kNoon + kDay);  // the next day starts again at one
    EXPECT_EQ(record.adsCount, 1);

    // A day later the count is set for that day, and the stamp moves to its start.
    record.SetAdsCount(5, kNoon + 2 * kDay);
    EXPECT_EQ(record.adsCount, 5);
    EXPECT_EQ(record.adsTimeStamp, 9567 * kDay);
    // Five is over the quota of 3, and the midnight stamp is twelve hours old, so the 60 s
    // cooldown can't be what refuses here.
    EXPECT_FALSE(record.CanShowAdsWithQuota(rule, kNoon + 2 * kDay));
    // The same day the stamp stays.
    record.OnWatchAdsCompleted(kNoon + 2 * kDay);
    record.SetAdsCount(2, kNoon + 2 * kDay + 10);
    EXPECT_EQ(record.adsTimeStamp, kNoon + 2 * kDay);
}

TEST(AdsDataTest, EveryConfiguredPlacementGetsARecordAndNoneLosesItsCount) {
    auto names = [](const AdsDataCollection& c) {
        std::vector<std::string> out;
        for (const AdsData& d : c.adsCollection)
            out.push_back(d.adsName + "=" + std::to_string(d.adsCount));
        return out;
    };
    std::vector<AdsSetting> five{{"A"}, {"B"}, {"C"}, {"D"}, {"E"}};
    AdsDataCollection saved(five);
    for (AdsData& d : saved.adsCollection) d.adsCount = 1;
    struct Case {
        const char* what;
        std::vector<AdsSetting> settings;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"5 to 6",
         {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}},
         {"A=1", "B=1", "C=1", "D=1", "E=1", "F=0"}},
        {"renamed at the same length",
         {{"A"}, {"B"}, {"C"}, {"D"}, {"X"}},
         {"A=1", "B=1", "C=1", "D=1", "E=1", "X=0"}},
        {"shrunk", {{"A"}, {"Y"}}, {"A=1", "B=1", "C=1", "D=1", "E=1", "Y=0"}},
        {"the same", five, {"A=1", "B=1", "C=1", "D=1", "E=1"}},
    };
    for (const Case& c : cases) {
        AdsDataCollection collection = saved;
        // Matching goes by name, and missing names are appended at the end. The rename at the same
        // length catches an update that only compares sizes; the shrunk list shows that records of
        // dropped placements stay.
        collection.UpdateAdsCollection(c.settings);
        EXPECT_EQ(names(collection), c.expected) << c.what;
    }
    AdsDataCollection collection = saved;
    // A plain lookup of an unknown name answers with a "default" record, while FindOrAdd creates
    // one. The count written through its result must reach the stored record, which the next
    // lookup reads.
    EXPECT_EQ(collection.GetAdsDataByName("Z").adsName, "default");
    collection.FindOrAdd("Z").adsCount = 4;
    EXPECT_EQ(collection.GetAdsDataByName("Z").adsCount, 4);
}

TEST(AdsDataFileTest, TheFileHoldsTheJsonTextInItsRecordLayout) {
    struct Case {
        size_t nameLength;
        std::string lengthField;
    };
    // With 74 fixed characters around the name, the texts are 127 and 128 bytes long, either side
    // of the point where the length field grows. It holds seven bits a byte, lowest first, the
    // high bit marking that another follows: 127 is 0x7F, 128 is 0x80 0x01.
    for (const Case& c : {Case{53, Bytes({0x7F})}, Case{54, Bytes({0x80, 0x01})}}) {
        AdsDataCollection collection;
        AdsData record(std::string(c.nameLength, 'a'));
        record.adsCount = 3;
        record.adsTimeStamp = 812345678.5;
        collection.adsCollection.push_back(record);
        const std::string text = R"({"adsCollection":[{"adsName":")" + record.adsName +
                                 R"(","adsCount":3,"adsTimeStamp":812345678.5}]})";
        ASSERT_EQ(text.size(), 74 + c.nameLength);
        const std::string expected =
            kHeader + Bytes({0x06, 1, 0, 0, 0}) + c.lengthField + text + Bytes({0x0B});
        EXPECT_EQ(ads_data_file::Encode(collection), expected) << c.nameLength;

        ads_data_file::Error error;
        // Bytes left from a longer earlier content after the end record are ignored.
        auto read = ads_data_file::Decode(expected + "stale bytes", error);
        ASSERT_TRUE(read) << error.what;
        ASSERT_EQ(read->adsCollection.size(), 1u);
        EXPECT_EQ(read->adsCollection[0].adsName, record.adsName);
        EXPECT_EQ(read->adsCollection[0].adsCount, 3);
        EXPECT_EQ(read->adsCollection[0].adsTimeStamp, 812345678.5);
    }
}

TEST(AdsDataFileTest, EveryCorruptFormIsNamedWithItsOffset) {
    auto file = [](const std::string& text, std::string lengthField = "") {
        // One byte holds a length up to 127, and the texts of this test stay below that; a longer
        // one needs its own length field.
        if (lengthField.empty()) lengthField = Bytes({static_cast<int>(text.size())});
        return kHeader + Bytes({0x06, 1, 0, 0, 0}) + lengthField + text + Bytes({0x0B});
    };
    const std::string good = R"({"adsCollection":[{"adsName":"A","adsCount":1,"adsTimeStamp":5}]})";
    struct Case {
        const char* what;
        std::string bytes;
        std::string error;
        size_t offset;
    };
    std::string otherRecord = file(good);
    otherRecord[17] = 0x05;
    std::string noEnd = file(good);
    noEnd.back() = 0x0C;
    // The text starts at 23: 17 header bytes, 5 record bytes and 1 length byte. Faults inside the
    // JSON report that start, not the spot in the text, while a cut header reports where the bytes
    // end. The end record is expected right after the text, here at 23 + 65 = 88.
    const Case cases[] = {
        {"empty", "", "the header is cut short", 0},
        {"short", kHeader.substr(0, 9), "the header is cut short", 9},
        {"another record type", otherRecord, "the record is not a text object", 17},
        {"a length past the end", file(good).substr(0, 40),
         "the text length runs past the end of the file", 23},
        {"no end record", noEnd, "the end record is missing", 23 + good.size()},
        {"bad JSON", file("{\"adsCollection\":["), "the text is not JSON", 23},
        {"mistyped count", file(R"({"adsCollection":[{"adsName":"A","adsCount":"1"}]})"),
         "adsCount is not a whole number", 23},
        {"mistyped name", file(R"({"adsCollection":[{"adsName":7}]})"), "adsName is not text", 23},
        {"not an array", file(R"({"adsCollection":{}})"), "adsCollection is not an array", 23},
    };
    for (const Case& c : cases) {
        ads_data_file::Error error;
        EXPECT_FALSE(ads_data_file::Decode(c.bytes, error)) << c.what;
        EXPECT_EQ(error.what, c.error) << c.what;
        EXPECT_EQ(error.offset, c.offset) << c.what;
    }
    ads_data_file::Error error;
    // A negative count isn't treated as corruption: the file is still read and -4 becomes 0.
    auto negative = ads_data_file::Decode(
        file(R"({"adsCollection":[{"adsName":"A","adsCount":-4,"adsTimeStamp":5}]})"), error);
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->adsCollection[0].adsCount, 0);
}
