/*
 * Checks recodeNarrowLiterals on small C++ snippets, both the text it returns and the ArchiveError
 * it throws. One test compares whole outputs, so a change outside the expected literal fails too.
 * The other passes its snippets through recodeError, which turns the exception into a string to
 * compare.
 */
#include "ArchiveError.h"
#include "LiteralRecoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sources are UTF-8 text; u8 literals keep them so whatever the narrow
// character set.
std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// Returns the message of the ArchiveError, or an empty string if nothing was thrown. An accepted
// source therefore fails the caller's prefix check instead of passing unnoticed.
std::string recodeError(const std::string& source) {
    try {
        recodeNarrowLiterals(source, "Source.cpp");
    } catch (const ArchiveError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

// An empty `recoded` means the source must come back unchanged. In the first case ą, two bytes in
// UTF-8, is the single byte 0xB9 in code page 1250, which is 271 in octal.
TEST(LiteralRecoding, NarrowLiteralsGetTheEscapesOfTheirCodePage1250Bytes) {
    const struct {
        const char8_t* source;
        const char* recoded;
        const char* why;
    } cases[] = {
        {u8R"~(f("ą");)~", R"~(f("\271");)~", "a narrow string"},
        {u8R"~(c = 'ł';)~", R"~(c = '\263';)~", "a narrow character"},
        {u8R"~("Wystąpił błąd")~", R"~("Wyst\271pi\263 b\263\271d")~", "letters among ASCII"},
        {u8R"~("ą1")~", R"~("\2711")~", "an escape takes three digits, so a digit after it stays"},
        {u8R"~("\"ż" "ź")~", R"~("\"\277" "\237")~", "an escaped quote does not end the literal"},
        {u8R"~("–")~", R"~("\226")~", "the en dash"},
        {u8R"~(n = 1'000; s = "ó";)~", R"~(n = 1'000; s = "\363";)~", "a digit separator opens no literal"},
        {u8R"~(u"ą" u8"ą" U"ą" L"ą")~", "", "wide and UTF-8 literals stay"},
        {u8R"~(/* "ą"
 'ł' */ x)~",
         "", "a block comment stays"},
        {u8R"~(u8R"x(ą")x")~", "", "a UTF-8 raw literal stays"},
        {u8R"~(R"(plain)")~", "", "an ASCII raw literal stays"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string source = utf8(c.source);
        const std::string expected = *c.recoded ? std::string(c.recoded) : source;
        EXPECT_EQ(recodeNarrowLiterals(source, "Source.cpp"), expected);
    }
    // Only the narrow literal changes, after a comment that holds quotes.
    EXPECT_EQ(recodeNarrowLiterals(utf8(u8"// \"ł\" it's\nQString t = u\"ą\"; const char* s = \"ą\";"), "Source.cpp"),
              utf8(u8"// \"ł\" it's\nQString t = u\"ą\"; const char* s = \"\\271\";"));
}

TEST(LiteralRecoding, WhatGccWouldRefuseIsRefusedWithItsLine) {
    const struct {
        const char8_t* source;
        const char8_t* message;  // UTF-8, as the tools' messages are
    } cases[] = {
        {u8"x;\n\"→\"", u8"Source.cpp, line 2: '→' (U+2192) has no code page 1250 form"},
        {u8"x;\n\ny = R\"(ą)\";", u8"Source.cpp, line 3: a narrow raw literal holds text outside ASCII"},
    };
    for (const auto& c : cases) {
        const std::string message = recodeError(utf8(c.source));
        // rfind from position 0 matches only at the start, so a message may go on after the
        // expected text.
        EXPECT_EQ(message.rfind(utf8(c.message), 0), 0u) << message;
    }
}
