/*
 * Checks DecodeJpeg from both sides: intact pictures must come back with the right size, format
 * and colours, and damaged or oversized ones must raise EJPEG. Input is encoded in memory by
 * MakeJpeg and then spoilt by byte offset, with markerAt and markersAt finding the segments to
 * patch or cut at. The tests share no state; each builds its own data. Offsets rest on the JPEG
 * segment layout: two marker bytes, a two-byte big-endian length that counts itself, then the
 * payload.
 */
#include "Jpeg.h"
#include "JpegFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Four quadrants: red, green / blue, white.
QImage quadrants() {
    // The colour borders at x = 16 and y = 8 fall on JPEG's 8 x 8 block grid, so no brightness
    // block mixes two colours and the flat areas survive compression well.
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

// JPEG is lossy, so each channel may be off by up to 24; alpha is not compared.
void expectNear(QRgb actual, QRgb expected) {
    EXPECT_NEAR(qRed(actual), qRed(expected), 24);
    EXPECT_NEAR(qGreen(actual), qGreen(expected), 24);
    EXPECT_NEAR(qBlue(actual), qBlue(expected), 24);
}

// Offset of the first marker `code` (0xFF code) after the start marker.
std::size_t markerAt(const std::vector<unsigned char>& jpeg, unsigned char code) {
    // Starting at 2 skips the start marker, and testing i + 1 against the size keeps the second
    // read in bounds, also for an empty vector.
    for (std::size_t i = 2; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == code) return i;
    }
    // ADD_FAILURE records the failure but does not leave the function, so a value is still needed;
    // 0 can't be a real hit, since the search starts at 2.
    ADD_FAILURE() << "no marker " << int(code);
    return 0;
}

TEST(DecodeJpeg, ColourPicture) {
    std::vector<unsigned char> jpeg = MakeJpeg(quadrants());
    QImage image = DecodeJpeg(jpeg.data(), jpeg.size());
    ASSERT_EQ(image.size(), QSize(32, 16));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // The four sample points keep at least three pixels away from the colour borders, where
    // compression may blur neighbouring colours.
    expectNear(image.pixel(4, 4), qRgb(255, 0, 0));
    expectNear(image.pixel(27, 4), qRgb(0, 255, 0));
    expectNear(image.pixel(4, 11), qRgb(0, 0, 255));
    expectNear(image.pixel(27, 11), qRgb(255, 255, 255));
}

TEST(DecodeJpeg, GreyPicture) {
    QImage ramp(64, 8, QImage::Format_RGB32);
    for (int x = 0; x < 64; ++x) {
        // The largest value is 63 * 4 = 252, so the ramp stays within a channel's range.
        for (int y = 0; y < 8; ++y) ramp.setPixel(x, y, qRgb(x * 4, x * 4, x * 4));
    }
    std::vector<unsigned char> jpeg = MakeJpeg(ramp, true);
    QImage image = DecodeJpeg(jpeg.data(), jpeg.size());
    ASSERT_EQ(image.size(), QSize(64, 8));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    for (int x : {4, 30, 60}) {
        SCOPED_TRACE(x);
        QRgb p = image.pixel(x, 4);
        // The channels must match exactly, whatever the compression loss; only the level has a
        // tolerance. At x = 30 the level is 120, so 108 to 132 passes.
        EXPECT_EQ(qRed(p), qGreen(p));
        EXPECT_EQ(qRed(p), qBlue(p));
        EXPECT_NEAR(qRed(p), x * 4, 12);
    }
}

TEST(DecodeJpeg, DamagedDataRaises) {
    const std::vector<unsigned char> good = MakeJpeg(quadrants());
    // The size must not exceed good.size(), or the iterator would run past the end.
    auto cut = [&](std::size_t size) { return std::vector<unsigned char>(good.begin(), good.begin() + size); };
    auto changed = [&](std::size_t at, unsigned char value) {
        std::vector<unsigned char> bad = good;
        bad[at] = value;
        return bad;
    };
    std::size_t scan = markerAt(good, 0xDA), frame = markerAt(good, 0xC0);
    // For "no image data" the cut falls right after the scan header: with a length field of 12, as
    // three components give, that is scan + 2 + 12, where the coded data would begin.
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
             // The height follows marker (2), length (2) and precision (1), so it sits at frame +
             // 5 and + 6; both bytes must be 0 for a height of 0.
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

// The start of every marker `code` (0xFF code), in order. Inside entropy-coded
// data a 0xFF byte is always followed by 0x00 or a restart marker.
std::vector<std::size_t> markersAt(const std::vector<unsigned char>& jpeg, unsigned char code) {
    // Unlike markerAt, finding nothing is no failure here: the result is empty, and callers must
    // check the size before indexing.
    std::vector<std::size_t> found;
    for (std::size_t i = 2; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == code) found.push_back(i);
    }
    return found;
}

// The first `size` bytes, then the end-of-picture marker, as a writer that
// stopped and closed its file leaves them.
std::vector<unsigned char> cutAndClosed(const std::vector<unsigned char>& jpeg, std::size_t size) {
    std::vector<unsigned char> cut(jpeg.begin(), jpeg.begin() + size);
    cut.insert(cut.end(), {0xFF, 0xD9});
    return cut;
}

