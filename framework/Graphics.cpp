#include "Graphics.h"

#include "QtConversion.h"

#include <QFontMetrics>
#include <QPainter>

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    long long product = static_cast<long long>(number) * numerator;
    long long half = (denominator < 0 ? -denominator : denominator) / 2;
    bool negative = (product < 0) != (denominator < 0);
    long long magnitude = (product < 0 ? -product : product) + half;
    long long quotient = magnitude / (denominator < 0 ? -denominator : denominator);
    return static_cast<int>(negative ? -quotient : quotient);
}

// ---- TFont -----------------------------------------------------------------

TFont::TFont() = default;

void TFont::changed() {
    if (auto handler = OnChange) handler(this);
}

// Each setter stores and notifies only on a real change.
#define ZOL_SETTER(Class, Type, Name, field, notify) \
    void Class::Set##Name(Type value) {              \
        if (field == value) return;                  \
        field = value;                               \
        notify;                                      \
    }

ZOL_SETTER(TFont, AnsiString, Name, name_, changed())
ZOL_SETTER(TFont, int, Height, height_, changed())
ZOL_SETTER(TFont, TFontStyles, Style, style_, changed())
ZOL_SETTER(TFont, TColor, Color, color_, changed())
ZOL_SETTER(TFont, TFontCharset, Charset, charset_, changed())

bool TFont::SameAs(const TFont& other) const {
    return name_ == other.name_ && height_ == other.height_ && style_ == other.style_ && color_ == other.color_ &&
           charset_ == other.charset_;
}

void TFont::Assign(const TFont* source) {
    if (!source || source == this || SameAs(*source)) return;
    name_ = source->name_;
    height_ = source->height_;
    style_ = source->style_;
    color_ = source->color_;
    charset_ = source->charset_;
    changed();
}

// ---- TPen, TBrush ----------------------------------------------------------

#define ZOL_NOTIFY \
    if (auto handler = OnChange) handler(this)

ZOL_SETTER(TPen, TColor, Color, color_, ZOL_NOTIFY)
ZOL_SETTER(TPen, int, Width, width_, ZOL_NOTIFY)
ZOL_SETTER(TPen, TPenStyle, Style, style_, ZOL_NOTIFY)
ZOL_SETTER(TBrush, TColor, Color, color_, ZOL_NOTIFY)
ZOL_SETTER(TBrush, TBrushStyle, Style, style_, ZOL_NOTIFY)

#undef ZOL_NOTIFY
#undef ZOL_SETTER

// ---- Measuring and drawing -------------------------------------------------

TSize TextExtentOf(const TFont& font, const AnsiString& text) {
    QFontMetrics metrics(ToQFont(font));
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

TCanvas::TCanvas()
    : font_(std::make_unique<TFont>()), pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()) {}

TCanvas::~TCanvas() = default;

namespace {

void usePen(QPainter& painter, const TPen& pen) {
    if (pen.Style == psClear || pen.Width < 1) {
        painter.setPen(Qt::NoPen);
        return;
    }
    Qt::PenStyle style = pen.Style == psDash ? Qt::DashLine : pen.Style == psDot ? Qt::DotLine : Qt::SolidLine;
    painter.setPen(QPen(ToQColor(pen.Color), pen.Width, style, Qt::SquareCap, Qt::MiterJoin));
}

void useBrush(QPainter& painter, const TBrush& brush) {
    if (brush.Style == bsClear)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(ToQColor(brush.Color));
}

}  // namespace

void TCanvas::TextOut(int x, int y, const AnsiString& text) {
    if (!painter_) return;
    QFont font = ToQFont(*font_);
    QFontMetrics metrics(font);
    QString s = ToQString(text);
    if (brush_->Style != bsClear)
        painter_->fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()), ToQColor(brush_->Color));
    painter_->setFont(font);
    painter_->setPen(ToQColor(font_->Color));
    painter_->drawText(QPoint(x, y + metrics.ascent()), s);
}

void TCanvas::FillRect(const TRect& rect) {
    if (!painter_ || brush_->Style == bsClear) return;
    painter_->fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), ToQColor(brush_->Color));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (!painter_) return;
    // The pen is centred on the outline through the corner pixels; the
    // right and bottom edges are exclusive.
    usePen(*painter_, *pen_);
    useBrush(*painter_, *brush_);
    int w = pen_->Style == psClear ? 0 : pen_->Width;
    QRectF outline(x1 + (w % 2 ? 0.5 : 0.0), y1 + (w % 2 ? 0.5 : 0.0), x2 - x1 - 1, y2 - y1 - 1);
    if (w == 0) outline = QRectF(x1, y1, x2 - x1, y2 - y1);
    painter_->drawRect(outline);
}
