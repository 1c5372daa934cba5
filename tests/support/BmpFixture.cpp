/*
 * Makes .bmp bytes in two ways. BmpOf lets Qt encode the image, and MakeBmp fills a plain image
 * and goes through it; Rle8BmpOf writes the headers, palette and runs itself. It encodes the
 * pixels before the headers, because two header fields depend on their length.
 */
#include "BmpFixture.h"

#include <QBuffer>
#include <cstdint>

namespace {

void put32(std::vector<unsigned char>& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(value >> 8 * i));
}
void put16(std::vector<unsigned char>& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<unsigned char>(value));
    bytes.push_back(static_cast<unsigned char>(value >> 8));
}

}  // namespace

std::vector<unsigned char> BmpOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return {bytes.begin(), bytes.end()};
}

std::string MakeBmp(QColor color, int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(color);
    std::vector<unsigned char> bytes = BmpOf(image);
    return {bytes.begin(), bytes.end()};
}

// The image must hold one byte a pixel and have a colour table, since rows are read as palette
// indices.
std::vector<unsigned char> Rle8BmpOf(const QImage& indexed) {
    std::vector<unsigned char> pixels;
    for (int y = indexed.height() - 1; y >= 0; --y) {  // bottom row first
        const uchar* row = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width();) {
            // A row 7 7 7 9 becomes 3 7 1 9, and 300 equal pixels become runs of 255 and 45. A run
            // is at least 1, because a count of 0 starts an escape code.
            int run = 1;
            while (x + run < indexed.width() && run < 255 && row[x + run] == row[x]) ++run;
            pixels.push_back(static_cast<unsigned char>(run));
            pixels.push_back(row[x]);
            x += run;
        }
        pixels.push_back(0);
        // After the 0, a second 0 ends the row and a 1 ends the bitmap; y counts down, so row 0 is
        // written last.
        pixels.push_back(y > 0 ? 0 : 1);
    }
    const auto colours = static_cast<std::uint32_t>(indexed.colorCount());
    // File header, info header and four bytes a colour: 256 colours put the pixels at 1078.
    const std::uint32_t offset = 14 + 40 + 4 * colours;
    std::vector<unsigned char> bytes = {'B', 'M'};
    put32(bytes, offset + static_cast<std::uint32_t>(pixels.size()));
    put32(bytes, 0);
    put32(bytes, offset);
    put32(bytes, 40);
    put32(bytes, static_cast<std::uint32_t>(indexed.width()));
    put32(bytes, static_cast<std::uint32_t>(indexed.height()));
    put16(bytes, 1);  // planes
    put16(bytes, 8);  // bits a pixel
    put32(bytes, 1);  // RLE8
    put32(bytes, static_cast<std::uint32_t>(pixels.size()));
    put32(bytes, 2835);  // 72 dpi
    put32(bytes, 2835);
    put32(bytes, colours);
    put32(bytes, 0);
    // The mask clears QRgb's alpha, which would otherwise land in the fourth byte of the palette
    // entry.
    for (QRgb c : indexed.colorTable()) put32(bytes, c & 0xFFFFFF);  // blue, green, red, 0
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return bytes;
}
