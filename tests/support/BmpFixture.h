// Windows bitmaps made in memory, for tests that load pictures from an
// archive.
#pragma once

#include <QColor>
#include <string>

// A bitmap of the given size in one colour, as the bytes of a .bmp file.
std::string MakeBmp(QColor color, int width = 4, int height = 4);
