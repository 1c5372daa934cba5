// The control bar's fifteen layouts in four families: block layouts with the
// icons beside or above the buttons, row layouts, and centred layouts whose
// buttons derive from the bar's size alone. Every layout places the icons
// first, then makes its buttons, fits their fonts, gives them their final
// places, and ends with the status area.
#include "ControlPanel.h"

struct BarSlot {
    // Lets barButton store the new button in the right field of the bar without a case for each
    // name.
    ControlButton* ControlPanel::*field;
    const char* name;
    const char* caption;
};

namespace {

constexpr BarSlot Tak{&ControlPanel::PTak, "PTak", "TAK"};
constexpr BarSlot Nie{&ControlPanel::PNie, "PNie", "NIE"};
constexpr BarSlot Gotowe{&ControlPanel::PGotowe, "PGotowe", "GOTOWE"};
constexpr BarSlot Dobrze{&ControlPanel::PDobrze, "PDobrze", "DOBRZE"};
constexpr BarSlot Zle{&ControlPanel::PZle, "PZle", "ŹLE"};
constexpr BarSlot MinalCzas{&ControlPanel::PMinalCzas, "PMinalCzas", "MINĄŁ CZAS"};
constexpr BarSlot Dalej{&ControlPanel::PDalej, "PDalej", "DALEJ"};
// Shares its field and Name with Next below, so a layout may build one of the two but not both.
constexpr BarSlot NextSentence{&ControlPanel::PNext, "PNext", "NASTĘPNE ZDANIE"};
constexpr BarSlot Next{&ControlPanel::PNext, "PNext", "NASTĘPNE"};

// Moves an icon sideways to stand centred over a button.
void centreOver(TControl* icon, const TControl* button) {
    // Reads the button's Left and Width, so the button must have both by then. A button at 100, 60
    // wide, puts an icon of 40 at 110. A null icon is skipped.
    if (icon) icon->Left = button->Left + button->Width / 2 - icon->Width / 2;
}

}  // namespace

// ---- shared pieces ---------------------------------------------------------

ControlPanel::Block ControlPanel::block(double rightMargins, double bottomMargins) const {
    const int w = Width, h = Height;
    // Width of the block in pixels, before its right margin comes off. The gaps between icons are
    // fractions of this same number.
    const int a = w * blockPercent / 100;
    // A bar of 1000 by 100 with 40 percent and one margin each way gives left 600, top 5, right
    // 976, bottom 94. The top is 5 and not 6 because the single-precision factor lies just under
    // 0.06 and the product is truncated.
    return {w - a, static_cast<int>(s(h)), static_cast<int>(w - rightMargins * s(a)),
            static_cast<int>(h - bottomMargins * s(h))};
}

void ControlPanel::addClock(int side, int left, int top) {
    clock = new CClock(this, archive);
    clock->setParent(this);
    clock->setSize(side);
    // Hands back the width the clock has after the first call, so that width has the last word,
    // not `side`.
    clock->setSize(clock->Width);
    clock->Left = left;
    clock->Top = top;
}

void ControlPanel::addSpeaker(int side, int left, int top) {
    speaker = new TImage(this);
    // Scales the bitmap to the square set below, whatever its own size.
    speaker->Stretch = true;
    speaker->Parent = this;
    speaker->Width = side;
    speaker->Height = speaker->Width;
    archive.loadImage("std\\_głośnik.bmp", speaker, false);
    speaker->Left = left;
    speaker->Top = top;
}

void ControlPanel::placeIconsBeside(Block& r, bool withSpeaker, bool withClock, double k) {
    const int a = Width * blockPercent / 100;
    // One share for each icon and one for the buttons that get the rest.
    const int n = 1 + (withSpeaker ? 1 : 0) + (withClock ? 1 : 0);
    if (n == 1) return;
    const int rh = r.height();
    // The block of 376 by 89 from a 400 pixel share gives, with both icons, (376 - 48) / 3 = 109,
    // cut to the height of 89 so that the squares stay inside the block.
    const double x = (r.width() - 2 * s(a)) / n;
    const int side = x > rh ? rh : static_cast<int>(x);
    // Moves the block's right edge past the icon just placed and its gap. With the numbers above
    // and k = 0.5 the clock stands at 887 and the edge goes to 976 - 12 - 89 = 875; after the
    // speaker it is 774, which leaves the buttons 174 pixels.
    auto nextLeft = [&] { r.right = static_cast<int>(r.right - k * s(a) - side); };
    if (withClock) {
        addClock(side, r.right - side, r.top);
        nextLeft();
    }
    if (withSpeaker) {
        addSpeaker(side, r.right - side, r.top);
        nextLeft();
    }
}

