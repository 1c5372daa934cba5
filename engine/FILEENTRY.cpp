#include "FILEENTRY.h"

namespace {

// The last "."-suffix of the name's last "\"-separated component, dot
// included; empty when that component has no dot.
AnsiString extensionOf(const AnsiString& name) {
    for (int i = name.Length(); i >= 1 && name[i] != '\\'; --i) {
        if (name[i] == '.') return name.SubString(i, name.Length() - i + 1);
    }
    return {};
}

std::uint8_t typeOfExtension(const AnsiString& extension) {
    if (extension == ".jpg" || extension == ".jpeg") return FILEENTRY::Jpeg;
    if (extension == ".txt") return FILEENTRY::Text;
    if (extension == ".wav") return FILEENTRY::Wav;
    if (extension == ".bmp") return FILEENTRY::Bitmap;
    return FILEENTRY::ByExtension;
}

}  // namespace

FILEENTRY::FILEENTRY(const AnsiString& AName, std::uint8_t AType, std::int32_t AOffset, std::int32_t ASize)
    : name(AName),
      size(ASize),
      offset(AOffset),
      type(AType == ByExtension ? typeOfExtension(extensionOf(AName)) : AType) {}
