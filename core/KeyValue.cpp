#include "core/KeyValue.h"

#include "core/JsonRecord.h"
#include "core/Numbers.h"
#include "engine/Log.h"

namespace {

template <class T, class ParseFn>
T NumberOr0(const std::string& text, ParseFn parse, const char* what) {
    if (auto value = parse(text)) return *value;
    engine::log::Error(engine::Cat("'", engine::Excerpt(text), "' is not a number (", what, ")"));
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

void ReadRecord(const nlohmann::json& j, KeyValue& kv) {
    json_record::Member(j, "Key", kv.Key);
    json_record::Member(j, "Value", kv.Value);
}

void ReadRecord(const nlohmann::json& j, KeyValueMaxLevel& kv) {
    json_record::Member(j, "Key", kv.Key);
    json_record::Member(j, "Value", kv.Value);
    json_record::Member(j, "Source", kv.Source);
    json_record::Member(j, "LevelThreshold", kv.LevelThreshold);
}

void ReadRecord(const nlohmann::json& j, KeyIntValueInt& kv) {
    json_record::Member(j, "Key", kv.Key);
    json_record::Member(j, "Value", kv.Value);
}

void ReadRecord(const nlohmann::json& j, KeyIntValueBool& kv) {
    json_record::Member(j, "Key", kv.Key);
    json_record::Member(j, "Value", kv.Value);
}

namespace {

// What is written of a KeyValue: its key and value only.
template <class Visit>
void VisitWritten(const KeyValue& kv, Visit&& visit) {
    visit("Key", kv.Key);
    visit("Value", kv.Value);
}

}  // namespace

void to_json(nlohmann::ordered_json& j, const KeyValue& kv) {
    VisitWritten(kv, json_record::MemberWriter(j));
}

void WriteRecordText(json_record::TextWriter& w, const KeyValue& kv) {
    json_record::WriteMembers(w, [&](auto&& visit) { VisitWritten(kv, visit); });
}
void to_json(nlohmann::ordered_json& j, const KeyIntValueInt& kv) {
    j = {{"Key", kv.Key}, {"Value", kv.Value}};
}
void to_json(nlohmann::ordered_json& j, const KeyIntValueBool& kv) {
    j = {{"Key", kv.Key}, {"Value", kv.Value}};
}