int ControlPanel::placeIconsAbove(const Block& r, bool withSpeaker, bool withClock, long double f) {
    // Callers add the result to the top of their button area, so without icons that area starts
    // one pixel higher than the margin alone would put it.
    if (!withSpeaker && !withClock) return -1;
    const int a = Width * blockPercent / 100;
    // Always half the width less one gap, so a single icon comes out as large as each of two.
    const double x1 = (r.width() - s(a)) * 0.5;
    const long double x2 = (r.height() - s(Height)) * f;
    // The tighter of the two limits wins. In a block of 376 by 89 on a bar 100 high, the width
    // allows 176 and half the height 41, so the side is 41.
    const int side = x1 > x2 ? static_cast<int>(x2) : static_cast<int>(x1);
    // Both stand at the right end for now; they move once the buttons stand.
    if (withClock) addClock(side, r.right - side, r.top);
    if (withSpeaker) addSpeaker(side, static_cast<int>(r.right - 2 * side - s(a)), r.top);
    return side;
}

ControlButton* ControlPanel::barButton(const BarSlot& slot) {
    // A reference to the field, so the assignment below fills it. An earlier button is not freed
    // here; the old children must be gone before a layout is built.
    ControlButton*& button = this->*slot.field;
    button = new ControlButton(this);
    button->Name = slot.name;
    button->Parent = this;
    button->Caption = slot.caption;
    button->Font->Name = "Arial";
    // The caption is fitted on the canvas font, which is set apart from the button's own Font, so
    // both need the same face.
    button->Canvas->Font->Name = "Arial";
    button->Color = clLime;
    return button;
}

// Used by the centred layouts; the buttons of the block and row layouts get no press handlers
// here.
void ControlPanel::highlightOnPress(ControlButton* button) {
    button->OnMouseUp = Closure(this, &ControlPanel::ButtonMouseUp);
    button->OnMouseDown = Closure(this, &ControlPanel::ButtonMouseDown);
}

// Leaves the height to the caller, which knows it only from the rest of its layout. On a bar 1000
// wide the button is 142 wide and starts at 500 - 71 = 429.
ControlButton* ControlPanel::centredButton(const BarSlot& slot) {
    ControlButton* button = barButton(slot);
    button->Width = Width / 7;
    button->Left = Width / 2 - button->Width / 2;
    button->Top = Height / 16;
    highlightOnPress(button);
    return button;
}

// Copies the height of `main` and measures from its Left, so `main` must be finished first. With
// `main` at 429 on a bar 1000 wide it lands at 429 - 142 - 10 = 277.
void ControlPanel::placeLeftOf(ControlButton* button, const ControlButton* main) {
    const int w = Width;
    button->Width = w / 7;
    button->Top = Height / 16;
    button->Height = main->Height;
    button->Left = static_cast<int>(main->Left - w / 7 - 0.01 * w);
    highlightOnPress(button);
}

void ControlPanel::standOn(int bottom, int height, std::initializer_list<ControlButton*> buttons) {
    for (ControlButton* b : buttons) {
        // Lets callers pass an optional button without testing for it.
        if (!b) continue;
        b->Height = height;
        b->Top = bottom - height;
    }
}

// ---- block layouts ---------------------------------------------------------

// The font limit is the upper buttons' width: the captions grow in lock-step,
// so the narrowest button bounds them all.
void ControlPanel::buildBlockButtons(const Block& q, const BarSlot& upperLeft, const BarSlot& upperRight,
                                     const BarSlot& across, int buttonHeight) {
    const int qw = q.width();
    // Half the width less half a gap: 376 gives 176. The right button is set from the right edge,
    // so pixels lost to truncation widen the gap, here to 24, and both outer edges stay flush.
    const int w = static_cast<int>(0.5 * qw - 0.5 * s(qw));
    ControlButton* left = barButton(upperLeft);
    left->Left = q.left;
    left->Top = q.top;
    left->Width = w;
    ControlButton* right = barButton(upperRight);
    right->Top = q.top;
    right->Width = w;
    right->Left = q.right - w;
    ControlButton* bottom = barButton(across);
    bottom->Width = qw;
    bottom->Left = q.left;
    fitButtonFonts(left, right, bottom, nullptr, w, buttonHeight);
    left->Height = buttonHeight;
    right->Height = buttonHeight;
    // Bottom aligned, so whatever height the two rows do not use becomes the gap between them.
    standOn(q.bottom, buttonHeight, {bottom});
}

