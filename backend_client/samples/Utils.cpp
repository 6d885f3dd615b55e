#include "backend_client/samples/Utils.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "backend_client/transport/LogUtil.h"

namespace ZTR {
namespace {

using Clock = std::chrono::system_clock;

// 2000-01-01 00:00 UTC.
constexpr Clock::time_point kEpoch2000 =
    std::chrono::sys_days{std::chrono::year{2000} / std::chrono::January / 1};

// The whole part of `value` as an int; a value outside int (or not a number)
// is clamped, never undefined.
int WholePart(float value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

// At least `digits` digits, the sign in front ("-05").
std::string Padded(int64_t value, size_t digits) {
    std::string text = std::to_string(value < 0 ? -value : value);
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

std::string HoursMinutesSeconds(int64_t hours, int64_t minutes, int64_t seconds) {
    return Padded(hours, 1) + ":" + Padded(minutes, 2) + ":" + Padded(seconds, 2);
}

std::string MinutesSeconds(int64_t minutes, int64_t seconds) {
    return Padded(minutes, 2) + ":" + Padded(seconds, 2);
}

constexpr std::string_view kNonceAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
static_assert(kNonceAlphabet.size() == 64);

}  // namespace

double Utils::ConvertToUnixTime(TimePoint time) {
    return std::chrono::duration<double>(time - kEpoch2000).count();
}

Utils::TimePoint Utils::ConvertFromUnixTime(double timeStamp) {
    return kEpoch2000 +
           std::chrono::round<Clock::duration>(std::chrono::duration<double>(timeStamp));
}

int Utils::GetHours(float totalSeconds) {
    return WholePart(totalSeconds / 3600.0f);
}

int Utils::GetMinutes(float totalSeconds) {
    return WholePart(std::fmod(totalSeconds / 60.0f, 60.0f));
}

int Utils::GetSeconds(float totalSeconds) {
    return WholePart(std::fmod(totalSeconds, 60.0f));
}

std::string Utils::FormatTime(int timeMinute) {
    int64_t minutes = timeMinute;
    if (minutes >= 60 || minutes < -59) return HoursMinutesSeconds(minutes / 60, minutes % 60, 0);
    return MinutesSeconds(minutes % 60, 0);
}

std::string Utils::FormatTimeSecond(int timeSecond) {
    int64_t seconds = timeSecond;
    int64_t minutes = seconds / 60 - (seconds / 3600) * 60;
    if (seconds >= 3600 || seconds < -3599) {
        return HoursMinutesSeconds(seconds / 3600, minutes, seconds % 60);
    }
    return MinutesSeconds(minutes, seconds % 60);
}

std::optional<std::u16string> Utils::XOROperator(std::u16string_view input,
                                                 std::u16string_view key) {
    if (key.empty()) {
        LogUtil::LogError("XOROperator needs a key that is not empty");
        return std::nullopt;
    }
    std::u16string output(input);
    for (size_t i = 0; i < output.size(); ++i) {
        output[i] = static_cast<char16_t>(output[i] ^ key[i % key.size()]);
    }
    return output;
}

std::string Utils::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EVP_Digest(rawNonce.data(), rawNonce.size(), digest.data(), &size, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0f];
    }
    return hex;
}

std::optional<std::string> Utils::GenerateRandomString(int length) {
    if (length <= 0) {
        LogUtil::LogError("Expected nonce to have positive length");
        return std::nullopt;
    }
    std::string result;
    result.reserve(static_cast<size_t>(length));
    while (result.size() < static_cast<size_t>(length)) {
        std::array<unsigned char, 16> bytes{};
        if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
            LogUtil::LogError("the cryptographic random source failed");
            return std::nullopt;
        }
        // Bytes from 64 up are skipped, so every character is equally likely.
        for (unsigned char byte : bytes) {
            if (result.size() < static_cast<size_t>(length) && byte < kNonceAlphabet.size()) {
                result += kNonceAlphabet[byte];
            }
        }
    }
    return result;
}

}  // namespace ZTR
