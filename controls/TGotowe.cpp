#include "TGotowe.h"

#include "SizeSearch.h"

#include <algorithm>
#include <memory>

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
    label->Parent = this;
    label->Caption = "GOTOWE";
    label->AutoSize = false;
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
// stop at, found with the fewest sizes tried: each loads a font.
void TGotowe::fitFont() {
    const int start = Height / 2 + 2;
    label->Font->Size = start;
    std::unique_ptr<TLabel> probe(new TLabel(Owner));
    probe->Font = label->Font;
    probe->Caption = label->Caption;
    probe->AutoSize = true;
    if (start <= 1) return;
    // Wider than Width - 8 means not narrower than Width - 7.
    const int smallest = std::max(1, start - MaxShrinkSteps);
    const int tooWide = firstSizeNotFitting(
        [&](int size) {
            probe->Font->Size = size;
            return shareOfLimit(probe->Width, Width - 7);
        },
        start, smallest, start);
    label->Font->Size = std::max(smallest, tooWide - 1);
}
