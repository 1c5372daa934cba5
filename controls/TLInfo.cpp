/*
 * The constructor only fixes the label's look and parent; the band gets its height and vertical
 * place when resize is called with a parent set.
 */
#include "TLInfo.h"

TLInfo::TLInfo(TWinControl* owner) : TLabel(owner) {
    Parent = owner;
    init();
}

void TLInfo::init() {
    AutoSize = false;
    Transparent = true;
    Alignment = taCenter;
    Layout = tlCenter;
    Left = 0;
}

void TLInfo::resize() {
    const TWinControl* parent = Parent;
    if (!parent) return;
    // A parent 600 high gives a band 100 high with its top at 250.
    const int height = parent->Height / 6;
    SetBounds(Left, (parent->Height - height) / 2, parent->Width, height);
}
