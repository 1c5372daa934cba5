#include "Jpeg.h"
#include "JpegFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Four quadrants: red, green / blue, white.
QImage quadrants() {
    QImage picture(32, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            QRgb c =
                y < 8 ? (x < 16 ? qRgb(255, 0, 0) : qRgb(0, 255, 0)) : (x < 16 ? qRgb(0, 0, 255) : qRgb(255, 255, 255));
            picture.setPixel(x, y, c);
        }
    }
    return picture;
}

void expectNear(QRgb actual, QRgb expected) {
    EXPECT_NEAR(qRed(actual), qRed(expected), 24);
    EXPECT_NEAR(qGreen(actual), qGreen(expected), 24);
    EXPECT_NEAR(qBlue(actual), qBlue(expected), 24);
}

// Offset of the first marker `code` (0xFF code) after the start marker.
std::size_t markerAt(const std::vector<unsigned char>& jpeg, unsigned char code) {
    for (std::size_t i = 2; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == code) return i;
    }
    ADD_FAILURE() << "no marker " << int(code);
    return 0;
}

TEST(DecodeJpeg, ColourPicture) {
    std::vector<unsigned char> jpeg = MakeJpeg(quadrants());
    QImage image = DecodeJpeg(jpeg.data(), jpeg.size());
    ASSERT_EQ(image.size(), QSize(32, 16));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    expectNear(image.pixel(4, 4), qRgb(255, 0, 0));
    expectNear(image.pixel(27, 4), qRgb(0, 255, 0));
    expectNear(image.pixel(4, 11), qRgb(0, 0, 255));
    expectNear(image.pixel(27, 11), qRgb(255, 255, 255));
}

TEST(DecodeJpeg, GreyPicture) {
    QImage ramp(64, 8, QImage::Format_RGB32);
    for (int x = 0; x < 64; ++x) {
        for (int y = 0; y < 8; ++y) ramp.setPixel(x, y, qRgb(x * 4, x * 4, x * 4));
    }
    std::vector<unsigned char> jpeg = MakeJpeg(ramp, true);
    QImage image = DecodeJpeg(jpeg.data(), jpeg.size());
    ASSERT_EQ(image.size(), QSize(64, 8));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    for (int x : {4, 30, 60}) {
        SCOPED_TRACE(x);
        QRgb p = image.pixel(x, 4);
        EXPECT_EQ(qRed(p), qGreen(p));
        EXPECT_EQ(qRed(p), qBlue(p));
        EXPECT_NEAR(qRed(p), x * 4, 12);
    }
}

TEST(DecodeJpeg, DamagedDataRaises) {
    const std::vector<unsigned char> good = MakeJpeg(quadrants());
    auto cut = [&](std::size_t size) { return std::vector<unsigned char>(good.begin(), good.begin() + size); };
    auto changed = [&](std::size_t at, unsigned char value) {
        std::vector<unsigned char> bad = good;
        bad[at] = value;
        return bad;
    };
    std::size_t scan = markerAt(good, 0xDA), frame = markerAt(good, 0xC0);
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"empty", {}},
        {"start marker only", cut(2)},
        {"not a JPEG", changed(0, 0x00)},
        {"no image data", cut(scan + 2 + (good[scan + 2] << 8 | good[scan + 3]))},
        {"cut in half",
         [] {
             // Large enough for its image data to outweigh the tables.
             std::vector<unsigned char> big = MakeJpeg(quadrants().scaled(512, 256), false, 100);
             big.resize(big.size() / 2);
             return big;
         }()},
        {"height 0",
         [&] {
             std::vector<unsigned char> bad = changed(frame + 5, 0);
             bad[frame + 6] = 0;
             return bad;
         }()},
        {"unknown marker in the header", changed(frame + 1, 0xC3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(DecodeJpeg(c.bytes.data(), c.bytes.size()), EJPEG);
    }
    // A failed decode leaves nothing behind that spoils the next one.
    EXPECT_EQ(DecodeJpeg(good.data(), good.size()).size(), QSize(32, 16));
}

TEST(DecodeJpeg, ErrorNamesTheCause) {
    std::vector<unsigned char> noise(256);
    for (auto& b : noise) b = static_cast<unsigned char>(std::rand());
    try {
        DecodeJpeg(noise.data(), noise.size());
        FAIL() << "decoded noise";
    } catch (const EJPEG& e) {
        EXPECT_GT(e.Message.Length(), 12);
    }
}

}  // namespace
