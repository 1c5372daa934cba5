// Where the framework's values meet Qt: code page 1250 texts, colours and
// fonts. Every text that reaches or leaves a widget passes through here.
#pragma once

#include "AnsiString.h"
#include "Color.h"

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;
class QRect;
class TFont;

QString ToQString(const AnsiString& text);
// Characters the code page lacks become "?".
AnsiString FromQString(const QString& text);
QColor ToQColor(TColor color);
// Windows font names are served by metric-compatible free fonts ("Arial" and
// "MS Sans Serif" by Liberation Sans, "Verdana" by DejaVu Sans), sized in
// pixels at 96 pixels per inch, so that text measures the same on every
// machine and platform plugin.
QFont ToQFont(const TFont& font);

// A 3D frame ring `width` pixels wide along the inside of r (light on the
// top left when raised), then r shrunk to what lies inside it.
void DrawBevel(QPainter& painter, QRect& r, bool raised, int width = 1);
