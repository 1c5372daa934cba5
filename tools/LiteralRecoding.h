// What GCC's -fexec-charset=CP1250 does to the module's sources, done to the
// source text for a compiler without that option (clang, in the fuzz build):
// every character outside ASCII in a narrow string or character literal
// becomes the octal escape of its code page 1250 byte, so "ą" becomes
// "\271". Everything else stays as it is, UTF-8 comments and the UTF-8 of
// u8"", u"", U"" and L"" literals included, which a recoding of the whole
// file would spoil.
#pragma once

#include <string>
#include <string_view>

// Raises ArchiveError naming `what` and the line for a character code page
// 1250 has no byte for, for invalid UTF-8, and for a character outside ASCII
// in a narrow raw literal, which has no escapes.
std::string recodeNarrowLiterals(std::string_view source, const std::string& what);
