/*
 * Keeps one view record per ad placement and turns the whole set into the bytes of the counters
 * file and back. Lookups scan from the back, so among records of the same name the last one wins.
 * Encode wraps the output of ToJsonText in binary framing; Decode checks that framing piece by
 * piece, parses the JSON and fills a new collection through ReadRecord. A failed step yields no
 * collection, only an Error with a reason and a byte offset, so a caller never gets half-read
 * records.
 */
#include "monetization/ads/AdsDataCollection.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

// Names are not compared here: two settings with the same name give two records, and Find sees
// only the later one. UpdateAdsCollection goes through FindOrAdd and adds no such doubles.
AdsDataCollection::AdsDataCollection(const std::vector<AdsSetting>& settings) {
    for (const AdsSetting& setting : settings) adsCollection.emplace_back(setting.adsName);
}

void AdsDataCollection::UpdateAdsCollection(const std::vector<AdsSetting>& settings) {
    for (const AdsSetting& setting : settings) FindOrAdd(setting.adsName);
}

// The pointer aims into the vector, so adding a record can leave it dangling. Finish with it
// before the next FindOrAdd or UpdateAdsCollection; the reference from FindOrAdd has the same
// limit.
AdsData* AdsDataCollection::Find(const std::string& adsName) {
    auto it = std::find_if(adsCollection.rbegin(), adsCollection.rend(),
                           [&](const AdsData& d) { return d.adsName == adsName; });
    return it == adsCollection.rend() ? nullptr : &*it;
}

AdsData& AdsDataCollection::FindOrAdd(const std::string& adsName) {
    if (AdsData* record = Find(adsName)) return *record;
    return adsCollection.emplace_back(adsName);
}

// Changes to the returned copy do not reach the collection; use Find or FindOrAdd to count a view.
AdsData AdsDataCollection::GetAdsDataByName(const std::string& adsName) const {
    auto it = std::find_if(adsCollection.rbegin(), adsCollection.rend(),
                           [&](const AdsData& d) { return d.adsName == adsName; });
    return it == adsCollection.rend() ? AdsData("default") : *it;
}

namespace ads_data_file {
namespace {

constexpr uint8_t kHeaderRecord = 0x00;
constexpr uint8_t kTextRecord = 0x06;
constexpr uint8_t kEndRecord = 0x0B;
constexpr size_t kHeaderSize = 17;
// Five groups of 7 bits give 35 bits, enough for any 32-bit length. The limit also keeps the
// largest shift in Decode at 28.
constexpr size_t kMaxLengthBytes = 5;

// Writes the lowest byte first whatever the machine's own byte order. The unsigned copy gives
// negative values a defined bit pattern: -1 becomes four bytes of 0xFF.
void PutInt32(std::string& out, int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

// The caller must have checked that four bytes exist from `at` on. The inner cast to uint8_t stops
// a byte such as 0xFF from being sign-extended where char is signed.
int32_t GetInt32(std::string_view bytes, size_t at) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return static_cast<int32_t>(bits);
}

// The header every file starts with: root object 1, header id -1, version 1.0.
std::string Header() {
    // One type byte and four 4-byte integers make 17 bytes, which must stay equal to kHeaderSize
    // because Decode compares exactly that many.
    std::string out(1, static_cast<char>(kHeaderRecord));
    for (int32_t value : {1, -1, 1, 0}) PutInt32(out, value);
    return out;
}

std::optional<AdsDataCollection> Fail(Error& error, std::string what, size_t offset) {
    error = {std::move(what), offset};
    return std::nullopt;
}

// Reads one placement record; the members must have their own types.
bool ReadRecord(const nlohmann::json& j, AdsData& out, std::string& problem) {
    if (!j.is_object()) {
        problem = "a record is not an object";
        return false;
    }
    // An absent member keeps the value `out` came with, so {} reads as a record with an empty
    // name, count 0 and stamp 0. A member of the wrong type is refused instead.
    if (auto it = j.find("adsName"); it != j.end()) {
        if (!it->is_string()) return problem = "adsName is not text", false;
        out.adsName = it->get<std::string>();
    }
    if (auto it = j.find("adsCount"); it != j.end()) {
        if (!it->is_number_integer()) return problem = "adsCount is not a whole number", false;
        int64_t count = it->get<int64_t>();
        // The two ends are treated differently: 2147483648 is refused, while -3 is read as 0
        // below.
        if (count > INT32_MAX) return problem = "adsCount is out of range", false;
        out.adsCount = count < 0 ? 0 : static_cast<int>(count);
    }
    if (auto it = j.find("adsTimeStamp"); it != j.end()) {
        if (!it->is_number()) return problem = "adsTimeStamp is not a number", false;
        out.adsTimeStamp = it->get<double>();
    }
    return true;
}

}  // namespace

std::string ToJsonText(const AdsDataCollection& collection) {
    // The ordered variant keeps keys in insertion order; plain nlohmann::json would sort them and
    // put adsCount before adsName.
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const AdsData& d : collection.adsCollection) {
        nlohmann::ordered_json record;
        record["adsName"] = d.adsName;
        record["adsCount"] = d.adsCount;
        record["adsTimeStamp"] = d.adsTimeStamp;
        records.push_back(std::move(record));
    }
    nlohmann::ordered_json root;
    root["adsCollection"] = std::move(records);
    return root.dump();
}

