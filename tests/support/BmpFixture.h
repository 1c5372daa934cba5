// Windows bitmaps made in memory, for tests that load pictures from an
// archive or decode them.
#pragma once

#include <QColor>
#include <QImage>
#include <string>
#include <vector>

// A bitmap of the given size in one colour, as the bytes of a .bmp file.
std::string MakeBmp(QColor color, int width = 4, int height = 4);
// The picture as Qt writes it, uncompressed: 24 bits a pixel from an RGB
// image, a palette and 8 or 1 bits a pixel from an indexed or mono one.
std::vector<unsigned char> BmpOf(const QImage& image);
// An indexed picture as an RLE8 bitmap: runs of one value per row, each row
// ended by its end-of-line code, the last by end-of-bitmap.
std::vector<unsigned char> Rle8BmpOf(const QImage& indexed);
