#include "Graphics.h"

#include "Classes.h"
#include "Jpeg.h"
#include "QtConversion.h"

#include <QImage>
#include <fstream>
#include <iterator>
#include <vector>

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

void TCanvas::StretchDraw(const TRect& rect, const TGraphic* graphic) {
    if (!painter_ || !graphic || graphic->Empty) return;
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    painter_->drawImage(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), graphic->Image());
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic) {
    if (!painter_ || !graphic || graphic->Empty) return;
    painter_->drawImage(QPoint(x, y), graphic->Image());
}

// ---- Graphics --------------------------------------------------------------

TGraphic::TGraphic() : image_(std::make_unique<QImage>()) {}
TGraphic::~TGraphic() = default;

int TGraphic::GetWidth() const { return image_->width(); }
int TGraphic::GetHeight() const { return image_->height(); }
bool TGraphic::GetEmpty() const { return image_->isNull(); }

void TGraphic::SetImage(const QImage& image) {
    *image_ = image;
    if (auto handler = OnChange) handler(this);
}

namespace {

// The stream's bytes from its position on.
std::pair<const unsigned char*, std::size_t> remainder(const TMemoryStream* stream) {
    if (!stream || !stream->Memory() || stream->Position >= stream->Size()) return {nullptr, 0};
    return {static_cast<const unsigned char*>(stream->Memory()) + stream->Position, stream->Size() - stream->Position};
}

}  // namespace

void TBitmap::LoadFromStream(TMemoryStream* stream) {
    auto [data, size] = remainder(stream);
    QImage image;
    bool ok = data && image.loadFromData(data, static_cast<int>(size), "BMP");
    SetImage(ok ? image : QImage());
    if (!ok) throw EInvalidGraphic("Bitmap image is not valid");
}

void TJPEGImage::LoadFromStream(TMemoryStream* stream) {
    auto [data, size] = remainder(stream);
    SetImage(QImage());
    SetImage(DecodeJpeg(data, size));
}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::changed() {
    if (auto handler = OnChange) handler(this);
}

void TPicture::SetGraphic(TGraphic* graphic) {
    if (graphic == graphic_.get()) return;
    graphic_.reset(graphic);
    if (graphic_) graphic_->OnChange = [this](TObject*) { changed(); };
    changed();
}

void TPicture::LoadFromFile(const AnsiString& path) {
    AnsiString lower = path.LowerCase();
    auto endsWith = [&](const char* ext) {
        AnsiString e(ext);
        return lower.Length() >= e.Length() && lower.SubString(lower.Length() - e.Length() + 1, e.Length()) == e;
    };
    std::unique_ptr<TGraphic> graphic;
    if (endsWith(".bmp"))
        graphic = std::make_unique<TBitmap>();
    else if (endsWith(".jpg") || endsWith(".jpeg"))
        graphic = std::make_unique<TJPEGImage>();
    else
        throw EInvalidGraphic("Unknown picture file extension: " + path);
    std::ifstream file(path.c_str(), std::ios::binary);
    if (!file) throw EInvalidGraphic("Cannot open file " + path);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    TMemoryStream stream;
    stream.Write(bytes.data(), bytes.size());
    stream.Position = 0;
    graphic->LoadFromStream(&stream);
    SetGraphic(graphic.release());
}