void ControlPanel::buildLayout0(bool withSpeaker, bool withClock) {
    Block q = block(1, 0.5);
    placeIconsBeside(q, withSpeaker, withClock, 0.5);
    // A full bar margin comes off each row, which leaves two between them. On a bar 100 high the
    // block is 92 high, each row 46 - 6 = 40, and the gap 12.
    buildBlockButtons(q, Tak, Nie, Gotowe, static_cast<int>(0.5 * q.height() - s(Height)));
    buildPanelInfo();
}

void ControlPanel::buildLayout5(bool withSpeaker, bool withClock) {
    Block q = block(1, 1);
    placeIconsBeside(q, withSpeaker, withClock, 1);
    // The half is an integer one here.
    buildBlockButtons(q, Dobrze, Zle, MinalCzas, static_cast<int>(q.height() / 2 - s(Height)));
    buildPanelInfo();
}

void ControlPanel::buildBlockUnderIcons(bool withSpeaker, bool withClock, const BarSlot& upperLeft,
                                        const BarSlot& upperRight, const BarSlot& across) {
    const Block r = block(1, 1);
    const int side = placeIconsAbove(r, withSpeaker, withClock, 0.5L);
    // What is left under the icons, one bar margin further down. With the top at 5 and icons of 41
    // on a bar 100 high it runs from 51 to 94.
    const Block q{r.left, static_cast<int>(s(Height) + r.top + side), r.right, r.bottom};
    const int qh = q.height();
    // The margin is taken from this smaller height, not from the bar's: 43 gives 21 - 2.58, so
    // rows of 18 with 7 between them.
    buildBlockButtons(q, upperLeft, upperRight, across, static_cast<int>(qh / 2 - s(qh)));
    // The icons could not be placed sideways before the buttons had their places. One that was not
    // built must be null here to be skipped.
    centreOver(speaker, this->*upperLeft.field);
    centreOver(clock, this->*upperRight.field);
}

void ControlPanel::buildLayout1(bool withSpeaker, bool withClock) {
    buildBlockUnderIcons(withSpeaker, withClock, Tak, Nie, Gotowe);
    buildPanelInfo();
}

void ControlPanel::buildLayout6(bool withSpeaker, bool withClock) {
    buildBlockUnderIcons(withSpeaker, withClock, Dobrze, Zle, MinalCzas);
    buildPanelInfo();
}

// One button across the block under the icons, which end at its right edge.
void ControlPanel::buildLayout3(bool withSpeaker, bool withClock) {
    const Block r = block(1, 1);
    // With a single row of buttons below, the icons may take two thirds of the height, not half.
    const int side = placeIconsAbove(r, withSpeaker, withClock, 2.0L / 3);
    const Block q{r.left, static_cast<int>(s(Height) + r.top + side), r.right, r.bottom};
    // A block 89 high on a bar 100 high gives icons of 55, leaves 29 below them, and makes the
    // button 27 high.
    const int qh = q.height(), buttonHeight = static_cast<int>(qh - s(qh));
    ControlButton* d = barButton(Dalej);
    d->Left = r.left;
    d->Width = r.width();
    fitButtonFonts(d, nullptr, nullptr, nullptr, r.width(), buttonHeight);
    standOn(r.bottom, buttonHeight, {d});
    if (clock) clock->Left = r.right - clock->Width;
    if (speaker) {
        const int a = Width * blockPercent / 100;
        // The clock has just been moved, and its new Left is the base for the speaker. Without a
        // clock the speaker takes the right edge itself.
        const int x = clock ? static_cast<int>(clock->Left - s(a)) : r.right;
        speaker->Left = x - speaker->Width;
    }
    buildPanelInfo();
}

// ---- row layouts -----------------------------------------------------------

