// The picture tile: its layout from the parent, colour names, pictures from
// files and from the archive, the states they leave, and clicks.
#include "TMyImage.h"

#include "ArchiveWriter.h"
#include "BmpFixture.h"
#include "Forms.h"
#include "JpegFixture.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QWindow>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The picture is encoded in memory and its bytes come back as a string, so the same helper feeds
// both writeFile and the archive writer. A test that checks size or scaling passes its own
// dimensions.
std::string jpegOf(QColor colour, int width = 16, int height = 16) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    const std::vector<unsigned char> bytes = MakeJpeg(picture);
    return {bytes.begin(), bytes.end()};
}

// Cut short, so the decoder meets the end of the data mid-picture.
std::string damagedJpeg() { return jpegOf(Qt::blue, 64, 64).substr(0, 200); }

// Rendered pixels are compared with this colour within a margin, because JPEG is lossy and does
// not give back the exact values.
const QColor Kot(200, 40, 40);

// A tile in a full-screen window, with a folder for picture files and an
// archive of pictures.
class Tile : public ::testing::Test {
protected:
    // The form gets its bounds before the tile is made, because the tile takes its layout from the
    // parent. At 1024 by 768 that is a side of 341 and a top of 96, numbers that many tests below
    // rely on. The archive also holds a magenta picture under a colour's name, so a test can tell
    // whether the name or the entry wins.
    Tile() : form(nullptr) {
        form.BorderStyle = bsNone;
        form.SetBounds(0, 0, 1024, 768);
        tile = new TMyImage(&form);
        ArchiveWriter()
            .add("obrazki\\kot.jpg", jpegOf(Kot))
            .add("obrazki\\pies.bmp", MakeBmp(Qt::yellow))
            .add("obrazki\\zepsuty.jpg", damagedJpeg())
            .add("zielony.jpg", jpegOf(Qt::magenta))
            .write(dir.file("pictures.dat"));
    }
    // The body runs before the members are destroyed, so the tile goes while the form that owns it
    // still exists. A test that deletes the tile itself must set the pointer to null, which makes
    // this second delete do nothing.
    ~Tile() override { delete tile; }

    // Binary mode keeps the picture bytes from being translated. The stream is a temporary, so it
    // is flushed and closed at the end of its statement, before the path is returned to a test
    // that loads the file.
    AnsiString writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(dir.file(name), std::ios::binary) << bytes;
        return dir.file(name).c_str();
    }
    TColor brush() const { return tile->frame->Brush->Color; }

    // Members are destroyed in reverse order, so the folder, declared first, outlives the form.
    TempDir dir;
    TForm form;
    TMyImage* tile;
};

TEST_F(Tile, StandsCentredInItsParentAtTheDefaultProportions) {
    // The picture stays a pen's width inside the frame; the pen is a 128th
    // of the parent's width.
    struct {
        int width, height;
        // All four are cut to whole pixels. For 800 by 600 the pen is 800 / 128 = 6, the side 800
        // / 3 = 266, the top 600 / 8 = 75 and the left (800 - 266) / 2 = 267.
        int pen, side, top, left;
    } cases[] = {
        {1024, 768, 8, 341, 96, 341},  // a third in single precision is just above a third
        {800, 600, 6, 266, 75, 267},
        {1366, 768, 10, 455, 96, 455},
        {100, 80, 0, 33, 10, 33},  // no pen: the picture fills the tile
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        form.SetBounds(0, 0, c.width, c.height);
        tile->resize();
        EXPECT_EQ(tile->frame->Pen->Width, c.pen);
        EXPECT_EQ(tile->getWidth(), c.side);
        EXPECT_EQ(tile->getHeight(), c.side);
        EXPECT_EQ(tile->getTop(), c.top);
        EXPECT_EQ(tile->getLeft(), c.left);
        const TImage* picture = tile->image;
        EXPECT_EQ(picture->Left, c.pen);
        EXPECT_EQ(picture->Top, c.pen);
        // A pen's width is lost on both sides: 341 - 2 * 8 = 325.
        EXPECT_EQ(picture->Width, c.side - 2 * c.pen);
        EXPECT_EQ(picture->Height, c.side - 2 * c.pen);
        // The frame fills the tile.
        EXPECT_EQ(tile->frame->Width, c.side);
        EXPECT_EQ(tile->frame->Height, c.side);
    }
}

