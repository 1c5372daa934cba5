/*
 * Checks the string class: its layout in memory, the sharing of text between copies, editing with
 * positions counted from 1, and the code page 1250 behind comparison and case mapping. Copies
 * point to the same bytes until one is written to, so many checks compare data() addresses as well
 * as contents. Number conversions and the code page tables are tested at the end.
 */
#include "AnsiString.h"
#include "Cp1250.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Reads the length stored in the four bytes before the text. Call it only for a string that is not
// empty, since an empty one has a null data() and no length field.
std::int32_t lengthField(const AnsiString& s) {
    std::int32_t n;
    std::memcpy(&n, s.data() - 4, 4);
    return n;
}

}  // namespace

TEST(AnsiString, LayoutIsOnePointerWithLengthBeforeText) {
    AnsiString empty;
    EXPECT_EQ(empty.data(), nullptr);
    EXPECT_STREQ(empty.c_str(), "");

    AnsiString s("abc");
    void* raw;
    // Copies the object's own bytes to show that it holds the text pointer itself.
    std::memcpy(&raw, &s, sizeof raw);
    EXPECT_EQ(raw, s.data());
    EXPECT_EQ(lengthField(s), 3);
    EXPECT_EQ(s.data()[3], '\0');
}

TEST(AnsiString, CopiesShareUntilWritten) {
    AnsiString a("kot");
    AnsiString b = a;
    EXPECT_EQ(a.data(), b.data());
    // The index counts from 1, and writing through it gives b its own copy first.
    b[1] = 'K';
    EXPECT_NE(a.data(), b.data());
    EXPECT_EQ(a, AnsiString("kot"));
    EXPECT_EQ(b, AnsiString("Kot"));
}

// Each edit runs on a copy that still shares its bytes with the original, whose address, text and
// length must all stay as they were. Positions outside the text are pulled to its ends. Appending
// or inserting the string into itself is the hard case, as the source is also the target: "kota"
// inserted at 3 gives "ko" + "kota" + "ta".
TEST(AnsiString, EditingACopyLeavesTheSharedTextAlone) {
    struct Case {
        const char* name;
        void (*edit)(AnsiString&);
        const char* result;
    } cases[] = {
        {"Delete", [](AnsiString& s) { s.Delete(2, 2); }, "ka"},
        {"Delete past the end", [](AnsiString& s) { s.Delete(3, 100); }, "ko"},
        {"Insert", [](AnsiString& s) { s.Insert("r", 2); }, "krota"},
        {"Insert before the start", [](AnsiString& s) { s.Insert("_", 0); }, "_kota"},
        {"Insert after the end", [](AnsiString& s) { s.Insert("!", 99); }, "kota!"},
        {"SetLength shorter", [](AnsiString& s) { s.SetLength(2); }, "ko"},
        {"SetLength 0", [](AnsiString& s) { s.SetLength(0); }, ""},
        {"append", [](AnsiString& s) { s += "mi"; }, "kotami"},
        {"append itself", [](AnsiString& s) { s += s; }, "kotakota"},
        {"insert itself", [](AnsiString& s) { s.Insert(s, 3); }, "kokotata"},
        {"byte write", [](AnsiString& s) { s[4] = 'y'; }, "koty"},
        {"assign", [](AnsiString& s) { s = "pies"; }, "pies"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnsiString original("kota");
        const char* bytes = original.data();
        AnsiString copy = original;
        c.edit(copy);
        EXPECT_EQ(copy, AnsiString(c.result));
        EXPECT_EQ(copy.Length(), static_cast<int>(std::strlen(c.result)));
        // After SetLength(0) there is no buffer to look into.
        if (!copy.IsEmpty()) {
            EXPECT_EQ(lengthField(copy), copy.Length());
            EXPECT_EQ(copy.data()[copy.Length()], '\0');
        }
        EXPECT_EQ(original.data(), bytes);
        EXPECT_EQ(original, AnsiString("kota"));
        EXPECT_EQ(lengthField(original), 4);
    }
}

TEST(AnsiString, GrowingKeepsTheTextAndZeroTerminates) {
    AnsiString s("ab");
    s.SetLength(5);
    ASSERT_EQ(s.Length(), 5);
    // Six bytes: the two letters, three zeros for the added length and the terminator.
    EXPECT_EQ(std::memcmp(s.data(), "ab\0\0\0", 6), 0);
    AnsiString grown;
    for (int i = 0; i < 1000; ++i) grown += AnsiString(static_cast<char>('a' + i % 26));
    EXPECT_EQ(grown.Length(), 1000);
    // The last character by an index from 1, here 'l' since 999 % 26 is 11; the next line uses a
    // plain pointer, where 1000 is the terminator.
    EXPECT_EQ(grown[1000], 'a' + 999 % 26);
    EXPECT_EQ(grown.data()[1000], '\0');
}

TEST(AnsiString, LiteralsAreCodePage1250) {
    AnsiString s("Proszę wpisać brakujące litery.");
    // One byte per letter: the same text in UTF-8 takes 34 bytes, as its three Polish letters need
    // two each.
    EXPECT_EQ(s.Length(), 31);
    EXPECT_EQ(static_cast<unsigned char>(s[6]), 0xEA);   // ę
    EXPECT_EQ(static_cast<unsigned char>(s[13]), 0xE6);  // ć
    EXPECT_EQ(static_cast<unsigned char>(s[21]), 0xB9);  // ą
}

TEST(AnsiString, ComparesUnsignedBytesPrefixFirst) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"Ab", "ab", -1},   // capitals first
        {"ab", "abc", -1},  // a prefix sorts first
        {"z", "ą", -1},     // 0x7A before 0xB9: unsigned
        {"", "a", -1},     {"same", "same", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        int r = compare(c.a, c.b);
        // Only the sign of the result is promised, so it is reduced to -1, 0 or 1. Swapping the
        // arguments must turn it round.
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
        EXPECT_EQ((compare(c.b, c.a) > 0) - (compare(c.b, c.a) < 0), -c.sign);
    }
}