void ControlPanel::buildRowOfThree(const Block& q, const BarSlot* nextSlot) {
    const int qw = q.width();
    // Three widths and two gaps come to less than the whole: 200 gives buttons of 56, and the last
    // one ends at about 190.
    const int w = static_cast<int>(0.3 * qw - 0.3 * s(qw));
    const int buttonHeight = static_cast<int>(0.8 * q.height() - s(Height));
    ControlButton* d = barButton(Dobrze);
    ControlButton* z = barButton(Zle);
    ControlButton* mc = barButton(MinalCzas);
    ControlButton* n = nextSlot ? barButton(*nextSlot) : nullptr;
    for (ControlButton* b : {d, z, mc, n})
        if (b) b->Width = w;
    fitButtonFonts(d, z, mc, n, w, buttonHeight);
    // The buttons reach up four fifths of the block less a margin, while icons beside them start
    // at the block's top.
    standOn(q.bottom, buttonHeight, {d, z, mc, n});
    mc->Left = q.left;
    // Each Left builds on the one before, so the order MINĄŁ CZAS, DOBRZE, ŹLE must be kept.
    d->Left = static_cast<int>(s(qw) + mc->Left + w);
    z->Left = static_cast<int>(s(qw) + d->Left + w);
    // Outside the block, over the status area; with a wide block it runs
    // past the bar's left edge, and is kept so.
    if (n) n->Left = static_cast<int>(q.left - w - s(qw));
}

void ControlPanel::buildLayout7(bool withSpeaker, bool withClock) {
    Block q = block(0.5, 1);
    placeIconsBeside(q, withSpeaker, withClock, 0.5);
    buildRowOfThree(q, nullptr);
    buildPanelInfo();
}

void ControlPanel::buildLayout8(bool withSpeaker, bool withClock) {
    Block q = block(0.5, 1);
    placeIconsBeside(q, withSpeaker, withClock, 0.5);
    // The extra button comes with the speaker: without one the row has its three buttons alone.
    buildRowOfThree(q, withSpeaker ? &NextSentence : nullptr);
    buildPanelInfo();
}

void ControlPanel::buildLayout4(bool withSpeaker, bool withClock) {
    Block q = block(0.5, 1);
    placeIconsBeside(q, withSpeaker, withClock, 0.5);
    const int qw = q.width();
    // Wider shares than in the row of three, since two buttons and one gap fill the block: 200
    // gives 86 each, 184 in all with the gap.
    const int w = static_cast<int>(0.45 * qw - 0.3 * s(qw));
    const int buttonHeight = static_cast<int>(0.8 * q.height() - s(Height));
    ControlButton* d = barButton(Dalej);
    ControlButton* mc = barButton(MinalCzas);
    d->Width = w;
    mc->Width = w;
    fitButtonFonts(d, nullptr, mc, nullptr, w, buttonHeight);
    // The shorter caption takes the longer one's size.
    d->Canvas->Font->Size = mc->Canvas->Font->Size;
    standOn(q.bottom, buttonHeight, {d, mc});
    mc->Left = q.left;
    d->Left = static_cast<int>(s(qw) + mc->Left + w);
    buildPanelInfo();
}

void ControlPanel::buildLayout9(bool withSpeaker, bool withClock) {
    Block q = block(0.5, 1);
    placeIconsBeside(q, withSpeaker, withClock, 1);
    const int qw = q.width();
    const int buttonHeight = static_cast<int>(0.7 * q.height() - s(Height));
    ControlButton* d = barButton(Dalej);
    d->Width = qw;
    d->Left = q.left;
    ControlButton* n = nullptr;
    // As in layout 8 the speaker flag decides on this button; `n` stays null without it, and the
    // calls below allow for that.
    if (withSpeaker) {
        n = barButton(NextSentence);
        // As wide as DALEJ, so the one width limit below holds for both captions.
        n->Width = qw;
        // As in layout 8: left of the block, past the bar's edge when wide.
        n->Left = static_cast<int>(d->Left - qw - s(qw));
    }
    fitButtonFonts(d, n, nullptr, nullptr, qw, buttonHeight);
    standOn(q.bottom, buttonHeight, {d, n});
    buildPanelInfo();
}

// ---- centred layouts -------------------------------------------------------

