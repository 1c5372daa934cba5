// Canvas measuring and drawing, owner-drawn speed buttons, pictures.
#include "BmpFixture.h"
#include "Buttons.h"
#include "Classes.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Jpeg.h"
#include "JpegFixture.h"
#include "QtConversion.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <fstream>
#include <string>

namespace {

// A button that draws itself, as the control bar's buttons do.
class OwnDrawn : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    // Counts calls of the override below, so a test can tell that the framework paints through it
    // and not through the inherited drawing.
    int paints = 0;

protected:
    void Paint() override {
        ++paints;
        Canvas->Brush->Color = Color;
        // A 3-pixel frame is left untouched, so whatever lies behind the button shows there. For a
        // button placed at 20, the first filled column of the form is 23.
        Canvas->FillRect(Rect(3, 3, Width - 3, Height - 3));
        TSize extent = Canvas->TextExtent(Caption);
        // Centres by integer division. A caption wider than the button gives a negative offset, so
        // it loses about as much on the left as on the right.
        Canvas->TextOut((Width - extent.cx) / 2, (Height - extent.cy) / 2, Caption);
    }
};

// Wraps encoded bytes as a stream ready for a loader.
TMemoryStream streamOf(const std::vector<unsigned char>& bytes) {
    TMemoryStream stream;
    stream.Write(bytes.data(), bytes.size());
    // Writing leaves the position at the end; without the rewind a loader would start there and
    // find nothing to read.
    stream.Position = 0;
    return stream;
}

// Green except for one red pixel at the top left. The lone corner gives away a wrong row order:
// read upside down, the red would be at (0, 5).
QImage testPicture() {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(QColor(0, 255, 0));
    image.setPixelColor(0, 0, QColor(255, 0, 0));
    return image;
}

}  // namespace

TEST(Canvas, MeasuresOutsideAPaintAndKeepsItsFont) {
    OwnDrawn button(nullptr);  // no parent, no paint yet
    button.Canvas->Font->Name = "Arial";
    button.Canvas->Font->Style = TFontStyles() << fsBold;
    button.Canvas->Font->Size = 20;
    TSize extent = button.Canvas->TextExtent("GOTOWE.");
    TFont font;
    // TextExtentOf takes a font, not a canvas, so the canvas font is copied to measure the same
    // name, style and size by the other route. Equal widths show that the canvas kept all three
    // settings.
    font.Assign(button.Canvas->Font);
    EXPECT_EQ(extent.cx, TextExtentOf(font, "GOTOWE.").cx);
    EXPECT_GT(extent.cx, button.Canvas->TextExtent("GOTOWE").cx);
    EXPECT_EQ(extent.cy, 30);
    button.Canvas->Font->Size = 21;  // a larger size measures wider
    EXPECT_GT(button.Canvas->TextExtent("GOTOWE.").cx, extent.cx);
    // Drawing outside a paint is a harmless no-op.
    button.Canvas->FillRect(Rect(0, 0, 5, 5));
    button.Canvas->TextOut(0, 0, "x");
}