TEST(AnsiString, EditingOperationsAreOneBased) {
    AnsiString s("ala ma kota");
    EXPECT_EQ(s.SubString(5, 2), AnsiString("ma"));
    EXPECT_EQ(s.SubString(8, 100), AnsiString("kota"));
    // A start past the end gives an empty string, not an error, and a count that is too long stops
    // at the end. As positions start at 1, Pos can use 0 for text not found.
    EXPECT_TRUE(s.SubString(20, 2).IsEmpty());
    EXPECT_EQ(s.Pos("kota"), 8);
    EXPECT_EQ(s.Pos("psa"), 0);
    AnsiString t = s;
    t.Delete(4, 3);
    EXPECT_EQ(t, AnsiString("ala kota"));
    t.Insert(" ma", 4);
    EXPECT_EQ(t, s);
    // Trim also removes control characters such as 0x01 at the ends, but leaves the inner space
    // alone.
    EXPECT_EQ(AnsiString(" \t\r\nx y\x01 ").Trim(), AnsiString("x y"));
}

TEST(AnsiString, PolishCaseMapping) {
    EXPECT_EQ(AnsiString("ĄĆĘŁŃÓŚŹŻ ABC").LowerCase(), AnsiString("ąćęłńóśźż abc"));
    EXPECT_EQ(AnsiString("ąćęłńóśźż abc").UpperCase(), AnsiString("ĄĆĘŁŃÓŚŹŻ ABC"));
    // × ÷ µ ß have no partner
    for (unsigned char c : {0xD7, 0xF7, 0xB5, 0xDF, 0xFF}) {
        // Most letter pairs in the upper half lie 0x20 apart, and so do 0xD7 and 0xF7, or 0xDF and
        // 0xFF. A mapping that just added 0x20 would wrongly pair these.
        EXPECT_EQ(cp1250::toLower(c), c);
        EXPECT_EQ(cp1250::toUpper(c), c);
    }
}

TEST(AnsiString, NumberConversions) {
    EXPECT_EQ(IntToStr(-42), AnsiString("-42"));
    EXPECT_EQ(StrToInt("  17"), 17);
    // Leading blanks are accepted but trailing ones are not, and 4294967296, which is 2 to the
    // power 32, must throw instead of wrapping to 0.
    for (const char* bad : {"", "17 ", "12a", "4294967296", "1 2", "--1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StrToInt(bad), EConvertError);
    }
    EXPECT_EQ(FloatToStr(99.0), AnsiString("99"));
    EXPECT_EQ(FloatToStr(0.0), AnsiString("0"));
    // The decimal separator is a comma, and whole numbers are written without one.
    EXPECT_EQ(FloatToStr(2.5), AnsiString("2,5"));
}

TEST(Cp1250, UnicodeRoundTrip) {
    EXPECT_EQ(cp1250::toUnicode(0xB9), U'ą');
    EXPECT_EQ(cp1250::toUnicode(0x96), U'–');
    EXPECT_FALSE(cp1250::toUnicode(0x81));
    EXPECT_EQ(cp1250::fromUnicode(U'Ż'), 0xAF);
    EXPECT_FALSE(cp1250::fromUnicode(U'ä' + 1));  // å
    // The counter is an int because an unsigned char could never reach 256. Bytes without a
    // character, such as 0x81, are skipped; the others must come back as the same byte, so no two
    // may share a character.
    for (int b = 0; b < 256; ++b) {
        if (auto u = cp1250::toUnicode(static_cast<unsigned char>(b))) {
            EXPECT_EQ(cp1250::fromUnicode(*u), b);
        }
    }
}
