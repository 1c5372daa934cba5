/*
 * Stateless conversions between the framework's values and Qt's, plus a bevel painter. Text goes
 * through the code page tables one character at a time in both directions, and a font's family
 * name takes the same route once its substitutes have been tried.
 */
#include "QtConversion.h"

#include "Cp1250.h"
#include "Graphics.h"

#include <QPainter>
#include <cstdlib>
#include <utility>

QString ToQString(const AnsiString& text) {
    QString out;
    out.reserve(text.Length());
    for (unsigned char c : text.view()) {
        auto u = cp1250::toUnicode(c);
        // One QChar per byte, even for a byte without a mapping, so positions in both strings
        // agree.
        out.append(u ? QChar(static_cast<char16_t>(*u)) : QChar::ReplacementCharacter);
    }
    return out;
}

AnsiString FromQString(const QString& text) {
    std::string out;
    out.reserve(text.size());
    // Composed first: a letter typed or pasted as base + combining mark
    // ("a" + ogonek) is the code page's one letter.
    for (char32_t u : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        // Working on whole code points makes a character outside the BMP one "?", not two.
        auto c = cp1250::fromUnicode(u);
        out.push_back(static_cast<char>(c ? *c : '?'));
    }
    return AnsiString(std::string_view(out));
}

QColor ToQColor(TColor color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

namespace {

QString familyFor(const AnsiString& name) {
    // Only the comparison ignores case; an unmatched name is passed on as written.
    AnsiString lower = name.LowerCase();
    if (lower == "arial" || lower == "ms sans serif") return QStringLiteral("Liberation Sans");
    if (lower == "verdana") return QStringLiteral("DejaVu Sans");
    return ToQString(name);
}

}  // namespace

QFont ToQFont(const TFont& font) {
    QFont q(familyFor(font.Name));
    // Height may be negative: -13 gives 13 pixels. Zero becomes 1, as Qt rejects pixel sizes below
    // 1.
    q.setPixelSize(std::max(1, std::abs(font.Height())));
    q.setBold(font.Style().Contains(fsBold));
    q.setItalic(font.Style().Contains(fsItalic));
    q.setUnderline(font.Style().Contains(fsUnderline));
    q.setStrikeOut(font.Style().Contains(fsStrikeOut));
    // Whole-pixel glyph advances, like the platform's own text measures,
    // and the same under every platform plugin.
    q.setHintingPreference(QFont::PreferFullHinting);
    // Qt must not borrow missing glyphs from another font, whose metrics would differ.
    q.setStyleStrategy(QFont::NoFontMerging);
    return q;
}

void DrawBevel(QPainter& painter, QRect& r, bool raised, int width) {
    QColor light(255, 255, 255), dark(160, 160, 160);
    if (!raised) std::swap(light, dark);
    for (int i = 0; i < width; ++i) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), light);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), light);
        // Drawn after the first two edges, so the bottom-left and top-right corners take this
        // colour.
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
        // The next ring starts inside this one: width 2 turns 20x20 into 16x16.
        r.adjust(1, 1, -1, -1);
    }
}