// Extents already measured are kept: each must still be the measure of its
// own font and text, whichever fonts and texts were measured before it.
TEST(Canvas, AKeptExtentIsTheMeasureOfItsOwnFontAndText) {
    struct Case {
        const char* name;
        int height;
        TFontStyles style;
        const char* text;
    };
    // Each entry up to the sixth differs from the one before it in a single property: bold, name,
    // height, italic, then text. A kept extent looked up without one of these would come back for
    // the wrong entry. The last entry differs from the first only in the sign of its height.
    const Case cases[] = {
        {"Arial", -20, TFontStyles(), "przerwa"},
        {"Arial", -20, TFontStyles() << fsBold, "przerwa"},
        {"Verdana", -20, TFontStyles() << fsBold, "przerwa"},
        {"Verdana", -21, TFontStyles() << fsBold, "przerwa"},
        {"Verdana", -21, TFontStyles() << fsBold << fsItalic, "przerwa"},
        {"Verdana", -21, TFontStyles() << fsBold << fsItalic, "przerwa."},
        {"Arial", 20, TFontStyles(), "przerwa"},  // the same pixels by a positive height
    };
    // Twice round: the second time every extent is a kept one.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            TFont font;
            font.Name = c.name;
            font.Height = c.height;
            font.Style = c.style;
            // The expected values come from fresh Qt metrics for the same font, so they don't
            // depend on what TextExtentOf has kept.
            const QFontMetrics metrics(ToQFont(font));
            const TSize extent = TextExtentOf(font, c.text);
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.height) + " " + c.text);
            // fromLatin1 suits these texts because they are plain ASCII. A text with Polish
            // letters, stored as UTF-8, would be decoded byte by byte here and measure
            // differently.
            EXPECT_EQ(extent.cx, metrics.horizontalAdvance(QString::fromLatin1(c.text)));
            EXPECT_EQ(extent.cy, metrics.height());
        }
}

// The fitters of the control bar and the ready button decide sizes from the
// proportion wherever it settles them, so its margins must hold at every
// size they may try, for the fonts and texts they fit and for kerned ones.
TEST(TextProportion, BoundsTheExtentMeasuredAtEverySize) {
    // The kerned sample at the end has many pairs such as AV and WA, whose width is not simply the
    // sum of its letters' widths.
    const char* texts[] = {"GOTOWE",        "TAK.", "NIE.", "GOTOWE.", "PROSZĘ POPRAWIĆ", "PRAWIDŁOWE WYKONANIE",
                           "AVATAR WAWA TO"};
    for (const char* name : {"Arial", "MS Sans Serif"})
        for (const TFontStyles style : {TFontStyles(), TFontStyles() << fsBold})
            for (const int referenceHeight : {-11, -51})
                for (const char* text : texts) {
                    TFont font;
                    font.Name = name;
                    font.Style = style;
                    font.Height = referenceHeight;
                    // Must be taken before the loop below, which changes the height of this same
                    // font object. The proportion then stays fixed while the measured size varies.
                    const TTextProportion proportion = TextProportionOf(font, text);
                    for (int pixels = 1; pixels <= 300; ++pixels) {
                        // The height is set as a negative number, like the reference heights, so
                        // both sides of the comparison count pixels in the same way.
                        font.Height = -pixels;
                        const TSize extent = TextExtentOf(font, text);
                        SCOPED_TRACE(std::string(name) + " " + text + " at " + std::to_string(pixels) + " px from " +
                                     std::to_string(-referenceHeight));
                        // The estimate is the proportion times the pixel size. The absolute
                        // difference makes the margin hold both ways: the measured text may be
                        // neither wider nor narrower than the estimate by more than that.
                        EXPECT_LE(std::abs(extent.cx - proportion.cx * pixels), proportion.WidthMargin(pixels));
                        EXPECT_LE(std::abs(extent.cy - proportion.cy * pixels), proportion.HeightMargin(pixels));
                    }
                }
}

TEST(SpeedButton, PaintIsReplacedAndClicksComeOnReleaseOverIt) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    form.Color = clWhite;
    auto* button = new OwnDrawn(&form);
    button->Parent = &form;
    button->SetBounds(20, 20, 100, 40);
    button->Color = clLime;
    button->Caption = "TAK";
    button->Canvas->Font->Color = clBlack;
    std::vector<std::string> log;
    button->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("down"); };
    button->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
    button->OnClick = [&](TObject*) { log.push_back("click"); };
    form.Show();
    QImage shot = form.Widget()->grab().toImage();
    EXPECT_GT(button->paints, 0);
    // Form point (25, 25) is (5, 5) in the button: past the unpainted frame and well away from the
    // centred caption, so it shows the fill colour alone.
    EXPECT_EQ(shot.pixelColor(25, 25), QColor(0, 255, 0));
    EXPECT_EQ(shot.pixelColor(21, 21), QColor(255, 255, 255));  // the 3-pixel margin stays unpainted
    // The mouse events go to the form's window, so their points are in form coordinates and the
    // form has to find the button itself. The window handle is there only once the form has been
    // shown.
    QWindow* window = form.Widget()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(30, 30));
    // Pressed over it, released outside: no click.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(30, 30));
    // The button covers 20 to 119 across and 20 to 59 down, so (150, 80) is outside it. It still
    // gets the "up" because it took the press; only the click is withheld.
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(150, 80));
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click", "down", "up"}));
}

