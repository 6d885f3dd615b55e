#pragma once

#include <string>
#include <string_view>

// Reading records straight from JSON text, without a tree: the fast way of
// json_record::Parse for the records that offer it (the save record and
// everything in it). The text reader takes the common shape of a record's
// text, the shape its writer makes; on anything else it gives up with
// TextReadDeclined, and the tree reader reads the whole text again, so a
// record read either way is the same and every error stays the tree reader's.
namespace json_record {

// What the text reader leaves to the tree reader: bad syntax, a number out
// of its range, a value of another kind than its member's, a member out of
// the record's order, unknown or repeated.
struct TextReadDeclined {};

// JSON values pulled from text in order. The strict grammar of JSON; a
// string's text must be UTF-8.
class TextReader {
public:
    explicit TextReader(std::string_view text) : text_(text) {}

    // Whitespace up to the end of the text.
    void End();
    // Takes `c` after whitespace, or declines.
    void Expect(char c);
    // Takes `c` after whitespace when it is there.
    bool Take(char c);
    // Takes a null when one comes next.
    bool TakeNull();
    bool Bool();
    // A number's text and whether it has neither fraction nor exponent.
    std::string_view Number(bool& whole);
    void String(std::string& out);
    // A member's key and its colon; keys with escapes are declined.
    std::string_view Key();

private:
    void SkipSpace();
    // Past a string's text at pos_, its quotes taken; false at an escape.
    bool PlainString(std::string_view& text);

    std::string_view text_;
    size_t pos_ = 0;
};

// An object read member by member in the order of its text: a record's
// reader asks for its members in order, and each one that the text holds
// next is read. The text must give its members in the reader's order (leaving
// out any); else Done() stays false and the read declines.
class TextObject {
public:
    // Just past the object's "{".
    explicit TextObject(TextReader& reader);
    TextReader& reader() { return reader_; }
    // Whether the text's next member has `key`.
    bool At(const char* key) const { return !done_ && key_ == key; }
    // After the member's value: on to the next one or the object's end.
    void Next();
    bool Done() const { return done_; }

private:
    TextReader& reader_;
    std::string_view key_;
    bool done_ = false;
};

// The members' values, by the rules of the tree reader's Read().
void Read(TextReader& r, int& out);
void Read(TextReader& r, float& out);
void Read(TextReader& r, double& out);
void Read(TextReader& r, bool& out);
void Read(TextReader& r, std::string& out);

}  // namespace json_record
