#include "Graphics.h"

#include "Classes.h"
#include "Jpeg.h"
#include "QtConversion.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    long long product = static_cast<long long>(number) * numerator;
    long long half = (denominator < 0 ? -denominator : denominator) / 2;
    bool negative = (product < 0) != (denominator < 0);
    long long magnitude = (product < 0 ? -product : product) + half;
    long long quotient = magnitude / (denominator < 0 ? -denominator : denominator);
    return static_cast<int>(negative ? -quotient : quotient);
}

// ---- Large text ------------------------------------------------------------

namespace {

// Qt's own limit (QT_MAX_CACHED_GLYPH_SIZE): glyphs of more pixels than this
// are filled from their outlines.
constexpr int LargestCachedGlyph = 64;
// What the kept images may hold together, the least recently drawn going
// first past it, and how many texts drawn once are remembered.
constexpr std::size_t TextImageBudget = 16 << 20;
constexpr std::size_t TextsSeenOnce = 4096;

void drawText(QPainter& painter, const QRect& area, int flags, const QFont& font, const QColor& colour,
              const QString& text) {
    painter.setFont(font);
    painter.setPen(colour);
    if (flags)
        painter.drawText(area, flags, text);
    else
        painter.drawText(QPoint(area.left(), area.top() + QFontMetrics(font).ascent()), text);
}

struct TextImage {
    QImage image;
    QPoint at;  // the image's place in the area
};

class TextImages {
public:
    // The image of a text drawn before; null the first time, which the
    // caller draws itself: most texts of a task are drawn once.
    const TextImage* find(const QRect& area, int flags, const QFont& font, const QColor& colour, const QString& text) {
        const QString key = font.key() + QLatin1Char('|') + QString::number(colour.rgba(), 16) + QLatin1Char('|') +
                            QString::number(flags) + QLatin1Char('|') + QString::number(area.width()) +
                            QLatin1Char('x') + QString::number(area.height()) + QLatin1Char('|') + text;
        if (auto it = index_.find(key); it != index_.end()) {
            kept_.splice(kept_.end(), kept_, it->second);
            return &it->second->second;
        }
        if (seenOnce_.size() >= TextsSeenOnce) seenOnce_.clear();
        if (seenOnce_.insert(key).second) return nullptr;
        seenOnce_.erase(key);
        kept_.emplace_back(key, draw(area.size(), flags, font, colour, text));
        index_.emplace(key, std::prev(kept_.end()));
        bytes_ += bytesOf(kept_.back());
        while (bytes_ > TextImageBudget && kept_.size() > 1) {
            bytes_ -= bytesOf(kept_.front());
            index_.erase(kept_.front().first);
            kept_.pop_front();
        }
        return &kept_.back().second;
    }

private:
    // The text's ink lies within its laid-out rectangle grown by half an em
    // (overhangs, accents), which may reach beyond the area, as Qt's text
    // does.
    static TextImage draw(const QSize& size, int flags, const QFont& font, const QColor& colour, const QString& text) {
        const QRect whole(QPoint(0, 0), size);
        const int margin = QFontInfo(font).pixelSize() / 2;
        const QRect ink =
            QFontMetrics(font).boundingRect(whole, flags, text).adjusted(-margin, -margin, margin, margin);
        TextImage made{QImage(ink.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied), ink.topLeft()};
        made.image.fill(Qt::transparent);
        QPainter painter(&made.image);
        painter.translate(-ink.topLeft());
        drawText(painter, whole, flags, font, colour, text);
        return made;
    }

    using Kept = std::pair<QString, TextImage>;
    static std::size_t bytesOf(const Kept& kept) { return static_cast<std::size_t>(kept.second.image.sizeInBytes()); }

    std::list<Kept> kept_;  // the least recently drawn first
    std::unordered_map<QString, std::list<Kept>::iterator> index_;
    std::unordered_set<QString> seenOnce_;
    std::size_t bytes_ = 0;
};

}  // namespace