// Each case draws a two-coloured picture in a 40 by 30 image and probes a few points.
TEST(Pictures, AProportionalImageShrinksALargerPictureToFitAndNeverEnlarges) {
    // Green on the left half, red on the right: where red shows tells how
    // the picture was scaled.
    auto halves = [](int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor(0, 255, 0));
        for (int y = 0; y < h; ++y)
            for (int x = w / 2; x < w; ++x) image.setPixelColor(x, y, QColor(255, 0, 0));
        return image;
    };
    const QColor green(0, 255, 0), red(255, 0, 0), white(255, 255, 255);
    struct Probe {
        int x, y;
        QColor colour;
    };
    // Expected results by case: 80 by 60 halves to 40 by 30. 80 by 20 also halves, to 40 by 10, so
    // (20, 20) stays white. 8 by 6 stays as it is, with red in columns 4 to 7, unless stretched
    // five times, when red starts at column 20. Cropped, red would start at column 40, just past
    // the image's edge, so even (35, 25) is green.
    struct {
        const char* what;
        int width, height;
        bool proportional, stretch;
        std::vector<Probe> probes;  // points inside the 40 by 30 image
    } cases[] = {
        {"larger, shrunk whole", 80, 60, true, false, {{35, 25, red}, {5, 5, green}}},
        {"wider, shrunk keeping its aspect", 80, 20, true, false, {{35, 5, red}, {5, 5, green}, {20, 20, white}}},
        {"smaller, kept at its size", 8, 6, true, false, {{6, 3, red}, {2, 3, green}, {20, 20, white}}},
        {"smaller, stretched", 8, 6, true, true, {{35, 25, red}, {5, 5, green}}},
        {"larger, cropped", 80, 60, false, false, {{35, 25, green}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TForm form(nullptr);
        form.SetBounds(0, 0, 100, 100);
        form.Color = clWhite;
        auto* image = new TImage(&form);
        image->Parent = &form;
        image->SetBounds(10, 10, 40, 30);
        image->Proportional = c.proportional;
        image->Stretch = c.stretch;
        // The graphic is created first and then filled, because its class decides which format
        // LoadFromStream reads.
        image->Picture->Graphic = new TBitmap();
        TMemoryStream bmp = streamOf(BmpOf(halves(c.width, c.height)));
        image->Picture->Graphic->LoadFromStream(&bmp);
        form.Show();
        const QImage shot = form.Widget()->grab().toImage();
        // Probe points are relative to the image, which sits at (10, 10) on the form.
        for (const Probe& p : c.probes) EXPECT_EQ(shot.pixelColor(10 + p.x, 10 + p.y), p.colour) << p.x << "," << p.y;
    }
}

TEST(Pictures, BitmapsAndJpegsLoadFromAMemoryStream) {
    TImage image(nullptr);
    auto* bitmap = new TBitmap();
    image.Picture->Graphic = bitmap;  // the picture takes it over
    TMemoryStream bmp = streamOf(BmpOf(testPicture()));
    image.Picture->Graphic->LoadFromStream(&bmp);
    EXPECT_EQ(image.Picture->Width(), 8);
    EXPECT_EQ(image.Picture->Height(), 6);
    // Reading through the raw pointer works because the picture holds this very object. The
    // pointer must not be used after the next assignment to Graphic.
    EXPECT_EQ(bitmap->Image().pixelColor(0, 0), QColor(255, 0, 0));

    image.Picture->Graphic = new TJPEGImage();  // the bitmap goes
    TMemoryStream jpeg = streamOf(MakeJpeg(testPicture()));
    image.Picture->Graphic->LoadFromStream(&jpeg);
    // JPEG is lossy, so only the size and the presence of a picture are checked here, not exact
    // colours.
    EXPECT_EQ(image.Picture->Width(), 8);
    EXPECT_FALSE(image.Picture->Graphic->Empty());
}

TEST(Pictures, ADecodingFailureReachesTheCallerAndLeavesTheGraphicEmpty) {
    std::vector<unsigned char> garbage(100, 0x42);
    TBitmap bitmap;
    TMemoryStream first = streamOf(BmpOf(testPicture()));
    // A good load comes first, so that the Empty check further down shows that a failed load also
    // drops the picture held before it.
    bitmap.LoadFromStream(&first);
    TMemoryStream bad = streamOf(garbage);
    EXPECT_THROW(bitmap.LoadFromStream(&bad), EInvalidGraphic);
    EXPECT_TRUE(bitmap.Empty());
    std::vector<unsigned char> truncated = BmpOf(testPicture());
    // Twenty bytes hold the 14-byte file header and only the first six bytes of the header that
    // follows it, so not even the picture's size is complete.
    truncated.resize(20);
    TMemoryStream cut = streamOf(truncated);
    EXPECT_THROW(bitmap.LoadFromStream(&cut), EInvalidGraphic);
    TMemoryStream empty;
    EXPECT_THROW(bitmap.LoadFromStream(&empty), EInvalidGraphic);

    TJPEGImage jpeg;
    TMemoryStream notJpeg = streamOf(garbage);
    EXPECT_THROW(jpeg.LoadFromStream(&notJpeg), EJPEG);
    EXPECT_TRUE(jpeg.Empty());
}

// Small bitmaps of each kind the readers meet, with a palette of five.
struct BitmapKind {
    const char* name;
    // What `bytes` must decode to, kept beside them so that a test can compare pixels without a
    // second decoder.
    QImage picture;
    std::vector<unsigned char> bytes;
};

// The order of the returned list matters: BitmapHeadersAreCheckedBeforeDecoding takes the palette
// bitmap by index 1 and the RLE one by index 3. New kinds belong at the end.
std::vector<BitmapKind> bitmapKinds() {
    QImage indexed(16, 9, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)});
    for (int y = 0; y < indexed.height(); ++y) {
        // Gives runs of three equal pixels that shift by one colour per row, so there is something
        // for RLE to pack. Row 0 reads 000 111 222 333 444 0: the 16th pixel starts a new run.
        for (int x = 0; x < indexed.width(); ++x) indexed.setPixel(x, y, static_cast<uint>((x / 3 + y) % 5));
    }
    QImage icon(16, 16, QImage::Format_Mono);
    icon.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) icon.setPixel(x, y, (x + y) % 3 == 0 ? 1 : 0);
    }
    QImage rgb = testPicture().convertToFormat(QImage::Format_RGB888);
    return {
        {"24-bit", rgb, BmpOf(rgb)},
        {"8-bit palette", indexed, BmpOf(indexed)},
        {"1-bit", icon, BmpOf(icon)},
        {"8-bit RLE", indexed, Rle8BmpOf(indexed)},
    };
}

