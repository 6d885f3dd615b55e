/*
 * Checks how text tables are loaded, looked up, formatted and switched between languages. Each
 * fixture test writes a small assets folder with one subfolder per language, wraps it in an
 * AssetCatalog and builds a Localization on top. Texts are looked up in the current language, then
 * in English, and finally the key itself is returned. Listeners are told of a language change only
 * when it succeeds and really changes the language.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Storage.h"

using engine::Localization;
using testing::ElementsAre;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

// An assets folder with language tables written by the test.
struct TextsFixture : testing::Test {
    // googletest builds a new fixture for each test, so no test sees files left by another.
    TempDir dir;

    // The parent folders are made first, since the language folders do not exist yet. A failed
    // ASSERT returns from this helper only, but it still marks the test as failed.
    void Write(const std::string& relative, const std::string& text) {
        auto path = dir.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(engine::WriteFileAtomic(path, text));
    }
    void SetUp() override {
        // "txt_level" is defined here and again in ui.json, which gives the merge a conflict to
        // settle.
        Write("lang/en/content.json", R"({"name_202_4_5": "Energy", "txt_level": "Level {0}"})");
        Write("lang/en/ui.json", R"({"btn_play": "Play", "txt_level": "Lv. {0}", "count": 3})");
        Write("lang/fr/ui.json", R"({"btn_play": "Jouer"})");
        // The closing brace is left out on purpose, to give a language whose only table cannot be
        // parsed.
        Write("lang/de/ui.json", R"({"btn_play": "Spielen")");
        Write("lang/notes/readme.txt", "not a table");
    }
};

}  // namespace

TEST_F(TextsFixture, MergesEveryFileOfALanguageAndFallsBackToTheKey) {
    // Capturing has to begin before the Localization is built, because the English tables are
    // loaded, and complained about, in its constructor.
    LogCapture log;
    engine::AssetCatalog assets(dir.path());
    Localization texts(assets);
    EXPECT_EQ(texts.language(), "en");
    EXPECT_EQ(texts.Get("name_202_4_5"), "Energy");
    EXPECT_EQ(texts.Get("btn_play"), "Play");
    EXPECT_EQ(texts.Get("txt_level"), "Lv. {0}") << "the later file wins";
    EXPECT_EQ(texts.Get("name_999_1_1"), "name_999_1_1");
    EXPECT_FALSE(texts.Has("count")) << "a number is not a text";
    EXPECT_TRUE(log.Contains("define 'txt_level' again"));
    EXPECT_TRUE(log.Contains("'count' is not a text"));
}

TEST(Localization, FormatsNumberedPlaceholders) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* expected;
    };
    // The number in braces is an index into the arguments, so in "{1} of {0}" the second one, "b",
    // comes first. Braces with an index past the arguments, with no valid number or without an end
    // are left as written.
    const Case cases[] = {
        {"Level {0}", {"5"}, "Level 5"},
        {"{1} of {0}", {"a", "b"}, "b of a"},
        {"{0}{0}!", {"x"}, "xx!"},
        {"<color=#BC9072>{0}</color> coins", {"30"}, "<color=#BC9072>30</color> coins"},
        {"{2} left", {"a"}, "{2} left"},
        {"{x} {} {-1}", {"a"}, "{x} {} {-1}"},
        {"open {0", {"a"}, "open {0"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Localization::FormatText(c.text, c.args), c.expected) << c.text;
    }
}

TEST_F(TextsFixture, FormatsATextByKeyWithAnyValues) {
    engine::AssetCatalog assets(dir.path());
    Localization texts(assets);
    EXPECT_EQ(texts.Format("txt_level", 12), "Lv. 12");
    // An unknown key comes back as its own text and is then formatted like any other, so its
    // placeholders are filled in.
    EXPECT_EQ(texts.Format("missing {0} {1}", 1.5, "x"), "missing 1.5 x");
}

TEST_F(TextsFixture, SwitchesLanguageAndTellsItsListeners) {
    testing_support::TestWorld w;
    w.OpenEmptyScene();
    engine::AssetCatalog assets(dir.path());
    Localization texts(assets);
    // "de" is listed although its table is broken, and "notes" is not, as it holds no JSON table.
    EXPECT_THAT(texts.Languages(), ElementsAre("de", "en", "fr"));

    std::vector<std::string> heard;
    texts.languageChanged.Add([&](const std::string& code) { heard.push_back("any " + code); });
    auto* label = engine::GameObject::Create("label")->AddComponent<engine::Component>();
    // The second argument ties this listener to the label component, so it ends when that
    // component is destroyed. The first listener has no owner and stays.
    texts.languageChanged.Add([&](const std::string& code) { heard.push_back("label " + code); },
                              label);

    EXPECT_TRUE(texts.SetLanguage("fr"));
    EXPECT_EQ(texts.Get("btn_play"), "Jouer");
    EXPECT_EQ(texts.Get("name_202_4_5"), "Energy") << "a key French lacks reads its English text";
    // Has looks at the current language alone and does not use the English fallback that Get does.
    EXPECT_FALSE(texts.Has("name_202_4_5"));
    EXPECT_TRUE(texts.SetLanguage("fr"));  // already: nothing happens

    engine::Object::Destroy(&label->gameObject());
    w.Frame();  // the label is gone: its listener with it
    // Started only now, so the count below covers just the two refused codes, one warning for
    // each.
    LogCapture log;
    EXPECT_FALSE(texts.SetLanguage("xx"));
    EXPECT_FALSE(texts.SetLanguage("../en"));
    EXPECT_EQ(texts.language(), "fr");
    EXPECT_EQ(texts.Get("btn_play"), "Jouer");
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 2);

    EXPECT_FALSE(texts.SetLanguage("de")) << "a broken table has no texts";
    EXPECT_TRUE(log.Contains("not a JSON object"));
    EXPECT_TRUE(texts.SetLanguage("en"));
    // The repeated "fr", the refused codes and the broken "de" left no entry, and the label heard
    // nothing after it was destroyed.
    EXPECT_THAT(heard, ElementsAre("any fr", "label fr", "any en"));
}

TEST(Localization, TheApplicationStartsInEnglish) {
    testing_support::TestWorld w;
    EXPECT_EQ(engine::Texts().language(), "en");
    EXPECT_EQ(engine::Texts().Get("no_such_key"), "no_such_key");
}
