/*
 * Checks the Utils helpers with a single table whose rows pair a call with the text it should
 * give. Results are turned into strings first, so dates, durations, hashes and random text can
 * share one comparison. The calls are stored as lambdas and run in the loop at the end, under a
 * log capture that is checked once they are done.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "TestWorld.h"
#include "backend_client/samples/Utils.h"

using ZTR::Utils;

namespace {

// Units are printed as decimal numbers, which keeps control characters visible. A missing result
// gives "(nothing)", while empty text gives an empty string, so the two stay apart.
std::string Text(std::optional<std::u16string> units) {
    if (!units) return "(nothing)";
    std::string text;
    for (char16_t unit : *units) text += std::to_string(int(unit)) + " ";
    return text;
}

// Random output has no fixed expected value, so its length and character set are checked instead.
// The first stray character is named in the result, which then fails the comparison.
std::string RandomCheck(int length) {
    auto text = Utils::GenerateRandomString(length);
    if (!text) return "(nothing)";
    const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    for (char c : *text) {
        if (alphabet.find(c) == std::string::npos) return std::string("outside the alphabet: ") + c;
    }
    return std::to_string(text->size()) + " characters";
}

TEST(Utils, Table) {
    using namespace std::chrono;
    const auto y2000 = sys_days{year{2000} / January / 1};
    struct Case {
        const char* what;
        std::function<std::string()> actual;
        std::string expected;
    };
    // FormatTime counts in minutes and FormatTimeSecond in seconds: 90 gives 1:30:00 in the first,
    // while 3725 = 3600 + 2 * 60 + 5 gives 1:02:05 in the second. The hour part appears from 60
    // minutes on. A float too large for an int ends at 2147483647.
    const Case cases[] = {
        {"from 0 is 2000-01-01",
         [&] { return std::to_string(Utils::ConvertFromUnixTime(0) == y2000); }, "1"},
        {"to 2000-01-01 is 0", [&] { return std::to_string(Utils::ConvertToUnixTime(y2000)); },
         "0.000000"},
        {"round trip of 1.5 days",
         [&] {
             // 129600 seconds are 1.5 days; the extra half second shows that fractions survive
             // both conversions.
             return std::to_string(Utils::ConvertToUnixTime(Utils::ConvertFromUnixTime(129600.5)));
         },
         "129600.500000"},
        {"2001 in seconds",
         [&] {
             // 2000 was a leap year, so the distance is 366 * 86400 = 31622400 seconds.
             return std::to_string(Utils::ConvertToUnixTime(sys_days{year{2001} / January / 1}));
         },
         "31622400.000000"},
        {"hours of 3725", [] { return std::to_string(Utils::GetHours(3725)); }, "1"},
        {"minutes of 3725", [] { return std::to_string(Utils::GetMinutes(3725)); }, "2"},
        {"seconds of 3725", [] { return std::to_string(Utils::GetSeconds(3725)); }, "5"},
        {"seconds of -61.5", [] { return std::to_string(Utils::GetSeconds(-61.5f)); }, "-1"},
        {"hours of a huge float", [] { return std::to_string(Utils::GetHours(1e30f)); },
         "2147483647"},
        {"FormatTime 5", [] { return Utils::FormatTime(5); }, "05:00"},
        {"FormatTime 59", [] { return Utils::FormatTime(59); }, "59:00"},
        {"FormatTime 60", [] { return Utils::FormatTime(60); }, "1:00:00"},
        {"FormatTime 90", [] { return Utils::FormatTime(90); }, "1:30:00"},
        {"FormatTime -5", [] { return Utils::FormatTime(-5); }, "-05:00"},
        {"FormatTime -90", [] { return Utils::FormatTime(-90); }, "-1:-30:00"},
        {"FormatTimeSecond 125", [] { return Utils::FormatTimeSecond(125); }, "02:05"},
        {"FormatTimeSecond 3599", [] { return Utils::FormatTimeSecond(3599); }, "59:59"},
        {"FormatTimeSecond 3600", [] { return Utils::FormatTimeSecond(3600); }, "1:00:00"},
        {"FormatTimeSecond 3725", [] { return Utils::FormatTimeSecond(3725); }, "1:02:05"},
        {"XOR", [] { return Text(Utils::XOROperator(u"AB", u"\x0001")); }, "64 67 "},
        {"XOR twice gives the input",
         [] {
             // The key is repeated along the text: in the row above, 65 and 66 are both combined
             // with 1 and give 64 and 67. Applying the same key again undoes it.
             return Text(Utils::XOROperator(*Utils::XOROperator(u"h\u00e9llo", u"key"), u"key"));
         },
         Text(std::u16string(u"h\u00e9llo"))},
        {"XOR with an empty key", [] { return Text(Utils::XOROperator(u"abc", u"")); },
         "(nothing)"},
        {"SHA-256 of abc", [] { return Utils::GenerateSHA256NonceFromRawNonce("abc"); },
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"SHA-256 of nothing", [] { return Utils::GenerateSHA256NonceFromRawNonce(""); },
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"random 32", [] { return RandomCheck(32); }, "32 characters"},
        {"random 1000", [] { return RandomCheck(1000); }, "1000 characters"},
        {"random 0", [] { return RandomCheck(0); }, "(nothing)"},
        {"random -3", [] { return RandomCheck(-3); }, "(nothing)"},
    };
    // The capture must exist before the loop, because the message checked below is logged while
    // the rows run.
    testing_support::LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(c.actual(), c.expected) << c.what;
    EXPECT_TRUE(log.Contains("Expected nonce to have positive length"));
}

}  // namespace
