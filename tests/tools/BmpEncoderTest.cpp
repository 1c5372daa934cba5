#include "ArchiveDirectory.h"
#include "BmpEncoder.h"

#include <gtest/gtest.h>

#include <QImage>

TEST(BmpEncoder, WritesUncompressed24BitRowsPaddedAndBottomUp) {
    // 5 pixels of 3 bytes leave 1 byte of padding per row.
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) image.setPixel(x, y, qRgb(10 * x, 100 + y, 200 - x - y));
    const Bytes bmp = encodeBmp24(image);

    ASSERT_EQ(bmp.size(), 54u + 16 * 3);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(littleEndian(bmp, 2, 4), bmp.size());
    EXPECT_EQ(littleEndian(bmp, 10, 4), 54u);
    EXPECT_EQ(littleEndian(bmp, 14, 4), 40u);
    EXPECT_EQ(littleEndian(bmp, 18, 4), 5u);
    EXPECT_EQ(littleEndian(bmp, 22, 4), 3u);  // positive height: bottom row first
    EXPECT_EQ(littleEndian(bmp, 28, 2), 24u);
    EXPECT_EQ(littleEndian(bmp, 30, 4), 0u);  // no compression
    EXPECT_EQ(littleEndian(bmp, 34, 4), 16u * 3);
    EXPECT_EQ(littleEndian(bmp, 46, 4), 0u);  // no palette
    // The first stored pixel is the bottom left one, blue first.
    EXPECT_EQ(bmp[54], 200 - 2);
    EXPECT_EQ(bmp[55], 102);
    EXPECT_EQ(bmp[56], 0);

    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(bmp.data(), static_cast<int>(bmp.size()), "BMP"));
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), image);
}