TEST_F(Tile, IsBuiltAsAFramedHiddenPictureOwnedByTheTile) {
    EXPECT_EQ(tile->Parent, &form);
    EXPECT_EQ(tile->Owner, &form);
    // Being both owned and parented by the tile is what lets the children disappear with it, as
    // checked at the end of this test.
    for (TControl* child : std::initializer_list<TControl*>{tile->frame, tile->image}) {
        EXPECT_EQ(child->Owner, tile);
        EXPECT_EQ(child->Parent, tile);
    }
    EXPECT_EQ(tile->Controls[1], tile->image);  // the picture in front of the frame
    EXPECT_FALSE(tile->image->Visible);
    EXPECT_EQ(tile->frame->Align, alClient);
    EXPECT_EQ(tile->frame->Pen->Color, clGreen);
    EXPECT_EQ(brush(), tile->Color);
    EXPECT_TRUE(tile->image->Proportional);
    EXPECT_FALSE(tile->image->Stretch);
    EXPECT_EQ(tile->image->Tag, 0);
    EXPECT_EQ(tile->topProportion, 0.125f);
    EXPECT_EQ(tile->widthProportion, 1.0f / 3);
    EXPECT_EQ(tile->spareProportion1, 1.0f);
    EXPECT_EQ(tile->spareProportion2, 1.0f);

    // The children go with the tile.
    struct Watcher : TComponent {
        using TComponent::TComponent;
        std::vector<TComponent*> gone;
        // The watcher registers for the two children below and records the components reported to
        // it, so the test learns of their destruction without touching freed memory.
        void Notification(TComponent* c) override { gone.push_back(c); }
    } watcher(nullptr);
    watcher.FreeNotification(tile->frame);
    watcher.FreeNotification(tile->image);
    const int formChildren = form.ControlCount;
    tile->Free();  // only empties the tile
    EXPECT_EQ(form.ControlCount, formChildren);
    EXPECT_TRUE(watcher.gone.empty());
    delete tile;
    tile = nullptr;
    EXPECT_EQ(watcher.gone.size(), 2u);
    // The form loses one control, not three: the frame and the picture were children of the tile
    // and never counted among the form's own.
    EXPECT_EQ(form.ControlCount, formChildren - 1);
}

TEST_F(Tile, ProportionsMoveTheTileOnlyAtTheNextResizeAndNeverGiveANegativePicture) {
    // The setters store the factor and leave the bounds as they were, so the old 341 and 96 still
    // hold below.
    tile->setWidthProportion(0.5f);
    tile->setTopProportion(0.5f);
    EXPECT_EQ(tile->getWidth(), 341);
    EXPECT_EQ(tile->getTop(), 96);
    // This applies the top factor alone, 768 * 0.5 = 384. The new width waits for resize, which
    // then gives 1024 * 0.5 = 512, a left of (1024 - 512) / 2 = 256 and a picture of 512 - 16 =
    // 496.
    tile->setPosition();
    EXPECT_EQ(tile->getTop(), 384);
    EXPECT_EQ(tile->getWidth(), 341);
    tile->resize();
    EXPECT_EQ(tile->getWidth(), 512);
    EXPECT_EQ(tile->getLeft(), 256);
    EXPECT_EQ(tile->image->Width, 496);

    // Narrower than the frame's two pens: the picture gets no size, not a
    // negative one.
    struct {
        float proportion;
        // The pen stays 8, so the picture is the side less 16, but at least 0. A factor of 0.01
        // gives 10.24, cut to 10, and 10 - 16 would be negative; 17 leaves exactly one pixel.
        // Sixteenths and seventeenths over 1024 are exact in single precision, so no rounding
        // blurs the limit.
        int side, picture;
    } cases[] = {{0.01f, 10, 0}, {16.0f / 1024, 16, 0}, {17.0f / 1024, 17, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proportion);
        tile->setWidthProportion(c.proportion);
        tile->resize();
        EXPECT_EQ(tile->getWidth(), c.side);
        EXPECT_EQ(tile->image->Width, c.picture);
        EXPECT_EQ(tile->image->Height, c.picture);
    }
    // Setting the width keeps the tile square and lays the picture out again at once, with no
    // resize in between.
    tile->setWidth(3);
    EXPECT_EQ(tile->getHeight(), 3);
    EXPECT_EQ(tile->image->Width, 0);
    EXPECT_EQ(tile->image->Height, 0);

    tile->init();  // back to the defaults
    EXPECT_EQ(tile->getWidth(), 341);
    EXPECT_EQ(tile->getTop(), 96);
}

