#pragma once

#include <nlohmann/json.hpp>
#include <string>

// A {Key, Value} text pair: the element of most configuration lists and of
// reward lists (key "Coin", "Gem", "Energy" or an item id, value the amount).
// The number readers accept locale-independent number text only; anything
// else is logged as an error and reads as 0.
struct KeyValue {
    std::string Key;
    std::string Value;

    KeyValue() = default;
    KeyValue(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}

    int GetKeyToInt() const;
    float GetKeyToFloat() const;
    int GetValueToInt() const;
    float GetValueToFloat() const;
    double GetValueToDouble() const;

    bool operator==(const KeyValue&) const = default;
};

// An entry of "Info_Max_Level": Key is an item type id; Value and Source are
// comma-separated lists.
struct KeyValueMaxLevel {
    std::string Key;
    std::string Value;
    std::string Source;
    int LevelThreshold = 0;

    KeyValueMaxLevel() = default;
    KeyValueMaxLevel(std::string key, std::string value)
        : Key(std::move(key)), Value(std::move(value)) {}

    int GetKeyToInt() const;
    float GetKeyToFloat() const;
    int GetValueToInt() const;
    float GetValueToFloat() const;
};

struct KeyIntValueInt {
    int Key = 0;
    int Value = 0;

    KeyIntValueInt() = default;
    KeyIntValueInt(int key, int value) : Key(key), Value(value) {}
};

struct KeyIntValueBool {
    int Key = 0;
    bool Value = false;

    KeyIntValueBool() = default;
    KeyIntValueBool(int key, bool value) : Key(key), Value(value) {}
};

namespace json_record {
class TextObject;
class TextWriter;
}  // namespace json_record
void ReadRecord(const nlohmann::json& j, KeyValue& kv);
void ReadRecord(json_record::TextObject& j, KeyValue& kv);
void ReadRecord(const nlohmann::json& j, KeyValueMaxLevel& kv);
void ReadRecord(const nlohmann::json& j, KeyIntValueInt& kv);
void ReadRecord(json_record::TextObject& j, KeyIntValueInt& kv);
void ReadRecord(const nlohmann::json& j, KeyIntValueBool& kv);
void ReadRecord(json_record::TextObject& j, KeyIntValueBool& kv);

void to_json(nlohmann::ordered_json& j, const KeyValue& kv);
// The record's JSON text written directly (json_record::WriteText).
void WriteRecordText(json_record::TextWriter& w, const KeyValue& kv);
void to_json(nlohmann::ordered_json& j, const KeyIntValueInt& kv);
void to_json(nlohmann::ordered_json& j, const KeyIntValueBool& kv);
