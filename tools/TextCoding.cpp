/*
 * Converts text between UTF-8 and code page 1250 one character at a time, with Unicode code points
 * as the middle step. The way to the code page is strict: decodeOne checks the sequence,
 * cp1250::fromUnicode maps the result, and the first failure of either throws. The way back goes
 * on past an undefined byte, with a substitute character in its place.
 */
#include "TextCoding.h"

#include "ArchiveError.h"
#include "Cp1250.h"

#include <cstdio>

namespace {

// Takes the shortest of the four forms that holds `u`. U+0142 needs two bytes: 0x142 >> 6 is 5,
// giving 0xC5, and the low six bits are 2, giving 0x82.
void appendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// Decodes the character starting at `i`, advancing `i` past it; nullopt for a
// malformed sequence (bad lead or continuation byte, overlong form, surrogate,
// beyond U+10FFFF, or cut off by the end of the text).
std::optional<char32_t> decodeOne(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int extra;
    char32_t u;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, u = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, u = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, u = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size()) return std::nullopt;
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80) return std::nullopt;
        u = (u << 6) | (c & 0x3F);
        ++i;
    }
    // Indexed by the number of continuation bytes: the least value that needs so many. The bytes
    // C1 81 decode to 0x41, below 0x80, and are refused as overlong.
    static constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    if (u < Smallest[extra] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return std::nullopt;
    return u;
}

std::string codePointName(char32_t u) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(u));
    return buf;
}

}  // namespace

std::string utf8ToCp1250(std::string_view utf8, const std::string& what) {
    std::string out;
    out.reserve(utf8.size());
    int line = 1;
    for (std::size_t i = 0; i < utf8.size();) {
        // decodeOne moves `i` past the character, so its start is kept for quoting its bytes in
        // the message.
        const std::size_t start = i;
        const auto u = decodeOne(utf8, i);
        const std::string where = what + ", line " + std::to_string(line);
        if (!u) throw ArchiveError(where + ": not valid UTF-8");
        const auto byte = cp1250::fromUnicode(*u);
        if (!byte) {
            throw ArchiveError(where + ": '" + std::string(utf8.substr(start, i - start)) + "' (" + codePointName(*u) +
                               ") has no code page 1250 form");
        }
        if (*u == '\n') ++line;
        out += static_cast<char>(*byte);
    }
    return out;
}

std::string cp1250ToUtf8(std::string_view bytes) {
    std::string out;
    for (char c : bytes) appendUtf8(out, cp1250::toUnicode(static_cast<unsigned char>(c)).value_or(U'\uFFFD'));
    return out;
}