TEST_F(Tile, WithoutAWindowedOwnerOnlyItsOwnBoundsChange) {
    TComponent owner(nullptr);
    // The owner has no window, so the tile is left without a parent. As a local of the test, the
    // owner frees the tile before the fixture's form is destroyed.
    auto* loose = new TMyImage(&owner);  // the owner frees it
    EXPECT_EQ(loose->Parent, nullptr);
    const int width = loose->getWidth(), top = loose->getTop();
    // With no parent to measure, these three calls must return without changing the size or the
    // place.
    loose->resize();
    loose->setPosition();
    loose->init();
    EXPECT_EQ(loose->getWidth(), width);
    EXPECT_EQ(loose->getTop(), top);
    loose->setWidth(100);
    loose->setTop(7);
    loose->setLeft(9);
    EXPECT_EQ(loose->getHeight(), 100);
    // 100 - 2 * 8 = 84: the tile has a pen of 8 even though there is no parent's width to derive
    // it from.
    EXPECT_EQ(loose->image->Width, 84);
    EXPECT_EQ(loose->getTop(), 7);
    EXPECT_EQ(loose->getLeft(), 9);
    // Once a parent is set, the same resize that did nothing before takes its measures from the
    // form.
    loose->setParent(&form);
    loose->resize();
    EXPECT_EQ(loose->getWidth(), 341);
    EXPECT_EQ(loose->getLeft(), 341);
}

TEST_F(Tile, AColourNameColoursTheFrameWhateverFoldersPrecedeIt) {
    struct {
        const char* name;
        // The bytes run blue, green, red, so 0x0000E6 is a red and 0x00FFFF is full green plus
        // full red, a yellow.
        TColor colour;  // 0x00BBGGRR
    } colours[] = {
        {"zielony", 0x0DBF58},   {"czarny", 0x000000},  {"czerwony", 0x0000E6},
        {"biały", 0xFFFFFF},     {"żółty", 0x00FFFF},   {"szary", 0xC0C0C0},
        {"popielaty", 0xD2D2D2}, {"brązowy", 0x005295}, {"pomarańczowy", 0x1A98FF},
    };
    for (const auto& c : colours) {
        // Both kinds of slash count as folder separators, also mixed in one path, and the
        // extension may be there or not. In each form the colour is what remains after the last
        // separator.
        for (const std::string& name : {std::string(c.name), std::string(c.name) + ".jpg",
                                        "kolory\\" + std::string(c.name) + ".jpg", "a\\b\\" + std::string(c.name),
                                        "/home/x/" + std::string(c.name) + ".jpg", "c:\\x/y\\" + std::string(c.name)}) {
            SCOPED_TRACE(name);
            // This value is none of the table's colours, so a pass cannot succeed on what the
            // previous name left behind.
            tile->frame->Brush->Color = 0x123456;
            EXPECT_TRUE(tile->changeColor(name.c_str()));
            EXPECT_EQ(brush(), c.colour);
        }
    }
    // The names are code page 1250 bytes.
    EXPECT_TRUE(tile->changeColor("bia\xB3y"));
}

