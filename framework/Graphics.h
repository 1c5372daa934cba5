// Fonts, pens, brushes and the canvas that graphic controls draw on and that
// measures text, also outside a paint.
//
// Font sizes follow the platform's rule at 96 pixels per inch: a negative
// Height is the character height in pixels, Height = -MulDiv(Size, 96, 72)
// and Size = -MulDiv(Height, 72, 96), so -51 <-> 38, -13 <-> 10, -11 <-> 8.
#pragma once

#include "AnsiString.h"
#include "Color.h"
#include "Controls.h"
#include "Property.h"
#include "Set.h"
#include "SysUtils.h"

#include <functional>
#include <memory>

class QColor;
class QFont;
class QImage;
class QPainter;
class QRect;
class QString;
class TMemoryStream;

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = Set<TFontStyle>;
using TFontCharset = unsigned char;
constexpr TFontCharset DEFAULT_CHARSET = 1;

// Draws `text` into `area` as QPainter::drawText(area, flags, text) does,
// in `font` and `colour`; with `flags` 0, as drawText(point, text) does
// with the baseline one ascent below the area's top left. Qt fills glyphs
// too large for its glyph cache from their outlines at every draw; such a
// text, when it is drawn a second time, is drawn into an image of its own,
// kept for its font, colour, flags, area size and text, and each draw from
// then on copies the image, pixel for pixel what Qt draws. Where the
// painter scales or shifts by a fraction of a pixel, Qt draws it.
void DrawTextInArea(QPainter& painter, const QRect& area, int flags, const QFont& font, const QColor& colour,
                    const QString& text);

// Rounds half away from zero, as the platform's MulDiv.
int MulDiv(int number, int numerator, int denominator);

class TFont : public TObject {
public:
    TFont();
    TFont(const TFont&) = delete;

    AnsiString GetName() const { return name_; }
    void SetName(AnsiString name);
    int GetHeight() const { return height_; }
    void SetHeight(int height);
    int GetSize() const { return -MulDiv(height_, 72, 96); }
    void SetSize(int size) { SetHeight(-MulDiv(size, 96, 72)); }
    TFontStyles GetStyle() const { return style_; }
    void SetStyle(TFontStyles style);
    TColor GetColor() const { return color_; }
    void SetColor(TColor color);
    TFontCharset GetCharset() const { return charset_; }
    void SetCharset(TFontCharset charset);

    ZOL_PROPERTY(TFont, AnsiString, Name);
    ZOL_PROPERTY(TFont, int, Height);
    ZOL_PROPERTY(TFont, int, Size);
    ZOL_PROPERTY(TFont, TFontStyles, Style);
    ZOL_PROPERTY(TFont, TColor, Color);
    ZOL_PROPERTY(TFont, TFontCharset, Charset);

    // Copies every attribute; one change notice.
    void Assign(const TFont* source);
    bool SameAs(const TFont& other) const;

    // Raised after every change (the owning control re-measures and repaints).
    TNotifyEvent OnChange;

private:
    void changed();

    AnsiString name_ = "MS Sans Serif";
    int height_ = -11;
    TFontStyles style_;
    TColor color_ = clWindowText;
    TFontCharset charset_ = DEFAULT_CHARSET;
};

enum TPenStyle { psSolid, psDash, psDot, psClear };
enum TBrushStyle { bsSolid, bsClear };

class TPen : public TObject {
public:
    TColor GetColor() const { return color_; }
    void SetColor(TColor color);
    int GetWidth() const { return width_; }
    void SetWidth(int width);
    TPenStyle GetStyle() const { return style_; }
    void SetStyle(TPenStyle style);

    ZOL_PROPERTY(TPen, TColor, Color);
    ZOL_PROPERTY(TPen, int, Width);
    ZOL_PROPERTY(TPen, TPenStyle, Style);
    TNotifyEvent OnChange;

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
};

class TBrush : public TObject {
public:
    TColor GetColor() const { return color_; }
    void SetColor(TColor color);
    TBrushStyle GetStyle() const { return style_; }
    void SetStyle(TBrushStyle style);

    ZOL_PROPERTY(TBrush, TColor, Color);
    ZOL_PROPERTY(TBrush, TBrushStyle, Style);
    TNotifyEvent OnChange;

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

// Extent of a text in a font: the advance width and the line height.
TSize TextExtentOf(const TFont& font, const AnsiString& text);

// A text's extent in a font per pixel of the font's height, unrounded:
// the width from the font's design advances and kerning, which grow exactly
// in proportion to the size, the height from the line height at the font's
// own size (`pixels`). TextExtentOf at another size of the same name and
// style differs from it scaled by whole-pixel rounding: half a pixel a glyph
// and what the hinting moves its advance (a sixteenth of a pixel at most for
// the fonts Arial and MS Sans Serif stand for here), half a pixel a kerned
// pair and one for the sum in the width; in the height, two parts rounded at
// the font's own size and again at the other. `WidthMargin` and
// `HeightMargin` bound the difference. Measures at the font's own size, so
// it loads no font TextExtentOf there would not.
struct TTextProportion {
    double cx = 0;
    double cy = 0;
    int glyphs = 0;
    int kernedPairs = 0;
    int pixels = 1;

