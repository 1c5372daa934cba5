/*
 * Builds a whole bitmap file in memory, 54 bytes of headers and then the pixel rows. The image is
 * first converted to 32-bit pixels so that each row can be read as QRgb values, and the sizes are
 * worked out ahead because the headers state them before the pixels.
 */
#include "BmpEncoder.h"

namespace {

void putLe(Bytes& out, std::uint32_t value, int width) {
    for (int k = 0; k < width; ++k) out.push_back(static_cast<unsigned char>(value >> (8 * k)));
}

}  // namespace

Bytes encodeBmp24(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    // Rounds up to a multiple of four: 5 pixels give (15 + 3) & ~3 = 16 bytes, while 4 pixels stay
    // at 12.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(w) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(h);
    constexpr std::uint32_t headerBytes = 14 + 40;
    constexpr std::uint32_t pixelsPerMetre = 2835;  // 72 dpi

    Bytes out;
    out.reserve(headerBytes + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    putLe(out, headerBytes + pixelBytes, 4);
    putLe(out, 0, 4);  // reserved
    putLe(out, headerBytes, 4);
    putLe(out, 40, 4);  // BITMAPINFOHEADER
    putLe(out, static_cast<std::uint32_t>(w), 4);
    putLe(out, static_cast<std::uint32_t>(h), 4);  // positive: bottom-up
    putLe(out, 1, 2);                              // planes
    putLe(out, 24, 2);
    putLe(out, 0, 4);  // BI_RGB
    putLe(out, pixelBytes, 4);
    putLe(out, pixelsPerMetre, 4);
    putLe(out, pixelsPerMetre, 4);
    putLe(out, 0, 4);  // colours used
    putLe(out, 0, 4);  // important colours
    // The last row goes first, to agree with the positive height, and each pixel is stored blue,
    // green, red.
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.push_back(static_cast<unsigned char>(qBlue(line[x])));
            out.push_back(static_cast<unsigned char>(qGreen(line[x])));
            out.push_back(static_cast<unsigned char>(qRed(line[x])));
        }
        // Fills the row up to rowBytes, by one zero for a width of 5.
        for (std::uint32_t pad = static_cast<std::uint32_t>(w) * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    return out;
}
