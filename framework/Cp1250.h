// Code page 1250: the ANSI case mapping the whole module uses (archive names,
// the on-screen keyboard's letters, the log, the string's case functions), and
// the conversion to and from Unicode that only the screen and keyboard need.
#pragma once

#include <optional>

namespace cp1250 {

unsigned char toLower(unsigned char c) noexcept;
unsigned char toUpper(unsigned char c) noexcept;

// Unicode code point of a byte; nullopt for the five bytes the code page leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98).
std::optional<char32_t> toUnicode(unsigned char c) noexcept;
// The byte of a code point; nullopt when the code page has no such character.
std::optional<unsigned char> fromUnicode(char32_t u) noexcept;

}  // namespace cp1250
