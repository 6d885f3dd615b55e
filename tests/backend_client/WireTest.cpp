/*
 * Pins down the wire formats of the backend client, MessagePack for login data and parameter
 * lists, JSON for errors, mails and plain numbers. Expected bytes are either written out by hand
 * or packed here, then passed through the serializers, so a changed field order or number width
 * shows up as a difference. The other half concerns bad input: some layers throw, while
 * ZTRSerializer logs the failure and returns an empty value. One test follows such a failure
 * through SendRequest up to the callbacks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <msgpack.hpp>

#include "BackendFixture.h"
#include "backend_client/transport/ErrorMessage.h"
#include "backend_client/transport/Formatters.h"
#include "backend_client/transport/JsonHelper.h"
#include "backend_client/transport/MessagePack.h"
#include "backend_client/transport/ZTRSerializer.h"

using testing_support::BackendFixture;
using testing_support::FakeHttpTransport;
using testing_support::LogCapture;

namespace {

// Bytes from hex digits; spaces are ignored.
std::vector<uint8_t> Hex(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c != ' ') digits += c;
    }
    std::vector<uint8_t> bytes;
    // Digits are taken in pairs, so 3e80 becomes the bytes 0x3e and 0x80.
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Packs whatever the test hands it, to build answers the server could send.
template <class... Values>
std::vector<uint8_t> PackArray(const Values&... values) {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> out(buffer);
    // MessagePack puts the element count in front of the elements, so the header is written first.
    // The fold then packs the values from left to right, which fixes their places in the array.
    out.pack_array(sizeof...(values));
    (out.pack(values), ...);
    // The buffer frees its memory when the function returns, so the bytes are copied out.
    return std::vector<uint8_t>(buffer.data(), buffer.data() + buffer.size());
}

const ZTR::ResponseResolver& Resolver() {
    // Built on first use and then shared by the tests, which pass it on by reference.
    static const ZTR::ResponseResolver resolver(std::make_shared<ZTR::ZTRResponseResolver>());
    return resolver;
}

TEST(WireSchemas, LoginInfoIsAnArrayOfEighteenInTableOrderWithShortestIntegers) {
    // Four texts are left unset: deviceName, processorType, userClassify and installChannel. Each
    // still takes its place as an empty string, a0, because the array carries no names and a
    // skipped entry would shift those after it.
    ZTR::LoginInfo info;
    info.appId = "app1";
    info.deviceId = "dev";
    info.version = "1.0.0";
    info.os = 1;
    info.pkName = "com.tarnvale.merge";
    info.sdkVersion = "1.2.3.4";
    info.deviceModel = "x86_64";
    info.deviceType = "Handheld";
    info.operatingSystemFamily = "Linux";
    info.processorCount = 8;
    info.systemMemorySize = 16000;
    info.loginDate = 638712000000000000;
    info.countryCode = "VN";
    info.utcOffset = "-5";
    // Eighteen entries are more than the 15 a one-byte array header can hold, hence dc with the
    // count 0x0012. Integers take the shortest form that fits: 8 is the single byte 08, 16000 is
    // cd 3e80, and loginDate needs the full eight bytes after cf. A short text starts with a0 plus
    // its length, so the 18 characters of pkName start with b2.
    const std::vector<uint8_t> golden =
        Hex("dc 00 12"                                                  // array of 18
            "a4 61 70 70 31"                                            // appId
            "a3 64 65 76"                                               // deviceId
            "a5 31 2e 30 2e 30"                                         // version
            "01"                                                        // os
            "b2 63 6f 6d 2e 74 61 72 6e 76 61 6c 65 2e 6d 65 72 67 65"  // pkName
            "a7 31 2e 32 2e 33 2e 34"                                   // sdkVersion
            "a0"                                                        // deviceName
            "a6 78 38 36 5f 36 34"                                      // deviceModel
            "a8 48 61 6e 64 68 65 6c 64"                                // deviceType
            "a5 4c 69 6e 75 78"                                         // operatingSystemFamily
            "a0"                                                        // processorType
            "08"                                                        // processorCount
            "cd 3e 80"                                                  // systemMemorySize
            "a0"                                                        // userClassify
            "cf 08 dd 29 2e 11 c7 80 00"                                // loginDate
            "a2 56 4e"                                                  // countryCode
            "a0"                                                        // installChannel
            "a2 2d 35");                                                // utcOffset

    ZTR::RequestInfo request("https://sso.backend.tarnvale.example/api/auth/sdk/login", "POST");
    ZTR::ZTRRequestResolver().Resolve(request, info);
    EXPECT_EQ(request.bodyRaw, golden);
    EXPECT_EQ(request.contentType, "application/x-msgpack");
    // loginDate is the fifteenth entry, so it reads back correctly only if the fourteen before it
    // were consumed one for one.
    EXPECT_EQ(ZTR::MessagePack::Deserialize<std::optional<ZTR::LoginInfo>>(golden)->loginDate,
              info.loginDate);
}

TEST(WireSchemas, LoginResponseReadsWhatIsThereAndKeepsDefaultsForTheRest) {
    const int64_t time = 638712000000000000;
    struct Row {
        const char* name;
        std::vector<uint8_t> bytes;
        int logBatchSize, delayTimeSendScore, delaySendTimePlay;
        bool flags;
        int64_t createdAt;
    };
    // Defaults are the library's values of the moment, not fixed numbers.
    ZTR::Utilities::Constants::LogBatchSize = 25;
    // The short row must take 25 from the constant set just above, with 20 and 0 for the two
    // delays. The long row carries two entries more than the record knows, and they must be passed
    // over without disturbing the first ten. The last of them is itself a byte vector, which
    // msgpack packs as binary data.
    const Row rows[] = {
        {"3 entries", PackArray(std::string("tok"), time, std::string("u1")), 25, 20, 0, false, 0},
        {"10 entries",
         PackArray(std::string("tok"), time, std::string("u1"), 12, 30, 60, true, true, true,
                   int64_t{637000000000000000}),
         12, 30, 60, true, 637000000000000000},
        {"12 entries",
         PackArray(std::string("tok"), time, std::string("u1"), 12, 30, 60, true, true, true,
                   int64_t{637000000000000000}, std::string("extra"), PackArray(1, 2)),
         12, 30, 60, true, 637000000000000000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto response = ZTR::ZTRSerializer::Deserialize<std::optional<ZTR::LoginResponse>>(
            row.bytes, Resolver());
        // The lines below dereference the optional, so the test has to stop here when nothing was
        // decoded.
        ASSERT_TRUE(response);
        EXPECT_EQ(response->accessToken, "tok");
        EXPECT_EQ(response->utcTime, time);
        EXPECT_EQ(response->userId, "u1");
        EXPECT_EQ(response->logBatchSize, row.logBatchSize);
        EXPECT_EQ(response->delayTimeSendScore, row.delayTimeSendScore);
        EXPECT_EQ(response->delaySendTimePlay, row.delaySendTimePlay);
        EXPECT_EQ(response->isTest, row.flags);
        EXPECT_EQ(response->isNew, row.flags);
        EXPECT_EQ(response->allowTracking, row.flags);
        EXPECT_EQ(response->createdAt, row.createdAt);
    }
    // The constant is shared by the whole process, so the 25 must not stay behind for other tests.
    ZTR::Utilities::Constants::LogBatchSize = 10;
}

TEST(WireSchemas, NilInAParameterListIsAnEmptyPlaceAndWritesBackAsNil) {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> out(buffer);
    // A parameter is an array of two texts, name and value; the middle place holds nil instead of
    // such a pair.
    out.pack_array(3);
    out.pack(std::vector<std::string>{"level", "1_1_1"});
    out.pack_nil();
    out.pack(std::vector<std::string>{"group", "A"});
    std::vector<uint8_t> bytes(buffer.data(), buffer.data() + buffer.size());

    auto list = ZTR::MessagePack::Deserialize<std::vector<std::optional<ZTR::Parameter>>>(bytes);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->name, "level");
    EXPECT_EQ(list[0]->value, "1_1_1");
    EXPECT_FALSE(list[1]);
    EXPECT_EQ(list[2]->value, "A");
    // Equal bytes show that the empty place is written as nil again and not left out, which would
    // turn three entries into two.
    EXPECT_EQ(ZTR::MessagePack::Serialize(list), bytes);
}

TEST(WireSchemas, ACountPastTheBodysLengthIsRefusedBeforeAnythingIsAllocated) {
    // Headers of a list, a map and a text claiming four thousand million entries.
    for (std::vector<uint8_t> bytes : {std::vector<uint8_t>{0xdd, 0xff, 0xff, 0xff, 0xff},
                                       std::vector<uint8_t>{0xdf, 0xff, 0xff, 0xff, 0xff},
                                       std::vector<uint8_t>{0x91, 0xdb, 0xff, 0xff, 0xff, 0xff}}) {
        // The headers claim 0xffffffff entries but no data follows. In the third input the false
        // count sits one level down, on a text inside an array of one.
        EXPECT_THROW(
            ZTR::MessagePack::Deserialize<std::vector<std::optional<ZTR::Parameter>>>(bytes),
            std::exception);
        EXPECT_THROW(ZTR::MessagePack::Deserialize<std::optional<ZTR::LoginResponse>>(bytes),
                     std::exception);
    }
}

TEST(WireSchemas, AnUndecodableBodyGivesTheDefaultAndOneLogLine) {
    LogCapture log;
    auto bytes = [](std::string_view text) {
        return std::vector<uint8_t>(text.begin(), text.end());
    };
    // A login answer is read as MessagePack, where an empty body holds no value at all. In "{}"
    // the first byte, 0x7b, is simply the integer 123 and not an array, so this fails as well.
    EXPECT_FALSE(
        ZTR::ZTRSerializer::Deserialize<std::optional<ZTR::LoginResponse>>(bytes(""), Resolver()));
    EXPECT_FALSE(ZTR::ZTRSerializer::Deserialize<std::optional<ZTR::LoginResponse>>(bytes("{}"),
                                                                                    Resolver()));
    // These two types are read as JSON, and both texts break off before they are complete.
    EXPECT_FALSE(ZTR::ZTRSerializer::Deserialize<std::optional<ZTR::ErrorMessage>>(bytes("{oops"),
                                                                                   Resolver()));
    EXPECT_FALSE(ZTR::ZTRSerializer::Deserialize<ZTR::MailBoxItems>(bytes("[{"), Resolver()));
    // Four failed reads so far, one error line for each.
    EXPECT_EQ(log.Count(engine::log::Level::Error), 4);
    EXPECT_TRUE(log.Contains(
        "Failed to ZTRSerializer Deserialize std::optional<ZTR::LoginResponse> error: $"));
    EXPECT_TRUE(
        log.Contains("Failed to ZTRSerializer Deserialize std::optional<ZTR::ErrorMessage>"));

    // Another shape is not a failure: the record keeps its defaults.
    auto other = ZTR::ZTRSerializer::Deserialize<std::optional<ZTR::ErrorMessage>>(
        bytes(R"({"a":1})"), Resolver());
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Message, "");
    // For the mail list an empty body counts as an empty list, not as a failure, unlike the login
    // answer above. The error count therefore stays at 4.
    EXPECT_EQ(ZTR::ZTRSerializer::Deserialize<ZTR::MailBoxItems>(bytes(""), Resolver())->size(),
              0u);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 4);
}

using UndecodableAnswer = BackendFixture;

TEST_F(UndecodableAnswer, StillReachesTheSuccessCallbackWithNothing) {
    // Read as MessagePack, the first letter is just a small integer, so the body cannot become a
    // login record.
    http.Script(FakeHttpTransport::Answer(200, "not msgpack at all"));
    std::vector<std::optional<ZTR::LoginResponse>> results;
    // The status of 200 decides which callback runs, not the decoding. Callers must therefore
    // expect an empty optional in the success callback and check it before use.
    core->StartRoutine(core->SendRequest<std::optional<ZTR::LoginResponse>>(
        ZTR::RequestInfo("https://sso.backend.tarnvale.example/api/auth/sdk/login", "POST"),
        [&](std::optional<ZTR::LoginResponse> response) { results.push_back(response); },
        [&](int64_t status, const std::string&) { journal.push_back(std::to_string(status)); },
        false));
    world.Frames(2);
    // Exactly one call is expected, and the empty journal below shows that the error callback did
    // not run in addition.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0]);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(
        log.Contains("Failed to ZTRSerializer Deserialize std::optional<ZTR::LoginResponse>"));
}

TEST(JsonBodies, MailListsReadAsArraysAndWriteInMemberOrder) {
    EXPECT_TRUE(ZTR::Extension::JsonHelper::ArrayFromJson<ZTR::MailBoxItem>("[]").empty());
    // The unknown key is ignored, and members absent from an object keep their defaults, as the
    // second mail shows.
    auto mails = ZTR::Extension::JsonHelper::ArrayFromJson<ZTR::MailBoxItem>(
        R"([{"id":"m1","type":2,"read":true,"unknown":5},{"title":"hi"}])");
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].id, "m1");
    EXPECT_EQ(mails[0].type, ZTR::MailContentType::Reward);
    EXPECT_TRUE(mails[0].read);
    EXPECT_EQ(mails[1].title, "hi");
    EXPECT_FALSE(mails[1].used);

    // Writing wraps the list in an object under "Items", whereas the texts read above are bare
    // arrays, so the two directions do not use the same shape.
    EXPECT_EQ(ZTR::Extension::JsonHelper::ArrayToJsonString(std::vector<ZTR::MailBoxItem>{}),
              R"({"Items":[]})");
    // The comparison is on text, so the order of the members counts, and members with default
    // values must be written too.
    EXPECT_EQ(
        ZTR::Extension::JsonHelper::ArrayToJsonString(std::vector{mails[1]}),
        R"({"Items":[{"id":"","title":"hi","body":"","type":0,"reward":"","rewardType":"",)"
        R"("link":"","createdAt":0,"expiredAt":0,"read":false,"used":false,"metaData":""}]})");
}

}  // namespace

namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace

TEST(JsonBodies, ANumberAnswerOutOfTheTypesRangeIsRefusedNotConverted) {
    ZTR::JsonFormatter<int64_t> count;
    EXPECT_EQ(count.Deserialize(Bytes("5")), 5);
    // A whole number written with a decimal point is accepted for an integer type.
    EXPECT_EQ(count.Deserialize(Bytes("-2.0")), -2);
    // This is -2^63, the lowest int64_t, which a double holds exactly; the limit itself is still
    // allowed.
    EXPECT_EQ(count.Deserialize(Bytes("-9223372036854775808.0")), INT64_MIN);
    // The middle value is 2^63, one more than the largest int64_t. As a double that largest value
    // rounds up to 2^63 as well, so a plain "not greater than the maximum" comparison in double
    // would let it through. Converting such a double to an integer is undefined behaviour in C++,
    // so the check has to come first.
    for (const char* body : {"1e24", "9223372036854775808.0", "-1e300"}) {
        EXPECT_THROW(count.Deserialize(Bytes(body)), std::runtime_error) << body;
    }
    EXPECT_THROW(ZTR::JsonFormatter<uint32_t>().Deserialize(Bytes("-1.5")), std::runtime_error);
    // The same number that int64_t refuses is fine for double, so the limit belongs to the target
    // type and not to the JSON.
    EXPECT_EQ(ZTR::JsonFormatter<double>().Deserialize(Bytes("1e24")), 1e24);
}

TEST(JsonBodies, EveryJsonBodyIsHeldToTheNestingLimit) {
    // 128 levels in all, then one more.
    const std::string fine =
        R"({"Message":"m","x":)" + std::string(127, '[') + std::string(127, ']') + "}";
    const std::string deep =
        R"({"Message":"m","x":)" + std::string(128, '[') + std::string(128, ']') + "}";

    EXPECT_EQ(ZTR::ErrorMessage::FromBody(Bytes(fine))->Message, "m");
    // FromBody answers with nothing where the formatters below throw.
    EXPECT_FALSE(ZTR::ErrorMessage::FromBody(Bytes(deep)));

    ZTR::JsonFormatter<std::optional<ZTR::MailBoxItem>> record;
    EXPECT_TRUE(record.Deserialize(Bytes(fine)));
    EXPECT_THAT([&] { record.Deserialize(Bytes(deep)); },
                testing::ThrowsMessage<std::runtime_error>(
                    "backend JSON body: nested deeper than 128 levels"));

    // The outer bracket plus 127 more make exactly 128 levels. The single element is an array and
    // no mail object, yet it still yields one item.
    const std::string mails = "[" + std::string(127, '[') + std::string(127, ']') + "]";
    EXPECT_EQ(ZTR::Formatters::MailBoxItemFormatter().Deserialize(Bytes(mails))->size(), 1u);
    // Wrapping the text that is already too deep in a list brings it to 130 levels.
    EXPECT_THROW(ZTR::Formatters::MailBoxItemFormatter().Deserialize(Bytes("[" + deep + "]")),
                 std::runtime_error);
    // A recursive parser uses stack for each level, so input like this has to end in an exception
    // before the stack runs out.
    EXPECT_THROW(
        ZTR::Extension::JsonHelper::ArrayFromJson<ZTR::MailBoxItem>(std::string(80'000, '[')),
        std::runtime_error);
}
