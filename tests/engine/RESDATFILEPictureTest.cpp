// Pictures from the archive, or from a file, into an image.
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

namespace {

QColor pixel(const TImage& image) { return image.Picture->Graphic->Image().pixelColor(0, 0); }

TEST(ArchivePictures, BitmapsAndJpegsDecodeIntoTheImageAndBadBitmapsGiveZero) {
    TempDir dir;
    QImage blue(4, 4, QImage::Format_RGB888);
    blue.fill(QColor(0, 0, 255));
    const auto jpeg = MakeJpeg(blue);
    ArchiveWriter()
        .add("std\\red.bmp", MakeBmp(QColor(255, 0, 0), 3, 2))
        .add("blue.jpg", std::string(jpeg.begin(), jpeg.end()))
        .add("bad.bmp", "not a bitmap")
        .add("bad.jpg", "not a jpeg")
        .write(dir.file("a.dat"));
    RESDATFILE archive(dir.file("a.dat").c_str());
    TImage image(nullptr);

    EXPECT_EQ(archive.loadImage("STD\\Red.bmp", &image, false), 1);
    EXPECT_EQ(image.Picture->Width, 3);
    EXPECT_EQ(pixel(image), QColor(255, 0, 0));
    EXPECT_EQ(archive.loadImage("std\\none.bmp", &image, false), -1);
    EXPECT_EQ(pixel(image), QColor(255, 0, 0));  // a missing entry changes nothing

    EXPECT_EQ(archive.loadJpg(archive.findEntry("blue.jpg"), &image), 1);
    EXPECT_LT(pixel(image).red(), 16);
    EXPECT_GT(pixel(image).blue(), 240);

    // A bitmap that does not decode leaves the picture with an empty one.
    EXPECT_EQ(archive.loadImage("bad.bmp", &image, false), 0);
    EXPECT_TRUE(image.Picture->Graphic->Empty);
    EXPECT_THROW(archive.loadJpg(archive.findEntry("bad.jpg"), &image), EJPEG);
}

TEST(ArchivePictures, APictureFileLoadsByItsOwnExtension) {
    TempDir dir;
    const std::string bmp = MakeBmp(QColor(0, 255, 0));
    std::ofstream(dir.file("g.bmp"), std::ios::binary) << bmp;
    RESDATFILE archive(dir.file("none.dat").c_str());
    TImage image(nullptr);
    EXPECT_EQ(archive.loadImage(dir.file("g.bmp").c_str(), &image, true), 1);
    EXPECT_EQ(pixel(image), QColor(0, 255, 0));
    EXPECT_EQ(archive.loadImage(dir.file("none.bmp").c_str(), &image, true), -1);
    EXPECT_EQ(archive.loadImage("g.bmp", &image, false), -1);  // the failed archive has no entry
}

}  // namespace
