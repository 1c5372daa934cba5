// Bitmaps as the module's pictures expect them: Windows BMP, 24 bits a pixel,
// uncompressed, rows bottom-up and padded to four bytes, no palette.
#pragma once

#include "ArchivePacker.h"

#include <QImage>

Bytes encodeBmp24(const QImage& image);
