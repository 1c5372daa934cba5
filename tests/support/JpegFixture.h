// JPEG pictures made in memory with libjpeg's compressor, for tests that
// decode or show pictures.
#pragma once

#include <QImage>
#include <vector>

// The picture as a baseline JPEG; `grey` stores one luminance channel only.
std::vector<unsigned char> MakeJpeg(const QImage& picture, bool grey = false, int quality = 95);
