// Polish texts for Qt. The host's sources are compiled to code page 1250,
// as the module's are, so a narrow literal holds code page 1250 bytes, not
// UTF-8, and QString would misread it: the host writes its own texts as
// UTF-16 literals and makes them QStrings here.
#pragma once

#include <QString>

inline QString qtext(const char16_t* text) { return QString::fromUtf16(text); }