// QImage's own comparison treats images of different formats as unequal, so both are brought to
// one format first. This lets a palette image match its decoded copy.
bool samePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

TEST(Pictures, ABitmapCutShortIsNeverShown) {
    for (const BitmapKind& kind : bitmapKinds()) {
        SCOPED_TRACE(kind.name);
        TBitmap bitmap;
        TMemoryStream whole = streamOf(kind.bytes);
        bitmap.LoadFromStream(&whole);
        EXPECT_TRUE(samePixels(bitmap.Image(), kind.picture));
        // Cuts at 16, 32, 48 bytes and so on, always short of the whole, so they fall in the
        // headers, in the palette where there is one, and in the pixel data.
        for (std::size_t size = 16; size < kind.bytes.size(); size += 16) {
            SCOPED_TRACE(size);
            TMemoryStream cut = streamOf({kind.bytes.begin(), kind.bytes.begin() + size});
            EXPECT_THROW(bitmap.LoadFromStream(&cut), EInvalidGraphic);
            // The first cut finds the whole picture still loaded, so this also shows that it is
            // dropped and not left on view.
            EXPECT_TRUE(bitmap.Empty());
        }
    }
}

// 24-bit bitmaps are read without Qt's reader; they must give what it
// gives, at every row padding and in both row orders.
TEST(Pictures, TwentyFourBitBitmapsReadAsQtReadsThem) {
    // Rows are padded to a multiple of four bytes. Widths 1 to 5 need 3, 6, 9, 12 and 15 bytes, so
    // the padding is 1, 2, 3, 0 and 1: each possible amount occurs.
    for (int width = 1; width <= 5; ++width) {
        for (bool topDown : {false, true}) {
            SCOPED_TRACE(testing::Message() << width << (topDown ? " top-down" : " bottom-up"));
            QImage picture(width, 3, QImage::Format_RGB888);
            for (int y = 0; y < 3; ++y) {
                // Red depends on the column and green on the row, so no two pixels are alike, and
                // a swapped channel, row or column shows. The largest value is 201, so nothing
                // overflows a byte.
                for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(50 * x + 1, 80 * y + 2, 9 * x * y + 3));
            }
            std::vector<unsigned char> bytes = BmpOf(picture);
            if (topDown) {
                // The header gives the start of the pixel data in little-endian order; its low two
                // bytes are enough for these small files. The stride rounds the row up to four
                // bytes: for width 3, (9 + 3) / 4 * 4 = 12.
                const std::size_t offset = bytes[10] | bytes[11] << 8, stride = (width * 3 + 3) / 4 * 4;
                // The rows are copied out first, since reversing them within `bytes` would
                // overwrite row 0 before it is read for row 2.
                std::vector<unsigned char> rows(bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.end());
                for (int y = 0; y < 3; ++y)
                    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(stride * (2 - y)), stride,
                                bytes.begin() + static_cast<std::ptrdiff_t>(offset + stride * y));
                // A negative height marks rows stored from the top down. The height field starts
                // at byte 22, and -3 is written there as FD FF FF FF.
                for (int i = 0; i < 4; ++i)
                    bytes[22 + i] = static_cast<unsigned char>(static_cast<std::uint32_t>(-3) >> 8 * i);
            }
            TBitmap bitmap;
            TMemoryStream stream = streamOf(bytes);
            bitmap.LoadFromStream(&stream);
            const QImage qt = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
            // Only Qt's result is converted, so this also requires Image() to be in RGB32 already.
            EXPECT_EQ(bitmap.Image(), qt.convertToFormat(QImage::Format_RGB32));
            EXPECT_TRUE(samePixels(bitmap.Image(), picture));
        }
    }
}