void ControlPanel::buildCentredTrio(const BarSlot& mainSlot, const BarSlot& upperSlot, const BarSlot& lowerSlot,
                                    const BarSlot* asideSlot) {
    const int w = Width, h = Height;
    ControlButton* main = centredButton(mainSlot);
    ControlButton* upper = barButton(upperSlot);
    // One hundredth of the bar right of the main button: on a bar 1000 wide, 10 + 429 + 142 = 581.
    upper->Left = static_cast<int>(w * 0.01 + main->Left + main->Width);
    upper->Top = h / 16;
    upper->Width = w / 8;
    highlightOnPress(upper);
    ControlButton* lower = barButton(lowerSlot);
    lower->Width = upper->Width;
    lower->Left = upper->Left;
    highlightOnPress(lower);
    ControlButton* aside = asideSlot ? barButton(*asideSlot) : nullptr;

    const int buttonHeight = static_cast<int>(h * 0.42);
    // The narrow column sets the limits for all the captions. The main button, a seventh wide, and
    // `aside`, which gets its size later, have room to spare.
    fitButtonFonts(upper, lower, main, aside, w / 8, buttonHeight);
    upper->Height = buttonHeight;
    lower->Height = buttonHeight;
    upper->Top = h / 16;
    // Two sixteenths plus a button: on a bar 100 high the upper one runs from 6 to 48 and the
    // lower one from 54 to 96.
    lower->Top = h / 8 + upper->Height;
    main->Top = h / 16;
    // Spans the column from the upper top to the lower bottom, here 54 + 42 - 6 = 90, so both
    // buttons must have their final bounds first.
    main->Height = lower->Top + lower->Height - upper->Top;
    // Comes last because it takes over the main button's height.
    if (aside) placeLeftOf(aside, main);
}

void ControlPanel::buildCentredDalej(const BarSlot* asideSlot) {
    const int h = Height;
    ControlButton* d = centredButton(Dalej);
    // Subtracts the truncated top margin twice, so the margins above and below match: 100 gives
    // 100 - 12 = 88.
    d->Height = h - 2 * (h / 16);
    ControlButton* aside = asideSlot ? barButton(*asideSlot) : nullptr;
    if (aside) placeLeftOf(aside, d);
    // The limits are smaller than the buttons, as in the other centred layouts.
    fitButtonFonts(d, aside, nullptr, nullptr, Width / 8, static_cast<int>(0.42 * h));
}

// GOTOWE in the middle, a seventh of the bar wide and as tall as TAK and NIE
// with the gap between them; TAK above NIE in a column an eighth wide just
// right of it; the icons at the right end. Only the icons use the block.
void ControlPanel::buildLayout10(bool withSpeaker, bool withClock) {
    // Half a bottom margin, where the other centred layouts take a whole one, so icons limited by
    // height come out larger: up to 92 instead of 89 on a bar 100 high.
    Block r = block(1, 0.5);
    placeIconsBeside(r, withSpeaker, withClock, 0.5);
    buildCentredTrio(Gotowe, Tak, Nie, nullptr);
    buildPanelInfo();
}

void ControlPanel::buildLayout11(bool withSpeaker, bool withClock) {
    Block r = block(0.5, 1);
    placeIconsBeside(r, withSpeaker, withClock, 0.5);
    buildCentredTrio(MinalCzas, Dobrze, Zle, nullptr);
    buildPanelInfo();
}

void ControlPanel::buildLayout13(bool withSpeaker, bool withClock) {
    Block r = block(0.5, 1);
    placeIconsBeside(r, withSpeaker, withClock, 0.5);
    // The button at the left depends on the speaker, as in layout 8, but carries the shorter
    // caption.
    buildCentredTrio(MinalCzas, Dobrze, Zle, withSpeaker ? &Next : nullptr);
    buildPanelInfo();
}

void ControlPanel::buildLayout2(bool withSpeaker, bool withClock) {
    Block r = block(0.5, 1);
    // A whole gap between the icons instead of the half one most layouts use.
    placeIconsBeside(r, withSpeaker, withClock, 1);
    buildCentredDalej(nullptr);
    buildPanelInfo();
}

void ControlPanel::buildLayout14(bool withSpeaker, bool withClock) {
    Block r = block(0.5, 1);
    placeIconsBeside(r, withSpeaker, withClock, 0.5);
    // This side button is built whatever the flags say, unlike the one in layout 12.
    buildCentredDalej(&MinalCzas);
    buildPanelInfo();
}

void ControlPanel::buildLayout12(bool withSpeaker, bool withClock) {
    Block r = block(0.5, 1);
    placeIconsBeside(r, withSpeaker, withClock, 1);
    // Without a speaker this leaves DALEJ alone, the same buttons as in layout 2.
    buildCentredDalej(withSpeaker ? &Next : nullptr);
    buildPanelInfo();
}
