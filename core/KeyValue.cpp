/*
 * Converts the text of key-value pairs to numbers and moves the pair records in and out of JSON.
 * The number getters share one parse-or-log helper. VisitKeyValue holds the member list that most
 * readers and KeyValue's two writers run through, so the visitor passed in decides whether members
 * are read or written.
 */
#include "core/KeyValue.h"

#include "core/JsonRecord.h"
#include "core/Numbers.h"
#include "engine/Log.h"

namespace {

template <class T, class ParseFn>
T NumberOr0(const std::string& text, ParseFn parse, const char* what) {
    if (auto value = parse(text)) return *value;
    engine::log::Error(engine::Cat("'", engine::Excerpt(text), "' is not a number (", what, ")"));
    // The caller gets the same 0 as for a text of "0"; only the log tells them apart.
    return T{};
}

}  // namespace

int KeyValue::GetKeyToInt() const {
    return NumberOr0<int>(Key, ParseInt, "key");
}
float KeyValue::GetKeyToFloat() const {
    return NumberOr0<float>(Key, ParseFloat, "key");
}
int KeyValue::GetValueToInt() const {
    return NumberOr0<int>(Value, ParseInt, "value");
}
float KeyValue::GetValueToFloat() const {
    return NumberOr0<float>(Value, ParseFloat, "value");
}
double KeyValue::GetValueToDouble() const {
    return NumberOr0<double>(Value, ParseDouble, "value");
}

int KeyValueMaxLevel::GetKeyToInt() const {
    // A temporary KeyValue copies both strings to reuse its parsing and error message.
    return KeyValue(Key, Value).GetKeyToInt();
}
float KeyValueMaxLevel::GetKeyToFloat() const {
    return KeyValue(Key, Value).GetKeyToFloat();
}
int KeyValueMaxLevel::GetValueToInt() const {
    return KeyValue(Key, Value).GetValueToInt();
}
float KeyValueMaxLevel::GetValueToFloat() const {
    return KeyValue(Key, Value).GetValueToFloat();
}

namespace {

// A key and its value: all of a KeyValue that is read and written, and the
// whole of the key-value pairs of integers and flags.
template <class Record, class Visit>
void VisitKeyValue(Record& kv, Visit&& visit) {
    // The order matters to the text reader: with "Value" before "Key" in the text, "Key" is left
    // unread, Done() stays false and the tree reader takes over. It is also the order written.
    visit("Key", kv.Key);
    visit("Value", kv.Value);
}

}  // namespace

void ReadRecord(const nlohmann::json& j, KeyValue& kv) {
    VisitKeyValue(kv, json_record::MemberReader{j});
}

void ReadRecord(json_record::TextObject& j, KeyValue& kv) {
    VisitKeyValue(kv, json_record::MemberReader{j});
}

void ReadRecord(const nlohmann::json& j, KeyValueMaxLevel& kv) {
    // This record has no TextObject overload, so Parse() reads it through the tree, where member
    // order is free.
    json_record::Member(j, "Key", kv.Key);
    json_record::Member(j, "Value", kv.Value);
    json_record::Member(j, "Source", kv.Source);
    json_record::Member(j, "LevelThreshold", kv.LevelThreshold);
}

void ReadRecord(const nlohmann::json& j, KeyIntValueInt& kv) {
    VisitKeyValue(kv, json_record::MemberReader{j});
}

void ReadRecord(json_record::TextObject& j, KeyIntValueInt& kv) {
    VisitKeyValue(kv, json_record::MemberReader{j});
}

void ReadRecord(const nlohmann::json& j, KeyIntValueBool& kv) {
    VisitKeyValue(kv, json_record::MemberReader{j});
}

void ReadRecord(json_record::TextObject& j, KeyIntValueBool& kv) {
    VisitKeyValue(kv, json_record::MemberReader{j});
}

void to_json(nlohmann::ordered_json& j, const KeyValue& kv) {
    VisitKeyValue(kv, json_record::MemberWriter(j));
}

void WriteRecordText(json_record::TextWriter& w, const KeyValue& kv) {
    // Uses the same member list as to_json above, which keeps the direct text and the tree's dump
    // in step.
    json_record::WriteMembers(w, [&](auto&& visit) { VisitKeyValue(kv, visit); });
}
void to_json(nlohmann::ordered_json& j, const KeyIntValueInt& kv) {
    // Lists of string-first pairs become an object, with Key kept first by ordered_json.
    j = {{"Key", kv.Key}, {"Value", kv.Value}};
}
void to_json(nlohmann::ordered_json& j, const KeyIntValueBool& kv) {
    j = {{"Key", kv.Key}, {"Value", kv.Value}};
}