TEST(Pictures, BitmapHeadersAreCheckedBeforeDecoding) {
    auto rgb = [](int width, int height) {
        QImage image(width, height, QImage::Format_RGB888);
        image.fill(Qt::blue);
        return BmpOf(image);
    };
    const std::vector<unsigned char> rle = bitmapKinds()[3].bytes, palette = bitmapKinds()[1].bytes;
    // Returns a copy with one 32-bit header field replaced, low byte first; 100000 becomes A0 86
    // 01 00. The bytes come in by value, so the shared originals stay intact for the other cases.
    auto changed = [](std::vector<unsigned char> bytes, std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> 8 * i);
        return bytes;
    };
    // The fixture's RLE data is pairs only: a count and a value, or 0 and
    // a code. Each row's runs, then its end-of-line code (0, 0).
    const std::size_t rleStart = rle[10] | rle[11] << 8;
    std::vector<std::size_t> lineEnds;
    // Steps by two to stay on the first byte of each pair. Starting one byte off, a value followed
    // by a count could pass for a code.
    for (std::size_t at = rleStart; at + 1 < rle.size(); at += 2) {
        if (rle[at] == 0 && rle[at + 1] == 0) lineEnds.push_back(at);
    }
    ASSERT_EQ(lineEnds.size(), 8u);  // nine rows, the last ended by end-of-bitmap
    // Cuts from the last end-of-line code on and closes with end-of-bitmap (0, 1): eight of the
    // nine rows are there and the ninth is missing, though the data ends in the proper way.
    std::vector<unsigned char> endsEarly(rle.begin(), rle.begin() + lineEnds.back());
    endsEarly.insert(endsEarly.end(), {0, 1});
    std::vector<unsigned char> lineShort = rle;
    lineShort[rleStart] -= 1;  // the first run one short of the row's width
    std::vector<unsigned char> moves = lineShort;
    // The move skips one pixel and the shortened row supplies 15, so the row does reach its width
    // of 16. A check of the row's length alone would pass it; the skipped pixel has no value of
    // its own.
    moves.insert(moves.begin() + static_cast<std::ptrdiff_t>(rleStart), {0, 2, 1, 0});  // one right
    // The sizes sit at the limits: 8,192 passes and 8,193 fails in either direction, while 5,700
    // by 5,700 is within both sides but makes 32,490,000 pixels. The changed fields are the height
    // at byte 22, the data offset at 10, the compression at 30 and the palette count at 46, where
    // 2 entries cannot serve pixel values up to 4.
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        bool shown;
    } cases[] = {
        {"8,192 wide", rgb(8192, 1), true},
        {"8,193 wide", rgb(8193, 1), false},
        {"8,193 high", rgb(1, 8193), false},
        {"over 32 million pixels", BmpOf(QImage(5700, 5700, QImage::Format_Mono)), false},
        {"RLE ended before its last row", endsEarly, false},
        {"RLE row ended short", lineShort, false},
        {"RLE row with a move", moves, false},
        {"RLE top-down", changed(rle, 22, static_cast<std::uint32_t>(-9)), false},
        {"palette shorter than its values", changed(palette, 46, 2), false},
        {"pixel data offset past the end", changed(palette, 10, 100000), false},
        {"compressed as JPEG", changed(palette, 30, 4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap bitmap;
        TMemoryStream stream = streamOf(c.bytes);
        if (c.shown) {
            bitmap.LoadFromStream(&stream);
            EXPECT_FALSE(bitmap.Empty());
        } else {
            EXPECT_THROW(bitmap.LoadFromStream(&stream), EInvalidGraphic);
        }
    }
}

TEST(Pictures, LoadFromFileChoosesTheDecoderByExtension) {
    TempDir dir;
    auto write = [&](const char* name, const std::vector<unsigned char>& bytes) {
        std::string path = dir.path() + "/" + name;
        // The temporary file stream is closed at the end of this statement, so the bytes are on
        // disk before the path is handed to a loader.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return AnsiString(path.c_str());
    };
    TPicture picture;
    // The upper-case extension is deliberate: the choice of decoder must not depend on case.
    picture.LoadFromFile(write("a.JPG", MakeJpeg(testPicture())));
    EXPECT_EQ(picture.Graphic()->ClassName(), "TJPEGImage");
    picture.LoadFromFile(write("b.bmp", BmpOf(testPicture())));
    EXPECT_EQ(picture.Graphic()->ClassName(), "TBitmap");
    EXPECT_THROW(picture.LoadFromFile(write("c.png", {1, 2, 3})), EInvalidGraphic);
    EXPECT_THROW(picture.LoadFromFile(AnsiString((dir.path() + "/missing.bmp").c_str())), EInvalidGraphic);
    EXPECT_THROW(picture.LoadFromFile(write("d.jpg", {1, 2, 3})), EJPEG);
    std::vector<unsigned char> cut = BmpOf(testPicture());
    cut.resize(cut.size() - 1);  // the last row one byte short
    EXPECT_THROW(picture.LoadFromFile(write("e.bmp", cut)), EInvalidGraphic);
    // Unlike a graphic's own LoadFromStream, which leaves the graphic empty on failure, the
    // picture still holds b.bmp after all four failed loads.
    EXPECT_EQ(picture.Graphic()->ClassName(), "TBitmap");  // a failed load keeps the picture
    EXPECT_EQ(picture.Width(), 8);
}

TEST(Pictures, AnImageShowsItsPictureStretched) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 100, 100);
    auto* image = new TImage(&form);
    image->Parent = &form;
    image->SetBounds(10, 10, 40, 30);
    image->Stretch = true;
    image->Picture->Graphic = new TBitmap();
    TMemoryStream bmp = streamOf(BmpOf(testPicture()));
    image->Picture->Graphic->LoadFromStream(&bmp);
    form.Show();
    QImage shot = form.Widget()->grab().toImage();
    // This is point (35, 25) of the image. Stretched five times, it shows source pixel (7, 5), the
    // green bottom right corner; unstretched, the 8 by 6 picture would not reach it.
    EXPECT_EQ(shot.pixelColor(45, 35), QColor(0, 255, 0));
}

