/*
 * Checks the size and depth limits that guard JSON parsing for five kinds of source, and the log
 * excerpt helper. Texts are built to sit exactly on a limit or one step past it, then go through
 * ParseJsonInput, or through a file read by Settings or Preferences. The limits are shared by the
 * whole process and ApplyJsonLimits replaces them, so a test that changes them has to put the
 * defaults back before it ends. Refusals are judged by their message as well as their result,
 * since a text refused for the wrong reason would otherwise pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TestWorld.h"
#include "engine/JsonInput.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Settings.h"

using engine::JsonSource;
using testing::HasSubstr;
using testing::Not;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

// `depth` lists inside each other around `inner`.
std::string Nested(size_t depth, const std::string& inner = "") {
    // Nested(2, "1") gives "[[1]]"; with no inner text the deepest list is empty, so the result is
    // still valid JSON of 2 * depth bytes.
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// A JSON text of exactly `bytes` bytes: a string of filler.
std::string TextOfLength(size_t bytes) {
    // The two quotes count towards the length, so 300 gives 298 filler characters. `bytes` must be
    // at least 2, as the subtraction is unsigned and would wrap round.
    return "\"" + std::string(bytes - 2, 'x') + "\"";
}

void WriteText(const std::filesystem::path& p, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file can be read straight after. Binary mode keeps the byte count equal to text.size() on
    // every platform.
    std::ofstream(p, std::ios::binary) << text;
}

// Sets the size limit of every source to `bytes` for the test's length;
// the defaults come back at the end.
class SmallLimits {
public:
    explicit SmallLimits(size_t bytes) {
        nlohmann::json sizes;
        for (const char* key :
             {"settings", "remote_configuration", "save_file", "preferences", "backend_body"}) {
            sizes[key] = bytes;
        }
        // The limits are reached through a Settings object, the same way a configuration file
        // would set them. max_depth is left out, so the depth limit stays at its default of 128.
        engine::ApplyJsonLimits(
            engine::Settings(nlohmann::json{{"json_input", {{"max_bytes", sizes}}}}));
    }
    // Empty settings carry no json_input values, which brings back the defaults. Running in a
    // destructor, this also happens when a test returns early.
    ~SmallLimits() { engine::ApplyJsonLimits(engine::Settings()); }
};

// The texts are the prefixes that error messages carry, so they must match the parser's wording
// exactly.
const std::initializer_list<std::pair<JsonSource, const char*>> kSources{
    {JsonSource::Settings, "the settings"},
    {JsonSource::RemoteConfiguration, "remote configuration"},
    {JsonSource::SaveFile, "save file"},
    {JsonSource::Preferences, "preferences"},
    {JsonSource::BackendBody, "backend JSON body"},
};

}  // namespace

TEST(JsonInput, EachSourceTakesTextsJustWithinItsLimitsAndRefusesOneStepPast) {
    // The limit has to leave room for the depth cases: 129 nested lists take 258 bytes, so under
    // 300 they are refused for their depth and not for their size.
    SmallLimits limits(300);
    for (auto [source, name] : kSources) {
        std::string error;
        EXPECT_TRUE(engine::ParseJsonInput(Nested(128), source, error)) << name << ": " << error;
        EXPECT_TRUE(engine::ParseJsonInput(TextOfLength(300), source, error)) << name;

        EXPECT_FALSE(engine::ParseJsonInput(Nested(129), source, error)) << name;
        EXPECT_EQ(error, std::string(name) + ": nested deeper than 128 levels");
        EXPECT_FALSE(engine::ParseJsonInput(TextOfLength(301), source, error)) << name;
        EXPECT_EQ(error, std::string(name) + ": a text of 301 bytes is over the limit of 300");
    }
}

TEST(JsonInput, DefaultsAndSettingsGiveTheLimits) {
    EXPECT_EQ(engine::LimitsFor(JsonSource::RemoteConfiguration).maxDepth, 128u);
    EXPECT_EQ(engine::LimitsFor(JsonSource::BackendBody).maxBytes, 8u * 1024 * 1024);
    // Only save_file gets a usable size here. max_depth is one value for all sources, while
    // max_bytes is set source by source.
    engine::ApplyJsonLimits(engine::Settings(nlohmann::json::parse(
        R"({"json_input": {"max_depth": 4, "max_bytes": {"save_file": 99, "preferences": -1}}})")));
    EXPECT_EQ(engine::LimitsFor(JsonSource::SaveFile).maxBytes, 99u);
    EXPECT_EQ(engine::LimitsFor(JsonSource::SaveFile).maxDepth, 4u);
    EXPECT_EQ(engine::LimitsFor(JsonSource::Preferences).maxBytes, 1024u * 1024)
        << "a value that is not a positive whole number keeps the default";
    // No SmallLimits guard is used in this test, so the shared limits are reset by hand; the depth
    // going from 4 back to 128 shows that it worked.
    engine::ApplyJsonLimits(engine::Settings());
    EXPECT_EQ(engine::LimitsFor(JsonSource::SaveFile).maxDepth, 128u);
}

TEST(JsonInput, BracketsInsideStringsDoNotCountAndAVeryDeepTextIsRefusedWithoutACrash) {
    std::string error;
    // The string holds 500 opening brackets, far past 128, so counting them would refuse the text.
    // The escaped quote leaves the string open, so the braces after it are still plain characters.
    const std::string brackets = "\"" + std::string(500, '[') + "\\\"{{{{\"";
    EXPECT_TRUE(engine::ParseJsonInput(Nested(3, brackets), JsonSource::SaveFile, error)) << error;
    // A parser that recurses once per level could exhaust the stack here, so the depth must be
    // found too large before such a descent.
    EXPECT_FALSE(engine::ParseJsonInput(Nested(80'000), JsonSource::RemoteConfiguration, error));
    EXPECT_THAT(error, HasSubstr("nested deeper than 128"));
    // These braces are never closed, so the refusal cannot depend on finding a matching end.
    EXPECT_FALSE(engine::ParseJsonInput(std::string(80'000, '{'), JsonSource::SaveFile, error));
}

TEST(JsonInput, AParseErrorNamesTheSourceButNeverQuotesTheText) {
    std::string error;
    EXPECT_FALSE(
        engine::ParseJsonInput("[\"secret-token\", nope]", JsonSource::BackendBody, error));
    EXPECT_THAT(error, HasSubstr("backend JSON body: "));
    EXPECT_THAT(error, HasSubstr("syntax error"));
    EXPECT_THAT(error, Not(HasSubstr("nope")));
    // A number past a double's range is an error of its own kind, not a crash.
    EXPECT_FALSE(engine::ParseJsonInput(R"({"utcTime": 1e400})", JsonSource::BackendBody, error));
    EXPECT_THAT(error, HasSubstr("backend JSON body: "));
    EXPECT_THAT(error, HasSubstr("number overflow"));
    // The ordered variant keeps keys as written, so "b" stays first; nlohmann's default object
    // type sorts its keys and would begin with "a".
    EXPECT_TRUE(engine::ParseOrderedJsonInput(R"({"b":1,"a":2})", JsonSource::SaveFile, error)
                    ->begin()
                    .key() == "b");
}

TEST(JsonInput, TheSettingsAndThePreferencesFilesAreHeldToTheirLimits) {
    TempDir dir;
    LogCapture log;
    engine::Settings settings(nlohmann::json{{"save", {{"key", "k"}}}});
    // The surrounding object is itself one level, so 127 lists inside it make exactly 128, and the
    // 128 lists of deep.json make 129.
    WriteText(dir.path() / "fine.json", "{\"deep\": " + Nested(127) + "}");
    EXPECT_TRUE(settings.Overlay(dir.path() / "fine.json"));
    WriteText(dir.path() / "deep.json", "{\"deep\": " + Nested(128) + "}");
    EXPECT_FALSE(settings.Overlay(dir.path() / "deep.json"));
    EXPECT_TRUE(log.Contains("the settings: nested deeper than 128 levels"));
    EXPECT_EQ(settings.GetString("save", "key"), "k") << "a refused overlay changes nothing";

    const auto prefs = dir.path() / "prefs.json";
    const std::string store = R"({"level": {"type": "int", "value": 4}})";
    // The limit is set to the exact size of the stored text, so the file fits with no byte to
    // spare.
    engine::ApplyJsonLimits(engine::Settings(
        nlohmann::json{{"json_input", {{"max_bytes", {{"preferences", store.size()}}}}}}));
    WriteText(prefs, store);
    EXPECT_EQ(engine::Preferences(prefs).GetInt("level", -1), 4);
    // A trailing space leaves the JSON valid and its values unchanged, so only the extra byte can
    // cause the refusal.
    WriteText(prefs, store + " ");
    // GetInt falls back to -1, which shows that a refused file is read as if it held no value.
    EXPECT_EQ(engine::Preferences(prefs).GetInt("level", -1), -1);
    EXPECT_TRUE(log.Contains("preferences: a text of " + std::to_string(store.size() + 1) +
                             " bytes is over the limit"));
    // With the small size limit still in force, the next file would be refused for its length and
    // its depth would never be reported.
    engine::ApplyJsonLimits(engine::Settings());
    // The "level" entry is well formed, yet it is lost as well: one value that is too deep refuses
    // the whole file.
    WriteText(prefs, "{\"level\": {\"type\": \"int\", \"value\": 4}, \"x\": " + Nested(128) + "}");
    EXPECT_EQ(engine::Preferences(prefs).GetInt("level", -1), -1);
    EXPECT_TRUE(log.Contains("preferences: nested deeper than 128 levels"));
}

TEST(LogExcerpt, LongValuesAreCutWithTheirLengthAndShortOnesKept) {
    EXPECT_EQ(engine::Excerpt("201_1_1"), "201_1_1");
    // Exactly 120 bytes is still short enough to be kept whole, with no length added.
    EXPECT_EQ(engine::Excerpt(std::string(120, 'a')), std::string(120, 'a'));
    const std::string cut = engine::Excerpt(std::string(5'000'000, 'a'));
    EXPECT_EQ(cut, std::string(120, 'a') + "... (5000000 bytes)");
    // A cut never splits a character: "é" is two bytes.
    const std::string accents = std::string(119, 'a') + "\xC3\xA9" + "zzz";
    // The text is 119 + 2 + 3 = 124 bytes. A cut at 120 would fall between the two bytes of the
    // accented letter, so the excerpt steps back to 119, while the length reported is that of the
    // full text.
    EXPECT_EQ(engine::Excerpt(accents), std::string(119, 'a') + "... (124 bytes)");
}
