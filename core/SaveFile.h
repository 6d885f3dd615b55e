#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

struct GameData;

// The format of the save file "data.dat" and its backup "dataBackUp.dat": the
// record's compact JSON (members in field order), scrambled by XOR over its
// UTF-16 code units with the key (Utils::XOROperator), stored as UTF-8
// without byte-order mark. The scrambled text may hold NUL characters, so the
// files are read and written as bytes.
class SaveFile {
public:
    // The record's JSON text, as it is scrambled into the file.
    static std::string ToJson(const GameData& data);

    // The JSON text held by the file's bytes; none, with `error` saying why,
    // when they are not UTF-8.
    static std::optional<std::string> Unscramble(std::string_view bytes, std::string_view key,
                                                 std::string& error);

    static std::string Encode(const GameData& data, std::string_view key);
    // The record held by the file's bytes. Members may come in any order; a
    // missing member keeps the value of a new record. None, with `error`
    // saying what and where, for bytes that are not a scrambled record. The
    // errors never quote the file's text.
    static std::optional<GameData> Decode(std::string_view bytes, std::string_view key,
                                          std::string& error);
    // The JSON held by the file's bytes, members in the file's order, whatever
    // its shape; none (with `error`) when the bytes are not scrambled JSON.
    static std::optional<nlohmann::ordered_json> DecodeJson(std::string_view bytes,
                                                            std::string_view key,
                                                            std::string& error);
};
