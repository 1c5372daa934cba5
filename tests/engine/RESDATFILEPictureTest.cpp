/*
 * Loads pictures from a small archive and from plain files into a TImage, and checks the result
 * code, the size and the kind of graphic left in it. Codes are 1 for a decoded picture, 0 for a
 * bitmap that does not decode and -1 for a name not found, while a broken JPEG raises EJPEG
 * instead.
 */
#include "ArchiveWriter.h"
#include "BmpFixture.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "Jpeg.h"
#include "JpegFixture.h"
#include "RESDATFILE.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <QImage>

#include <fstream>
#include <memory>
#include <string>

namespace {

std::string jpegOf(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    std::vector<unsigned char> bytes = MakeJpeg(picture);
    return std::string(bytes.begin(), bytes.end());
}

class PictureTest : public ::testing::Test {
protected:
    // Each format has one good and one broken entry. The reader is made last because it reads the
    // archive when constructed.
    void SetUp() override {
        ArchiveWriter()
            .add("std\\_głośnik.bmp", MakeBmp(Qt::darkGreen, 12, 7))
            .add("std\\zepsuty.bmp", "BM not really")
            .add("zdjecie.jpg", jpegOf(9, 5))
            .add("zepsute.jpg", "\xFF\xD8 cut short")
            .write(dir.file("a.dat"));
        reader = std::make_unique<RESDATFILE>(dir.file("a.dat").c_str());
    }
    int index(const char* name) const { return reader->findEntry(name); }

    TempDir dir;
    std::unique_ptr<RESDATFILE> reader;
    TImage image{nullptr};
};

TEST_F(PictureTest, BitmapsAndJpegsDecodeIntoTheImage) {
    // The key's capitals differ from the stored name; lookup ignores letter case, Polish letters
    // included.
    EXPECT_EQ(reader->loadBmp(index("std\\_GŁOŚNIK.bmp"), &image), 1);
    EXPECT_EQ(image.Picture->Width, 12);
    EXPECT_EQ(image.Picture->Height, 7);
    EXPECT_NE(dynamic_cast<TBitmap*>(image.Picture->Graphic()), nullptr);

    EXPECT_EQ(reader->loadJpg(index("zdjecie.jpg"), &image), 1);
    EXPECT_EQ(image.Picture->Width, 9);
    EXPECT_NE(dynamic_cast<TJPEGImage*>(image.Picture->Graphic()), nullptr);
}

TEST_F(PictureTest, ABitmapThatDoesNotDecodeLeavesAnEmptyBitmap) {
    // Puts a good picture in first, so the checks below show that the failed load replaced it with
    // an empty bitmap.
    reader->loadBmp(index("std\\_głośnik.bmp"), &image);
    EXPECT_EQ(reader->loadBmp(index("std\\zepsuty.bmp"), &image), 0);
    ASSERT_NE(dynamic_cast<TBitmap*>(image.Picture->Graphic()), nullptr);
    EXPECT_TRUE(image.Picture->Graphic()->Empty());
}

TEST_F(PictureTest, AJpegThatDoesNotDecodeRaisesToTheCaller) {
    EXPECT_THROW(reader->loadJpg(index("zepsute.jpg"), &image), EJPEG);
}

// The entry's extension does not matter here: zdjecie.jpg is a good JPEG, but it is read as a
// bitmap and gives 0. A name that is not found leaves the image as it was, and a reader that
// failed to open answers -1 like one without the entry.
TEST_F(PictureTest, LoadImageByNameIsAlwaysABitmap) {
    EXPECT_EQ(reader->loadImage("std\\_głośnik.bmp", &image, false), 1);
    EXPECT_EQ(image.Picture->Width, 12);
    EXPECT_EQ(reader->loadImage("brak.bmp", &image, false), -1);
    EXPECT_EQ(image.Picture->Width, 12);  // unchanged
    EXPECT_EQ(reader->loadImage("zdjecie.jpg", &image, false), 0);

    RESDATFILE failed(dir.file("brak.dat").c_str());
    EXPECT_EQ(failed.loadImage("std\\_głośnik.bmp", &image, false), -1);
}

// With the last argument true the name is a path on disk, and here a .jpg is decoded as JPEG, so
// broken bytes raise instead of giving 0.
TEST_F(PictureTest, LoadImageFromAFile) {
    const std::string bmp = dir.file("obraz.bmp"), broken = dir.file("zly.jpg");
    std::ofstream(bmp, std::ios::binary) << MakeBmp(Qt::darkGreen, 4, 3);
    std::ofstream(broken, std::ios::binary) << "nie jpeg";
    EXPECT_EQ(reader->loadImage(bmp.c_str(), &image, true), 1);
    EXPECT_EQ(image.Picture->Width, 4);
    EXPECT_EQ(reader->loadImage(dir.file("brak.bmp").c_str(), &image, true), -1);
    EXPECT_THROW(reader->loadImage(broken.c_str(), &image, true), EJPEG);
}

}  // namespace
