// Conversions between the UTF-8 of the editable sources and the terminal, and
// the code page 1250 bytes the module reads from its archive.
#pragma once

#include <string>
#include <string_view>

// Raises ArchiveError naming `what`, the line and the character when the text
// is not valid UTF-8 or holds a character code page 1250 has no byte for:
// such a character is refused rather than stored as a stand-in.
std::string utf8ToCp1250(std::string_view utf8, const std::string& what);

// For messages and listings; a byte the code page leaves undefined shows as
// U+FFFD.
std::string cp1250ToUtf8(std::string_view bytes);