TEST(DecodeJpeg, ClaimedSizeOverTheLimitsIsRefusedBeforeDecoding) {
    // Arithmetic-coded data runs out without a warning and the rest is
    // decoded from zeros, so only the size check stands between such a
    // header and the allocation and decoding of all it claims.
    const std::vector<unsigned char> good =
        MakeJpeg(quadrants(), false, 95, {.arithmetic = true, .scans = JpegScans::Progressive});
    std::vector<std::size_t> frame = markersAt(good, 0xCA);  // progressive, arithmetic
    // The offsets below patch around frame[0], so exactly one match is required; a second would
    // leave it unclear which is the frame header.
    ASSERT_EQ(frame.size(), 1u);
    auto claiming = [&](int width, int height) {
        std::vector<unsigned char> bytes = good;
        // Height comes before width, each high byte first: 8193 is stored as 0x20, 0x01. The coded
        // data still belongs to the 32 x 16 picture.
        bytes[frame[0] + 5] = static_cast<unsigned char>(height >> 8);
        bytes[frame[0] + 6] = static_cast<unsigned char>(height);
        bytes[frame[0] + 7] = static_cast<unsigned char>(width >> 8);
        bytes[frame[0] + 8] = static_cast<unsigned char>(width);
        return bytes;
    };
    // The rows separate the limits: 8193 x 16 is only 131,088 pixels, so the side alone must
    // refuse it, while 5700 x 5700 can fail only on its area.
    const std::pair<int, int> refused[] = {
        {54000, 65000},  // some 14 GB of coefficients
        {8193, 16},
        {16, 8193},
        {5700, 5700},  // 32.49 million pixels, each side allowed
    };
    for (auto [width, height] : refused) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        std::vector<unsigned char> bytes = claiming(width, height);
        try {
            DecodeJpeg(bytes.data(), bytes.size());
            ADD_FAILURE() << "decoded";
        } catch (const EJPEG& e) {
            // The wording matters: another EJPEG, raised later over the mismatched data, would not
            // prove that the size check refused the picture.
            EXPECT_NE(std::string(e.Message.c_str()).find("too large"), std::string::npos) << e.Message.c_str();
        }
    }
    // The limits themselves are allowed.
    for (QSize size : {QSize(8192, 16), QSize(16, 8192)}) {
        // QImage::scaled ignores the aspect ratio by default, so the picture gets exactly this
        // size, and its data is complete.
        std::vector<unsigned char> bytes =
            MakeJpeg(quadrants().scaled(size), false, 95, {.arithmetic = true, .scans = JpegScans::Progressive});
        EXPECT_EQ(DecodeJpeg(bytes.data(), bytes.size()).size(), size);
    }
}

TEST(DecodeJpeg, PictureCutShortIsRefusedWhateverItsCoding) {
    // A cut followed by an end marker gives libjpeg no cause to warn where it
    // falls between scans, nor inside arithmetic-coded data; a plain cut does.
    struct Case {
        const char* name;
        JpegCoding coding;
        enum { BeforeSecondScan, InsideFirstScan, PlainCutInLastScan } cut;
    } cases[] = {
        {"progressive, between scans", {.scans = JpegScans::Progressive}, Case::BeforeSecondScan},
        {"progressive arithmetic, between scans", {true, JpegScans::Progressive}, Case::BeforeSecondScan},
        {"progressive arithmetic, inside the first scan", {true, JpegScans::Progressive}, Case::InsideFirstScan},
        {"progressive arithmetic, plain cut", {true, JpegScans::Progressive}, Case::PlainCutInLastScan},
        {"scan per component, between scans", {.scans = JpegScans::OnePerComponent}, Case::BeforeSecondScan},
        {"scan per component arithmetic, inside the first scan",
         {true, JpegScans::OnePerComponent},
         Case::InsideFirstScan},
        {"sequential arithmetic, plain cut", {.arithmetic = true}, Case::PlainCutInLastScan},
        {"sequential, inside its scan", {}, Case::InsideFirstScan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned char> good = MakeJpeg(quadrants().scaled(128, 64), false, 95, c.coding);
        // The intact picture must decode first, so that the exception below can be put down to the
        // cut and not to the coding.
        ASSERT_EQ(DecodeJpeg(good.data(), good.size()).size(), QSize(128, 64));
        std::vector<std::size_t> scans = markersAt(good, 0xDA);
        std::vector<unsigned char> bad;
        switch (c.cut) {
            case Case::BeforeSecondScan:
                ASSERT_GE(scans.size(), 2u);
                bad = cutAndClosed(good, scans[1]);
                break;
            case Case::InsideFirstScan: {
                // With a single scan, the end is taken before the two-byte end marker. A scan from
                // 600 to 1000 is cut at 800.
                std::size_t end = scans.size() > 1 ? scans[1] : good.size() - 2;
                bad = cutAndClosed(good, (scans[0] + end) / 2);
                break;
            }
            case Case::PlainCutInLastScan:
                // Halfway between the last scan's marker and the end of the data, with no end
                // marker added.
                bad.assign(good.begin(), good.begin() + (scans.back() + good.size()) / 2);
                break;
        }
        EXPECT_THROW(DecodeJpeg(bad.data(), bad.size()), EJPEG);
    }
}

TEST(DecodeJpeg, ErrorNamesTheCause) {
    std::vector<unsigned char> noise(256);
    // No seed is set here, so std::rand's default sequence keeps the noise repeatable.
    for (auto& b : noise) b = static_cast<unsigned char>(std::rand());
    try {
        DecodeJpeg(noise.data(), noise.size());
        FAIL() << "decoded noise";
    } catch (const EJPEG& e) {
        EXPECT_GT(e.Message.Length(), 12);
    }
}

}  // namespace