std::string Encode(const AdsDataCollection& collection) {
    const std::string text = ToJsonText(collection);
    std::string out = Header();
    out.push_back(static_cast<char>(kTextRecord));
    PutInt32(out, 1);
    // The length goes out seven bits at a time, lowest first, with the top bit set while more
    // follow. A length of 300 gives 0xAC (44 with the top bit) and then 0x02.
    for (size_t length = text.size();;) {
        auto group = static_cast<uint8_t>(length & 0x7F);
        length >>= 7;
        out.push_back(static_cast<char>(length ? group | 0x80 : group));
        if (!length) break;
    }
    out += text;
    out.push_back(static_cast<char>(kEndRecord));
    return out;
}

std::optional<AdsDataCollection> Decode(std::string_view bytes, Error& error) {
    if (bytes.size() < kHeaderSize) return Fail(error, "the header is cut short", bytes.size());
    if (bytes.substr(0, kHeaderSize) != Header())
        return Fail(error, "the header is not a serialization header", 0);
    size_t at = kHeaderSize;
    // Five bytes are the record type and its 4-byte id, so the two reads below stay inside the
    // input.
    if (bytes.size() < at + 5) return Fail(error, "the text record is cut short", bytes.size());
    if (static_cast<uint8_t>(bytes[at]) != kTextRecord)
        return Fail(error, "the record is not a text object", at);
    if (GetInt32(bytes, at + 1) != 1) return Fail(error, "the text object's id is not 1", at + 1);
    at += 5;

    // 64 bits wide because five full groups reach 35 bits, more than a 32-bit value holds.
    uint64_t length = 0;
    for (size_t i = 0;; ++i) {
        if (i == kMaxLengthBytes) return Fail(error, "the text length is too long", at);
        if (at >= bytes.size()) return Fail(error, "the text length is cut short", at);
        auto byte = static_cast<uint8_t>(bytes[at++]);
        length |= static_cast<uint64_t>(byte & 0x7F) << (7 * i);
        if (!(byte & 0x80)) break;
    }
    // Comparing with the bytes that remain avoids a sum that could overflow; `at` is never past
    // the end here, so the subtraction cannot wrap.
    if (length > bytes.size() - at)
        return Fail(error, "the text length runs past the end of the file", at);
    std::string_view text = bytes.substr(at, length);
    const size_t textStart = at;
    at += length;
    if (at >= bytes.size() || static_cast<uint8_t>(bytes[at]) != kEndRecord)
        return Fail(error, "the end record is missing", at);

    // With the last argument false, bad text comes back as a discarded value rather than an
    // exception.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) return Fail(error, "the text is not JSON", textStart);
    if (!root.is_object()) return Fail(error, "the text is not a JSON object", textStart);
    AdsDataCollection collection;
    // A missing or null list is accepted as an empty collection.
    if (auto it = root.find("adsCollection"); it != root.end() && !it->is_null()) {
        if (!it->is_array()) return Fail(error, "adsCollection is not an array", textStart);
        for (const nlohmann::json& item : *it) {
            AdsData record;
            std::string problem;
            // One bad record fails the whole file, and the offset reported is the start of the
            // text, not of that record.
            if (!ReadRecord(item, record, problem)) return Fail(error, problem, textStart);
            collection.adsCollection.push_back(std::move(record));
        }
    }
    return collection;
}

}  // namespace ads_data_file
