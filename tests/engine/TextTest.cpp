/*
 * Checks how markup becomes styled spans and how those spans are laid out into lines. Parsing
 * turns text with tags into a list of spans, and LayoutText then places them for a size, a maximum
 * width and an alignment. Expected positions are computed from the same font measurements the
 * tests ask the engine for, so no pixel widths are written down here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Fonts.h"
#include "engine/RichText.h"

namespace {

using engine::Color;
using engine::TextSpan;

TEST(RichText, ParsesColourAndBoldTagsAndLeavesEverythingElseAsText) {
    const Color red(1, 0, 0), green(0, 1, 0);
    const Color brown = *Color::FromHex("#BC9072");
    struct Case {
        const char* markup;
        std::vector<TextSpan> spans;
    };
    // Closing a colour goes back to the one around it, so "d" is red again after the green "c". A
    // tag left open holds to the end of the text, and two further hex digits give the alpha, 80
    // being 128. An unknown tag, a bad colour or a stray closing tag stays in the text as written,
    // and the closing tag of a bad colour stays with it.
    const Case cases[] = {
        {"plain", {{"plain", false, {}}}},
        {"<color=#BC9072>5</color>/10", {{"5", false, brown}, {"/10", false, {}}}},
        {"<b>Big</b> deal", {{"Big", true, {}}, {" deal", false, {}}}},
        {"<color=#FF0000>a<b>b</b><color=#00FF00>c</color>d</color>",
         {{"a", false, red}, {"b", true, red}, {"c", false, green}, {"d", false, red}}},
        {"<color=red>x</color>", {{"x", false, red}}},
        {"<color=#FF000080>x", {{"x", false, Color::Bytes(255, 0, 0, 128)}}},
        {"<i>x</i>", {{"<i>x</i>", false, {}}}},
        {"<color=#XYZ>x</color>", {{"<color=#XYZ>x</color>", false, {}}}},
        {"a > b < c", {{"a > b < c", false, {}}}},
        {"</b>x", {{"</b>x", false, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(engine::ParseRichText(c.markup), c.spans);
    }
    EXPECT_EQ(engine::StripRichText("<b>Level</b> <color=#FFE08A>3</color>"), "Level 3");
    // The second argument makes bold the starting style, with no tag needed.
    EXPECT_EQ(engine::ParseRichText("all bold", true),
              (std::vector<TextSpan>{{"all bold", true, {}}}));
}

class TextLayout : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, since every expectation below depends
    // on font measurements.
    void SetUp() override { ASSERT_TRUE(engine::Fonts::Available()); }
    static float Width(const std::string& text) {
        return static_cast<float>(engine::Fonts::Width(text, 40, false));
    }
    // Joins the placed spans back into one string per line, starting a new one whenever y changes.
    // It relies on spans coming in line order and sharing exactly one y within a line. A line
    // without spans leaves no entry.
    static std::vector<std::string> Lines(const engine::TextBlock& block) {
        std::vector<std::string> lines;
        float y = -1;
        for (auto& span : block.spans) {
            if (span.y != y) lines.emplace_back();
            y = span.y;
            lines.back() += span.span.text;
        }
        return lines;
    }
};

TEST_F(TextLayout, WrapsAtSpacesAndBreaksAtNewLines) {
    const float inf = std::numeric_limits<float>::infinity();
    auto spans = engine::ParseRichText("one two three four");
    auto single = engine::LayoutText(spans, 40, inf, engine::TextAlignment::Left);
    EXPECT_EQ(single.lines, 1);
    EXPECT_FLOAT_EQ(single.width, Width("one two three four"));

    // One unit of slack keeps rounding from pushing "two" to the next line.
    float max = Width("one two") + 1;
    auto wrapped = engine::LayoutText(spans, 40, max, engine::TextAlignment::Left);
    // The space at which a line breaks is dropped, so no line ends or starts with one.
    EXPECT_EQ(Lines(wrapped), (std::vector<std::string>{"one two", "three", "four"}));
    for (auto& span : wrapped.spans) EXPECT_LE(span.x + span.width, max);
    // Three lines, each as high as the font's line height.
    EXPECT_FLOAT_EQ(wrapped.height, 2 * engine::Fonts::LineHeight(40, false) +
                                        engine::Fonts::LineHeight(40, false));

    auto broken =
        engine::LayoutText(engine::ParseRichText("a\n\nb"), 40, inf, engine::TextAlignment::Left);
    // The empty middle line counts. It is read from the block because Lines would not show it.
    EXPECT_EQ(broken.lines, 3);
    // A word longer than the line stays whole on a line of its own.
    auto whole = engine::LayoutText(engine::ParseRichText("x extraordinary y"), 40, Width("x"),
                                    engine::TextAlignment::Left);
    EXPECT_EQ(Lines(whole), (std::vector<std::string>{"x", "extraordinary", "y"}));
}

TEST_F(TextLayout, AlignsEachLineAndKeepsStylesApart) {
    struct Case {
        engine::TextAlignment alignment;
        float x;
    };
    // The offsets come from the free space, 300 - w: none of it on the left, half when centred,
    // all of it when aligned right.
    float w = Width("hi");
    for (Case c :
         {Case{engine::TextAlignment::Left, 0}, Case{engine::TextAlignment::Center, (300 - w) / 2},
          Case{engine::TextAlignment::Right, 300 - w}}) {
        auto block = engine::LayoutText(engine::ParseRichText("hi"), 40, 300, c.alignment);
        ASSERT_EQ(block.spans.size(), 1u);
        EXPECT_FLOAT_EQ(block.spans[0].x, c.x);
    }
    auto styled =
        engine::LayoutText(engine::ParseRichText("Cost <color=#FF0000>50</color> gems"), 40,
                           std::numeric_limits<float>::infinity(), engine::TextAlignment::Left);
    ASSERT_EQ(styled.spans.size(), 3u);
    EXPECT_EQ(styled.spans[1].span.text, "50");
    // Spans of different style on one line follow each other without a gap; the spaces around "50"
    // belong to its neighbours.
    EXPECT_FLOAT_EQ(styled.spans[1].x, styled.spans[0].width);
    EXPECT_FLOAT_EQ(styled.spans[2].x, styled.spans[1].x + styled.spans[1].width);
}

TEST_F(TextLayout, PlacedSpansKnowWhereTheyStartInThePlainText) {
    float max = Width("ab cd") + 1;
    auto block = engine::LayoutText(engine::ParseRichText("ab <color=red>cd</color> ef\ngh"), 40,
                                    max, engine::TextAlignment::Left);
    std::vector<std::pair<std::string, int>> starts;
    for (auto& span : block.spans) starts.emplace_back(span.span.text, span.firstCharacter);
    // Positions count the text without tags, "ab cd ef\ngh". The space dropped at the wrap and the
    // line break still count, so "ef" starts at 6, not 5, and "gh" at 9.
    EXPECT_EQ(starts, (std::vector<std::pair<std::string, int>>{
                          {"ab ", 0}, {"cd", 3}, {"ef", 6}, {"gh", 9}}));
    // Splits by UTF-8 character, not by byte: the three characters here take one, two and three
    // bytes.
    EXPECT_EQ(engine::SplitCharacters("a\xC3\xA9\xE2\x82\xAC"),
              (std::vector<std::string>{"a", "\xC3\xA9", "\xE2\x82\xAC"}));
}

}  // namespace