    double WidthMargin(int pixelSize) const;
    double HeightMargin(int pixelSize) const;
};
TTextProportion TextProportionOf(const TFont& font, const AnsiString& text);

class TGraphic;

// Keeps its font, pen and brush between paints. Drawing needs a paint in
// progress (the canvas is bound to the painter then); measuring works any time.
class TCanvas : public TObject {
public:
    TCanvas();
    ~TCanvas() override;

    TFont* GetFont() const { return font_.get(); }
    TPen* GetPen() const { return pen_.get(); }
    TBrush* GetBrush() const { return brush_.get(); }
    ZOL_READONLY_PROPERTY(TCanvas, TFont*, Font);
    ZOL_READONLY_PROPERTY(TCanvas, TPen*, Pen);
    ZOL_READONLY_PROPERTY(TCanvas, TBrush*, Brush);

    TSize TextExtent(const AnsiString& text) const { return TextExtentOf(*font_, text); }
    int TextWidth(const AnsiString& text) const { return TextExtent(text).cx; }
    int TextHeight(const AnsiString& text) const { return TextExtent(text).cy; }

    // Text with its top left at x, y; the text cell is filled with the brush
    // unless the brush is clear.
    void TextOut(int x, int y, const AnsiString& text);
    // Fills with the brush; Right and Bottom exclusive.
    void FillRect(const TRect& rect);
    // Outline with the pen, filled with the brush unless it is clear.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    // The graphic scaled into the rectangle; at its own size at x, y.
    void StretchDraw(const TRect& rect, const TGraphic* graphic);
    void Draw(int x, int y, const TGraphic* graphic);

    // The framework binds the canvas to a painter for the length of a paint.
    void BeginPaint(QPainter* painter) { painter_ = painter; }
    void EndPaint() { painter_ = nullptr; }
    QPainter* Painter() const { return painter_; }

private:
    std::unique_ptr<TFont> font_;
    std::unique_ptr<TPen> pen_;
    std::unique_ptr<TBrush> brush_;
    QPainter* painter_ = nullptr;
};

// A picture that cannot be read.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// A decoded picture. Loading replaces the picture or, on failure, leaves it
// empty and raises.
class TGraphic : public TObject {
public:
    TGraphic();
    ~TGraphic() override;

    int GetWidth() const;
    int GetHeight() const;
    bool GetEmpty() const;
    ZOL_READONLY_PROPERTY(TGraphic, int, Width);
    ZOL_READONLY_PROPERTY(TGraphic, int, Height);
    ZOL_READONLY_PROPERTY(TGraphic, bool, Empty);

    // Reads from the stream's position to its end.
    virtual void LoadFromStream(TMemoryStream* stream) = 0;

    const QImage& Image() const { return *image_; }
    TNotifyEvent OnChange;

protected:
    void SetImage(const QImage& image);

private:
    std::unique_ptr<QImage> image_;
};

// A Windows bitmap, shown whole or not at all; anything else raises
// EInvalidGraphic and leaves the graphic empty. Read: Windows and OS/2 info
// headers, 1, 4, 8, 16, 24 and 32 bits a pixel uncompressed (bit fields at
// 16 and 32), RLE at 4 and 8 bits writing every pixel, up to the picture
// limits of Jpeg.h. Refused: pixel rows not all inside the data, embedded
// JPEG or PNG, top-down RLE, palette indexes past the palette.
class TBitmap : public TGraphic {
public:
    void LoadFromStream(TMemoryStream* stream) override;
};

// A JPEG picture; a failed decode raises EJPEG.
class TJPEGImage : public TGraphic {
public:
    void LoadFromStream(TMemoryStream* stream) override;
};

// Holds one graphic, which it owns.
class TPicture : public TObject {
public:
    TPicture();
    ~TPicture() override;

    TGraphic* GetGraphic() const { return graphic_.get(); }
    // Takes the graphic over (null empties the picture).
    void SetGraphic(TGraphic* graphic);
    ZOL_PROPERTY(TPicture, TGraphic*, Graphic);
    int GetWidth() const { return graphic_ ? graphic_->GetWidth() : 0; }
    int GetHeight() const { return graphic_ ? graphic_->GetHeight() : 0; }
    ZOL_READONLY_PROPERTY(TPicture, int, Width);
    ZOL_READONLY_PROPERTY(TPicture, int, Height);

    // The decoder by the extension (.bmp, .jpg, .jpeg; letter case ignored);
    // raises EInvalidGraphic for another extension or a missing file, and the
    // decoder's exception for a picture it cannot read.
    void LoadFromFile(const AnsiString& path);

    // After every change of the graphic or of its picture.
    TNotifyEvent OnChange;

private:
    void changed();
    std::unique_ptr<TGraphic> graphic_;
};
