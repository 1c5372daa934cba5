#include "TGotowe.h"

#include "SizeSearch.h"

#include <algorithm>
#include <limits>

namespace {

constexpr TColor Face = static_cast<TColor>(0x95F2F0);
constexpr int MaxShrinkSteps = 51;

}  // namespace

TGotowe::TGotowe(TWinControl* owner) : TPanel(owner) {
    shape = new TShape(owner);
    label = new TLabel(owner);
    Parent = owner;
    BevelOuter = bvNone;
    init();
    resize();
}

void TGotowe::init() {
    shape->Parent = this;
    shape->Brush->Color = Face;
    shape->Align = alClient;
    shape->Pen->Width = 2;
    ParentColor = true;
    // Not sized by its text, it measures no font it takes.
    label->AutoSize = false;
    label->Parent = this;
    label->Caption = "GOTOWE";
    label->Transparent = true;
    label->Alignment = taCenter;
    label->Layout = tlCenter;
    label->Align = alClient;
    label->BringToFront();
    widthProportion = 1.0f / 7.0f;
    heightProportion = 1.0f / 19.0f;
    leftFactor = 1.5f;
    topFactor = 3.0f;
    resize();
}

// The products are formed in double from the float factors, so a factor held
// slightly above its decimal value (1.7) can take a pixel off after the
// subtraction.
void TGotowe::resize() {
    const TWinControl* parent = Parent;
    if (!parent) return;
    Width = static_cast<int>(parent->Width * static_cast<double>(widthProportion));
    Height = static_cast<int>(parent->Height * static_cast<double>(heightProportion));
    fitFont();
    setPosition();
}

void TGotowe::setPosition() {
    const TWinControl* parent = Parent;
    if (!parent) return;
    Left = static_cast<int>(parent->Width - Width * static_cast<double>(leftFactor));
    Top = static_cast<int>(parent->Height - Height * static_cast<double>(topFactor));
}

// Starts from half the height and only ever shrinks; a caption too wide even
// for the smallest sizes stops after a fixed number of steps, and never
// below one point. The size is the one shrinking a point at a time would
// stop at, found with the fewest sizes measured: each loads a font.
void TGotowe::fitFont() {
    const int start = Height / 2 + 2;
    label->Font->Size = start;
    if (start <= 1) return;
    // The label measures a blank for an empty caption.
    const AnsiString caption = label->Caption;
    const AnsiString text = caption.IsEmpty() ? AnsiString(" ") : caption;
    // Measured as the label would measure itself, width alone: wider than
    // Width - 8 means not narrower than Width - 7.
    TFont font;
    font.Assign(label->Font);
    const int smallest = std::max(1, start - MaxShrinkSteps);
    const int tooWide = firstSizeNotFitting(
        TextShare(font, text, Width - 7, std::numeric_limits<int>::max(), proportionAtFirstHeight(font, text)), start,
        smallest, start);
    label->Font->Size = std::max(smallest, tooWide - 1);
}
