// One entry of the resource archive's directory, as the reader keeps it.
#pragma once

#include "AnsiString.h"

#include <cstdint>

class FILEENTRY {
public:
    // Entry kinds by the low byte of a record's type field.
    enum : std::uint8_t { Text = 1, Jpeg = 2, Wav = 3, Bitmap = 4, ByExtension = 255 };

    // The name comes lower-cased; a type of 255 is replaced by the one the
    // name's extension gives, and stays 255 for an unknown extension.
    FILEENTRY(const AnsiString& AName, std::uint8_t AType, std::int32_t AOffset, std::int32_t ASize);

    // Byte-wise order of the names, a name sorting before every longer name
    // that begins with it.
    bool operator<(const FILEENTRY& other) const noexcept { return compare(name, other.name) < 0; }

    AnsiString name;
    std::int32_t size;
    std::int32_t offset;
    std::uint8_t type;
};