TEST_F(Tile, ANameThatIsNoColourLeavesTheFrameAlone) {
    const char* names[] = {
        "Czarny",      // letter case counts
        "czarny.JPG",  // only the small extension is cut
        "bialy",       // and so do diacritics
        "czarny.bmp",  // no other extension is
        "czarnyx",
        "xczarny",
        "czarny ",
        "",
        "kolory\\",
        "czarny\\obraz.jpg",  // the colour must be the last part
    };
    // Starting from a known colour shows that a refused name changes nothing. Grey also differs
    // from black, which most of the near misses below would give if they were accepted.
    tile->changeColor("szary");
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(tile->changeColor(name));
        EXPECT_EQ(brush(), 0xC0C0C0);
    }
    // Everything from the first ".jpg" on is cut, whatever follows it.
    EXPECT_TRUE(tile->changeColor("czarny.jpg.bmp"));
    EXPECT_EQ(brush(), clBlack);
}

TEST_F(Tile, LoadsAPictureFileByItsExtension) {
    const AnsiString jpeg = writeFile("kot.jpg", jpegOf(Kot, 20, 10));
    const AnsiString bmp = writeFile("pies.bmp", MakeBmp(Qt::yellow, 6, 4));
    const AnsiString damaged = writeFile("zepsuty.jpg", damagedJpeg());
    const AnsiString unknown = writeFile("kot.png", jpegOf(Kot));
    // The file holds a valid picture, so a false result can come only from the name being taken as
    // a colour before the file is used.
    const AnsiString white = writeFile("biały.jpg", jpegOf(Kot));
    struct {
        const char* what;
        AnsiString path;
        // False means that no picture is shown, not that nothing happened: a colour name also
        // gives false, yet it paints the frame.
        bool loaded;
        int width;      // of the picture loaded
        TColor colour;  // of the frame afterwards
    } cases[] = {
        {"a JPEG file", jpeg, true, 20, clBtnFace},
        {"a bitmap file", bmp, true, 6, clBtnFace},
        {"a missing file", dir.file("brak.jpg").c_str(), false, 0, clBtnFace},
        {"a damaged JPEG", damaged, false, 0, clBtnFace},
        {"an unknown kind", unknown, false, 0, clBtnFace},
        {"a colour, though the file exists", white, false, 0, clWhite},
        {"a colour in a folder that does not exist", "/nowhere/czarny.jpg", false, 0, clBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the tile puts the frame back to the tile's own colour. Without it the white of
        // one case would carry over into the next.
        tile->Free();
        ASSERT_TRUE(tile->LoadFromFile(jpeg));  // something shown before
        // The good load has just put the picture in front. Sending the frame forward again makes
        // the order check below depend on the load under test.
        tile->frame->BringToFront();
        bool loaded = false;
        // A missing or damaged file has to be reported by the return value, so an exception
        // escaping from the decoder fails the test.
        EXPECT_NO_THROW(loaded = tile->LoadFromFile(c.path));
        EXPECT_EQ(loaded, c.loaded);
        // A failed load must also hide the picture that was showing before, not leave the old one
        // in place.
        EXPECT_EQ(tile->image->Visible, c.loaded);
        EXPECT_EQ(brush(), c.colour);
        if (!c.loaded) continue;
        EXPECT_EQ(tile->image->Picture->Width, c.width);
        EXPECT_EQ(tile->Controls[1], tile->image);  // brought to the front
    }
}

TEST_F(Tile, LoadsJpegEntriesFromTheArchiveOnly) {
    RESDATFILE archive(dir.file("pictures.dat").c_str());
    // Without a readable archive the cases that expect false would pass for the wrong reason, so
    // the test stops here.
    ASSERT_EQ(archive.error, 0);
    struct {
        const char* name;
        bool loaded;
        TColor colour;
    } cases[] = {
        {"obrazki\\kot.jpg", true, clBtnFace},
        {"OBRAZKI\\KOT.JPG", true, clBtnFace},    // archive names ignore letter case
        {"obrazki\\pies.bmp", false, clBtnFace},  // a bitmap is no JPEG
        {"obrazki\\zepsuty.jpg", false, clBtnFace},
        {"obrazki\\brak.jpg", false, clBtnFace},
        {"zielony.jpg", false, 0x0DBF58},  // a colour, though the entry exists
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tile->Free();
        // A good entry is shown first, so a failing case has to hide it.
        ASSERT_TRUE(tile->LoadJpgFromResDat("obrazki\\kot.jpg", archive));
        tile->frame->BringToFront();
        bool loaded = false;
        EXPECT_NO_THROW(loaded = tile->LoadJpgFromResDat(c.name, archive));
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_EQ(tile->image->Visible, c.loaded);
        EXPECT_EQ(brush(), c.colour);
        if (!c.loaded) continue;
        EXPECT_EQ(tile->image->Picture->Graphic->ClassName(), AnsiString("TJPEGImage"));
        EXPECT_EQ(tile->Controls[1], tile->image);
    }
}

TEST_F(Tile, AColourStaysUnderALaterPictureUntilTheTileIsEmptied) {
    RESDATFILE archive(dir.file("pictures.dat").c_str());
    EXPECT_TRUE(tile->changeColor("czerwony"));
    EXPECT_TRUE(tile->LoadJpgFromResDat("obrazki\\kot.jpg", archive));
    // The load leaves the brush alone; the red remains as the background around the picture.
    EXPECT_EQ(brush(), 0x0000E6);
    EXPECT_TRUE(tile->image->Visible);
    tile->Free();
    EXPECT_EQ(brush(), tile->Color);
    EXPECT_FALSE(tile->image->Visible);
    EXPECT_FALSE(tile->LoadJpgFromResDat("szary", archive));
    EXPECT_EQ(brush(), 0xC0C0C0);
}

TEST_F(Tile, AClickOnTheShownPictureSetsItsTagUntilInit) {
    RESDATFILE archive(dir.file("pictures.dat").c_str());
    form.Show();
    QWindow* window = form.Widget()->windowHandle();
    // The tile's corner is at 341, 96. An offset of 170 is about the middle of its 341 pixels, and
    // 3 lies within the 8-pixel pen, where the picture does not reach.
    const QPoint onPicture(341 + 170, 96 + 170), onFrame(341 + 3, 96 + 3);
    QTest::mouseClick(window, Qt::LeftButton, {}, onPicture);
    EXPECT_EQ(tile->image->Tag, 0);  // hidden: the frame took the click
    ASSERT_TRUE(tile->LoadJpgFromResDat("obrazki\\kot.jpg", archive));
    QTest::mouseClick(window, Qt::LeftButton, {}, onFrame);
    EXPECT_EQ(tile->image->Tag, 0);
    QTest::mouseClick(window, Qt::LeftButton, {}, onPicture);
    EXPECT_EQ(tile->image->Tag, 1);
    QTest::mouseClick(window, Qt::LeftButton, {}, onPicture);
    // The tag is a flag and not a count, so a second click leaves it at 1.
    EXPECT_EQ(tile->image->Tag, 1);
    tile->Free();
    EXPECT_EQ(tile->image->Tag, 1);  // only init clears it
    tile->init();
    EXPECT_EQ(tile->image->Tag, 0);
}

TEST_F(Tile, ShowsItsFrameColourAndAPictureShrunkToFitInside) {
    // 650 by 325 in a picture of 325 by 325: half its height, at the top.
    const AnsiString wide = writeFile("szeroki.jpg", jpegOf(Kot, 650, 325));
    tile->changeColor("żółty");
    ASSERT_TRUE(tile->LoadFromFile(wide));
    form.Show();
    const QImage shot = form.Widget()->grab().toImage();
    // Takes points relative to the tile's corner. The form has no border, so its own coordinates
    // are those of the grabbed image.
    auto at = [&](int x, int y) { return shot.pixelColor(341 + x, 96 + y); };
    EXPECT_EQ(at(2, 2), QColor(0, 128, 0));        // the frame's pen
    // The picture shrinks to 325 by 162 and starts at 8, so it ends near 170. Row 300 is below it
    // but still above the lower pen, which begins at 333.
    EXPECT_EQ(at(170, 300), QColor(255, 255, 0));  // the brush under the picture
    const QColor picture = at(170, 80);
    EXPECT_NEAR(picture.red(), Kot.red(), 8);
    EXPECT_NEAR(picture.green(), Kot.green(), 8);
    EXPECT_NEAR(picture.blue(), Kot.blue(), 8);
}

}  // namespace
