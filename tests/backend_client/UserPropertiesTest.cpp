/*
 * Calls the static ZTRUser functions against a scripted backend and checks the traffic that comes
 * of it: the JSON bodies posted, the query strings and what reaches the callbacks. A test scripts
 * its answer first, then makes the call, and waits with RunUntilRequests before it looks at what
 * the backend received. Properties set before login or without a network are parked in static
 * state that outlives a test, so the fixture clears them on both sides.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoggedInFixture.h"
#include "backend_client/services/ZTRUser.h"
#include "platform/Device.h"

using testing::ElementsAre;
using testing_support::LoggedInFixture;
using ZTR::Property;
using ZTR::PropertyPreset;
using ZTR::ZTRUser;

namespace {

constexpr const char* kSet = "/api/user/set";

class UserProperties : public LoggedInFixture {
protected:
    UserProperties() { ZTRUser::ResetParked(); }
    ~UserProperties() override {
        // A failed ASSERT leaves the test body early, so the network is restored here, where it
        // happens whatever the outcome; otherwise later tests could run offline.
        platform::Device::SetNetworkReachability(platform::Reachability::ViaLocalArea);
        ZTRUser::ResetParked();
    }

    nlohmann::json SentBody(size_t index) {
        // A missing request makes at() throw, so the test fails instead of reading past the end.
        return nlohmann::json::parse(backend.received(kSet).at(index).body);
    }

    std::vector<std::string> journal;
};

TEST_F(UserProperties, TheBodyHoldsTheAcceptedEntriesWithTheLaterPresetWinning) {
    LogIn();
    Answer("POST", kSet, "1");
    // Five entries go in and three come out: the name is dropped for the character in its value,
    // and "vi" replaces "en" because it comes later.
    ZTRUser::SetUserProperties(std::vector<Property>{{PropertyPreset::name, "Ann|1"},
                                                     {PropertyPreset::avatar, "a7"},
                                                     {PropertyPreset::lang, "en"},
                                                     {PropertyPreset::lang, "vi"},
                                                     {PropertyPreset::userType, 3}});
    ASSERT_TRUE(RunUntilRequests(kSet, 1));
    EXPECT_EQ(SentBody(0), (nlohmann::json{{"avatar", "a7"}, {"lang", "vi"}, {"userType", 3}}));
    EXPECT_EQ(backend.received(kSet).at(0).Header("Authorization"), "Bearer tok");
    EXPECT_TRUE(log.Contains("Invalid character in Ann|1"));

    ZTRUser::SetUserProperties(ZTRUser::Properties{{"", 1}});
    ASSERT_TRUE(RunUntilRequests(kSet, 2));
    EXPECT_EQ(SentBody(1), nlohmann::json::object()) << "the request goes out even when empty";
    EXPECT_TRUE(log.Contains("Property name is null or empty!!"));
}

TEST_F(UserProperties, ParkedBeforeLoginTheyAreMergedAndSentOnce) {
    auto* core = MakeCore();
    Answer("POST", kSet, "1");
    ZTRUser::SetUserProperties(
        std::vector<Property>{{PropertyPreset::fcmToken, "fcm-1"}, {PropertyPreset::lang, "en"}});
    ZTRUser::SetUserProperties(
        std::vector<Property>{{PropertyPreset::name, "Ann"}, {PropertyPreset::lang, "vi"}});
    Run(0.5);
    EXPECT_TRUE(backend.received(kSet).empty());

    LogIn(core);
    ASSERT_TRUE(RunUntilRequests(kSet, 1));
    // Waiting for one request cannot reveal a second, so more time is run before the count is
    // checked.
    Run(0.5);
    ASSERT_EQ(backend.received(kSet).size(), 1u);
    EXPECT_EQ(SentBody(0),
              (nlohmann::json{{"fcmToken", "fcm-1"}, {"lang", "vi"}, {"name", "Ann"}}));

    // Being logged in is not enough: without a network the entry waits, and the count stays at 1.
    // It later goes out alone, which shows that entries already sent are not kept for the next
    // body.
    platform::Device::SetNetworkReachability(platform::Reachability::NotReachable);
    ZTRUser::SetUserProperties(std::vector<Property>{{PropertyPreset::scene, "Farm"}});
    Run(0.5);
    EXPECT_EQ(backend.received(kSet).size(), 1u);
    platform::Device::SetNetworkReachability(platform::Reachability::ViaLocalArea);
    ASSERT_TRUE(RunUntilRequests(kSet, 2));
    EXPECT_EQ(SentBody(1), (nlohmann::json{{"scene", "Farm"}}));
}

TEST_F(UserProperties, ReadingAsksForTheFieldsAndRejectsWhatIsNoRecord) {
    LogIn();
    const char* kRead = "/api/user/properties";
    Answer("GET", kRead, R"({"data":{"name":"Ann"},"iapCount":2,"iapRevenue":4.5})");
    std::string raw;
    ZTRUser::GetProperties({PropertyPreset::name, PropertyPreset::avatar},
                           [&](const std::string& answer) { raw = answer; });
    ASSERT_TRUE(RunUntilRequests(kRead, 1));
    // The comma between the names is escaped, so the list travels as a single query value.
    EXPECT_EQ(backend.received(kRead).at(0).query, "fields=name%2Cavatar");
    EXPECT_THAT(raw, testing::HasSubstr("Ann"));

    auto onError = [this](int64_t status, const std::string& message) {
        journal.push_back(std::to_string(status) + " " + message);
    };
    ZTR::UserProperties read;
    ZTRUser::GetProperties([&](const ZTR::UserProperties& answer) { read = answer; }, onError);
    ASSERT_TRUE(RunUntilRequests(kRead, 2));
    EXPECT_EQ(read.iapCount, 2);
    EXPECT_DOUBLE_EQ(read.iapRevenue, 4.5);
    EXPECT_EQ(read.data["name"], "Ann");

    // An empty body is reported through the error callback although the HTTP status is 200.
    Answer("GET", kRead, "");
    ZTRUser::GetProperties([](const ZTR::UserProperties&) {}, onError);
    ASSERT_TRUE(RunUntilRequests(kRead, 3));
    EXPECT_THAT(journal, ElementsAre("200 Not Found Data"));

    // An array is valid JSON but no record. Just the status prefix is compared, which leaves the
    // wording of the message free.
    Answer("GET", kRead, "[1]");
    ZTRUser::GetProperties([](const ZTR::UserProperties&) {}, onError);
    ASSERT_TRUE(RunUntilRequests(kRead, 4));
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_THAT(journal[1], testing::StartsWith("200 "));
}

TEST_F(UserProperties, TheInstallChannelGoesAsQueryValues) {
    LogIn();
    const char* kChannel = "/api/user/update/install-channel";
    Answer("GET", kChannel, "1");
    ZTRUser::UpdateInstallChannel("store & more", "whale");
    ASSERT_TRUE(RunUntilRequests(kChannel, 1));
    // A bare & would end the value and start another parameter, so it has to arrive as %26.
    EXPECT_EQ(backend.received(kChannel).at(0).query,
              "installChannel=store%20%26%20more&userClassify=whale");
}

}  // namespace