void DrawTextInArea(QPainter& painter, const QRect& area, int flags, const QFont& font, const QColor& colour,
                    const QString& text) {
    const QTransform& transform = painter.transform();
    const bool wholePixels = transform.type() <= QTransform::TxTranslate && transform.dx() == int(transform.dx()) &&
                             transform.dy() == int(transform.dy()) && painter.device()->devicePixelRatio() == 1;
    static TextImages images;
    const TextImage* kept = !text.isEmpty() && wholePixels && QFontInfo(font).pixelSize() > LargestCachedGlyph
                                ? images.find(area, flags, font, colour, text)
                                : nullptr;
    if (kept)
        painter.drawImage(area.topLeft() + kept->at, kept->image);
    else
        drawText(painter, area, flags, font, colour, text);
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

// A control is measured again each time its font or text changes, and
// while a panel is built most of those measures repeat one already made (a
// label measures its blank when made, then again in its parent's font, then
// its caption; every fit of a caption takes its proportion): each would
// shape the text anew. Measures are kept by the font's name, height and
// styles (all that they depend on) and the text; past the limit all are
// dropped.
namespace {

constexpr std::size_t MeasuresKept = 4096;

template <typename Measure>
auto keptMeasure(std::unordered_map<std::string, Measure>& kept, const TFont& font, const AnsiString& text,
                 Measure (*measure)(const TFont&, const AnsiString&)) {
    std::string key(font.Name().view());
    key += '|' + std::to_string(font.Height) + '|';
    for (TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
        key += font.Style().Contains(style) ? '1' : '0';
    key += '|';
    key += text.view();
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    const Measure measured = measure(font, text);
    if (kept.size() >= MeasuresKept) kept.clear();
    kept.emplace(std::move(key), measured);
    return measured;
}

TSize measureExtent(const TFont& font, const AnsiString& text) {
    QFontMetrics metrics(ToQFont(font));
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

TTextProportion measureProportion(const TFont& font, const AnsiString& text) {
    const QFont q = ToQFont(font);
    const QRawFont raw = QRawFont::fromFont(q);
    const QList<quint32> glyphs = raw.glyphIndexesForString(ToQString(text));
    const QList<QPointF> kerned =
        raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics | QRawFont::KernedAdvances);
    const QList<QPointF> plain = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    TTextProportion proportion;
    proportion.pixels = q.pixelSize();
    proportion.glyphs = static_cast<int>(glyphs.size());
    double width = 0;
    for (qsizetype i = 0; i < kerned.size(); ++i) {
        width += kerned[i].x();
        if (kerned[i].x() != plain[i].x()) ++proportion.kernedPairs;
    }
    proportion.cx = width / proportion.pixels;
    proportion.cy = QFontMetricsF(q).height() / proportion.pixels;
    return proportion;
}

}  // namespace

TSize TextExtentOf(const TFont& font, const AnsiString& text) {
    static std::unordered_map<std::string, TSize> kept;
    return keptMeasure(kept, font, text, &measureExtent);
}

TTextProportion TextProportionOf(const TFont& font, const AnsiString& text) {
    static std::unordered_map<std::string, TTextProportion> kept;
    return keptMeasure(kept, font, text, &measureProportion);
}

// The design advances are held to 1/64 pixel at the proportion's size.
double TTextProportion::WidthMargin(int pixelSize) const {
    return glyphs * (0.75 + static_cast<double>(pixelSize) / pixels / 64) + 0.5 * kernedPairs + 1;
}

double TTextProportion::HeightMargin(int pixelSize) const { return 1 + static_cast<double>(pixelSize) / pixels; }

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
    const QRect area(x, y, metrics.horizontalAdvance(s), metrics.height());
    if (brush_->Style != bsClear) painter_->fillRect(area, ToQColor(brush_->Color));
    DrawTextInArea(*painter_, area, 0, font, ToQColor(font_->Color), s);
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

std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
unsigned le16(const unsigned char* p) { return static_cast<unsigned>(p[0] | p[1] << 8); }

// Walks RLE data from its start to the end of its last row and returns the
// bytes it takes, or 0 unless it writes every pixel: Qt's reader leaves the
// pixels it skips uninitialised, so data that ends early, an end-of-bitmap
// code before the last pixel, a line ended short and a move (all legal
// ways of leaving pixels to the background) are refused alike.
std::size_t rleExtent(const unsigned char* data, std::size_t size, long long width, long long height, bool fourBit) {
    long long row = 0, x = 0;
    std::size_t at = 0;
    while (at + 2 <= size) {
        const unsigned count = data[at], code = data[at + 1];
        at += 2;
        if (count > 0) {
            x += count;  // a run of one value
        } else if (code == 0 || code == 1) {
            if (x != width) return 0;  // end of line, or end of bitmap
            x = 0;
            if (++row == height) return at;
            if (code == 1) return 0;
        } else if (code == 2) {
            return 0;  // a move
        } else {
            const std::size_t bytes = fourBit ? (code + 1) / 2 : code;  // literal values, padded to a word
            at += bytes + (bytes & 1);
            x += code;
        }
        if (x > width || at > size) return 0;
    }
    return 0;
}

// What a bitmap file's headers promise, checked before any decoding.
struct BitmapLayout {
    int width = 0, height = 0;
    bool topDown = false;
    unsigned bits = 0;
    bool uncompressed = false;
    std::size_t offset = 0;  // of the pixel data
    std::size_t extent = 0;  // the bytes the file takes, 0 for no whole bitmap
};

// Rows of uncompressed pixels are padded to whole 32-bit words.
std::size_t bitmapStride(const BitmapLayout& layout) {
    return (static_cast<std::size_t>(layout.width) * layout.bits + 31) / 32 * 4;
}

constexpr std::size_t BitmapFileHeader = 14;
enum BitmapCompression : unsigned { biRgb, biRle8, biRle4, biBitFields };

// The info header's fields that the layout takes; the height is negative
// for a top-down bitmap.
struct BitmapInfo {
    long long width = 0, height = 0;
    unsigned bits = 0, compression = biRgb;
};

// The Windows (40 bytes and later) and OS/2 (12 bytes) info headers; false
// for any other kind, or one that the data cuts short.
bool readBitmapInfo(const unsigned char* data, std::size_t size, std::size_t infoSize, BitmapInfo& info) {
    const unsigned char* header = data + BitmapFileHeader;
    if (infoSize == 12) {
        info = {le16(header + 4), le16(header + 6), le16(header + 10), biRgb};
        return true;
    }
    const bool windows = infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 108 || infoSize == 124;
    if (!windows || size < BitmapFileHeader + infoSize) return false;
    info = {static_cast<std::int32_t>(le32(header + 4)), static_cast<std::int32_t>(le32(header + 8)), le16(header + 14),
            le32(header + 16)};
    return true;
}

bool withinPictureLimits(long long width, long long height) {
    return width >= 1 && height >= 1 && width <= MaxPictureSide && height <= MaxPictureSide &&
           width * height <= MaxPicturePixels;
}

// 1, 4, 8, 16, 24 and 32 bits a pixel uncompressed, with bit fields at 16
// and 32, RLE at 4 and 8 bits.
bool knownCoding(unsigned compression, unsigned bits) {
    return (compression == biRgb && (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
           (compression == biRle8 && bits == 8) || (compression == biRle4 && bits == 4) ||
           (compression == biBitFields && (bits == 16 || bits == 32));
}

// The bytes the file takes up to the end of its pixel data, or 0 when the
// data does not hold the pixels whole.
std::size_t bitmapExtent(const unsigned char* data, std::size_t size, const BitmapLayout& layout,
                         unsigned compression) {
    const std::size_t available = size - layout.offset;
    std::size_t pixels;
    if (compression == biRle8 || compression == biRle4) {
        pixels = rleExtent(data + layout.offset, available, layout.width, layout.height, compression == biRle4);
    } else {
        pixels = bitmapStride(layout) * static_cast<std::size_t>(layout.height);
        if (pixels > available) pixels = 0;
    }
    return pixels ? layout.offset + pixels : 0;
}

// Read: what readBitmapInfo and knownCoding take. Refused (extent 0):
// embedded JPEG or PNG, other headers, top-down RLE, sizes over the picture
// limits, pixel data past the end.
BitmapLayout bitmapLayout(const unsigned char* data, std::size_t size) {
    if (size < BitmapFileHeader + 12 || data[0] != 'B' || data[1] != 'M') return {};
    const std::size_t offset = le32(data + 10), infoSize = le32(data + 14);
    BitmapInfo info;
    if (!readBitmapInfo(data, size, infoSize, info)) return {};
    const bool topDown = info.height < 0;
    const long long height = topDown ? -info.height : info.height;
    if (!withinPictureLimits(info.width, height) || offset < BitmapFileHeader + infoSize || offset > size ||
        !knownCoding(info.compression, info.bits)) {
        return {};
    }
    const bool rle = info.compression == biRle8 || info.compression == biRle4;
    if (rle && topDown) return {};
    BitmapLayout layout{
        static_cast<int>(info.width), static_cast<int>(height), topDown, info.bits, info.compression == biRgb, offset};
    layout.extent = bitmapExtent(data, size, layout, info.compression);
    return layout;
}

// A palette shorter than its pixels' values would make them show colours
// that are in no file.
bool indexesInPalette(const QImage& image) {
    const int colours = image.colorCount();
    if (colours == 0 || colours >= 1 << image.depth()) return true;
    for (int y = 0; y < image.height(); ++y) {
        if (image.format() == QImage::Format_Indexed8) {  // the common case, read as bytes
            const uchar* row = image.constScanLine(y);
            if (std::any_of(row, row + image.width(), [colours](uchar v) { return v >= colours; })) return false;
            continue;
        }
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelIndex(x, y) >= colours) return false;
        }
    }
    return true;
}

// Uncompressed 24-bit pixels, the kind every bitmap of the archive is, are
// read here: going through Qt's image reader costs more than the decoding,
// since its first use scans, and loads, every image format plugin installed.
// A null image when its memory cannot be had.
QImage decodeRgb24(const unsigned char* data, const BitmapLayout& layout) {
    QImage image(layout.width, layout.height, QImage::Format_RGB32);
    if (image.isNull()) return image;
    const std::size_t stride = bitmapStride(layout);
    for (int y = 0; y < layout.height; ++y) {
        const unsigned char* in =
            data + layout.offset + stride * static_cast<std::size_t>(layout.topDown ? y : layout.height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < layout.width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

}  // namespace

// Only the bytes the headers promise reach a reader, once they are known to
// be there: a bitmap is shown whole or not at all.
void TBitmap::LoadFromStream(TMemoryStream* stream) {
    auto [data, size] = remainder(stream);
    const BitmapLayout layout = data ? bitmapLayout(data, size) : BitmapLayout{};
    QImage image;
    bool ok = layout.extent > 0 && layout.extent <= static_cast<std::size_t>(std::numeric_limits<int>::max());
    if (ok && layout.uncompressed && layout.bits == 24)
        ok = !(image = decodeRgb24(data, layout)).isNull();
    else
        ok = ok && image.loadFromData(data, static_cast<int>(layout.extent), "BMP") && indexesInPalette(image);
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