// Texts too large for Qt's glyph cache are drawn from kept images from their
// second draw on; every draw shows the pixels Qt's own drawing gives, in an
// area by alignment and at a baseline.
TEST(LargeText, EveryDrawShowsWhatQtDraws) {
    const QString texts[] = {QString::fromUtf8("W"), QString::fromUtf8("m"), QString::fromUtf8("Źdźbło włóż, Jaś!")};
    struct Case {
        int pixels;
        bool bold;
        QColor colour;
        QColor background;
    };
    const Case cases[] = {{40, false, Qt::black, QColor(255, 252, 238)},
                          {99, true, Qt::black, QColor(255, 252, 238)},
                          {99, false, Qt::black, QColor(241, 248, 7)},
                          {150, true, QColor(255, 0, 0), Qt::white},
                          {120, false, QColor(0, 255, 0), QColor(132, 170, 213)}};
    for (const Case& c : cases) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(c.pixels);
        font.setBold(c.bold);
        for (const QString& text : texts) {
            // Non-zero flags align the text within the area. Zero stands for drawing at a
            // baseline, as the branches below show.
            for (const int flags : {int(Qt::AlignCenter | Qt::TextSingleLine), 0}) {
                SCOPED_TRACE(text.toStdString() + " at " + std::to_string(c.pixels) + " px, flags " +
                             std::to_string(flags));
                // Wide and high enough for the longest text and offset from the origin, so a
                // mistake in placing the text shows as a difference.
                const QRect area(3, 5, c.pixels * 8, c.pixels * 2);
                const auto drawn = [&](bool ours) {
                    QImage image(area.width() + 10, area.height() + 10, QImage::Format_RGB32);
                    image.fill(c.background);
                    QPainter painter(&image);
                    // Shifts the painter as well, so a kept image must be placed through the
                    // painter's transform. At 40 pixels the area then ends at (325, 86), inside
                    // the 330 by 90 image.
                    painter.translate(2, 1);
                    painter.setFont(font);
                    painter.setPen(c.colour);
                    if (ours)
                        DrawTextInArea(painter, area, flags, font, c.colour, text);
                    else if (flags)
                        painter.drawText(area, flags, text);
                    else
                        painter.drawText(QPoint(area.left(), area.top() + QFontMetrics(font).ascent()), text);
                    return image;
                };
                const QImage qt = drawn(false);
                // Each draw gets a fresh image and painter, so whatever is kept must outlive the
                // painter that first drew the text. The comparison is exact, including the blended
                // pixels at the letters' edges.
                for (int draw = 1; draw <= 3; ++draw) EXPECT_TRUE(drawn(true) == qt) << "draw " << draw;
            }
        }
    }
}
