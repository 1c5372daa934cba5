#include "ControlPanel.h"

#include <algorithm>

namespace {

constexpr TColor barColor = static_cast<TColor>(0xD3AA85);

struct Feedback {
    const char* caption;
    TColor colour;
};
constexpr Feedback feedbackKinds[] = {
    {"DOBRZE", clGreen},
    {"ŹLE", clRed},
    {"MINĄŁ CZAS", clBlack},
    {"PROSZĘ POPRAWIĆ", clBlack},
    {"PRAWIDŁOWE WYKONANIE", clBlack},
};
constexpr int blankFeedback = 5;
// Every caption takes the size fitted on this one.
constexpr const char* fittedCaption = "PROSZĘ POPRAWIĆ";

TColor captionColour(const AnsiString& name, TColor other) {
    if (name == "PTak" || name == "PDobrze") return clGreen;
    if (name == "PNie" || name == "PZle") return clRed;
    if (name == "PGotowe" || name == "PMinalCzas" || name == "PDalej" || name == "PNext") return clBlue;
    return other;
}

// Runs f on every button among the bar's children.
template <class F>
void forEachButton(TWinControl* bar, F f) {
    for (int i = 0; i < bar->ControlCount; ++i)
        if (auto* button = dynamic_cast<ControlButton*>(static_cast<TControl*>(bar->Controls[i]))) f(button);
}

}  // namespace

ControlPanel::ControlPanel(TComponent* owner, const AnsiString& archivePath) : TPanel(owner), archive(archivePath) {
    BevelWidth = 1;
    BevelInner = bvRaised;
    BevelOuter = bvSpace;
    Color = barColor;
}

ControlPanel::~ControlPanel() { clearControls(); }

void ControlPanel::clearControls() {
    for (int i = ControlCount - 1; i >= 0; --i) delete static_cast<TControl*>(Controls[i]);
    PTak = PNie = PGotowe = PDobrze = PZle = PMinalCzas = PDalej = PNext = nullptr;
    speaker = nullptr;
    clock = nullptr;
    feedback = nullptr;
    PanelInfo = nullptr;
    LabelNazwa = LabelModuleName = LabelCzasMiniony = LabelTimeExpired = LabelCzasPozostaly = LabelTimeLeft =
        LabelPoziomTrudn = LabelLevel = LabelPoprawne = LabelCorrect = LabelBledne = LabelFailed = LabelLevelNumber =
            nullptr;
}

void ControlPanel::setLayout(int type, bool withSpeaker, bool withClock, int ABlockPercent, bool ABoldFeedback,
                             bool ABoldButtons) {
    clearControls();
    blockPercent = std::max(ABlockPercent, 10);
    boldFeedback = ABoldFeedback;
    boldButtons = ABoldButtons;
    if (type == 10) buildLayout10(withSpeaker, withClock);
}

void ControlPanel::placeIconsBeside(Block& r, bool withSpeaker, bool withClock, double k) {
    const int a = Width * blockPercent / 100;
    const int n = 1 + (withSpeaker ? 1 : 0) + (withClock ? 1 : 0);
    if (n == 1) return;
    const int rw = r.right - r.left, rh = r.bottom - r.top;
    const double x = (rw - 2 * s(a)) / n;
    const int side = x > rh ? rh : static_cast<int>(x);
    auto nextLeft = [&] { r.right = static_cast<int>(r.right - k * s(a) - side); };
    if (withClock) {
        clock = new CClock(this, archive);
        clock->setParent(this);
        clock->setSize(side);
        clock->setSize(clock->Width);
        clock->Left = r.right - side;
        clock->Top = r.top;
        nextLeft();
    }
    if (withSpeaker) {
        speaker = new TImage(this);
        speaker->Stretch = true;
        speaker->Parent = this;
        speaker->Width = side;
        speaker->Height = speaker->Width;
        archive.loadImage("std\\_głośnik.bmp", speaker, false);
        speaker->Left = r.right - side;
        speaker->Top = r.top;
        nextLeft();
    }
}

ControlButton* ControlPanel::barButton(ControlButton*& slot, const char* name, const char* caption) {
    slot = new ControlButton(this);
    slot->Name = name;
    slot->Parent = this;
    slot->Caption = caption;
    slot->Font->Name = "Arial";
    slot->Canvas->Font->Name = "Arial";
    slot->Color = clLime;
    return slot;
}

void ControlPanel::highlightOnPress(ControlButton* button) {
    button->OnMouseUp = Closure(this, &ControlPanel::ButtonMouseUp);
    button->OnMouseDown = Closure(this, &ControlPanel::ButtonMouseDown);
}

ControlButton* ControlPanel::centredButton(ControlButton*& slot, const char* name, const char* caption) {
    ControlButton* button = barButton(slot, name, caption);
    button->Width = Width / 7;
    button->Left = Width / 2 - button->Width / 2;
    button->Top = Height / 16;
    highlightOnPress(button);
    return button;
}

// GOTOWE in the middle, a seventh of the bar wide and as tall as TAK and NIE
// with the gap between them; TAK above NIE in a column an eighth wide just
// right of it; the icons at the right end. Only the icons use the block.
void ControlPanel::buildLayout10(bool withSpeaker, bool withClock) {
    const int w = Width, h = Height;
    const int a = w * blockPercent / 100;
    Block r{w - a, static_cast<int>(s(h)), static_cast<int>(w - s(a)), static_cast<int>(h - 0.5 * s(h))};
    placeIconsBeside(r, withSpeaker, withClock, 0.5);

    centredButton(PGotowe, "PGotowe", "GOTOWE");
    barButton(PTak, "PTak", "TAK");
    PTak->Left = static_cast<int>(w * 0.01 + PGotowe->Left + PGotowe->Width);
    PTak->Top = h / 16;
    PTak->Width = w / 8;
    highlightOnPress(PTak);
    barButton(PNie, "PNie", "NIE");
    PNie->Width = PTak->Width;
    PNie->Left = PTak->Left;
    highlightOnPress(PNie);

    const int buttonHeight = static_cast<int>(h * 0.42);
    fitButtonFonts(PTak, PNie, PGotowe, nullptr, w / 8, buttonHeight);
    PTak->Height = buttonHeight;
    PNie->Height = buttonHeight;
    PTak->Top = h / 16;
    PNie->Top = h / 8 + PTak->Height;
    PGotowe->Top = h / 16;
    PGotowe->Height = PNie->Top + PNie->Height - PTak->Top;
    buildPanelInfo();
}

void ControlPanel::fitButtonFonts(ControlButton* b1, ControlButton* b2, ControlButton* b3, ControlButton* b4,
                                  int maxWidth, int maxHeight) {
    ControlButton* given[] = {b1, b2, b3, b4};
    auto buttons = std::vector<ControlButton*>(std::begin(given), std::end(given));
    std::erase(buttons, nullptr);
    if (buttons.empty()) return;
    for (ControlButton* b : buttons) {
        b->Canvas->Font->Size = 1;
        b->Font->Size = 1;
        if (boldButtons) {
            b->Canvas->Font->Style = TFontStyles() << fsBold;
            b->Font->Style = TFontStyles() << fsBold;
        }
    }
    // Only the canvas fonts grow, in lock-step; Paint draws with them.
    for (bool stop = false; !stop;) {
        for (ControlButton* b : buttons) {
            TFont* font = b->Canvas->Font;
            const TSize extent = b->Canvas->TextExtent(b->Caption() + ".");
            if (extent.cx < maxWidth && extent.cy < maxHeight)
                font->Size = font->Size + 1;
            else
                stop = true;
        }
    }
}

void ControlPanel::showFeedback(int kind) {
    if (feedback) removeFeedback();
    for (int i = 0; i < ControlCount; ++i) Controls[i]->Visible = false;
    feedback = new TLabel(this);
    feedback->Parent = this;
    feedback->Font->Name = "Arial";
    feedback->Visible = false;
    feedback->Font->Size = 1;
    if (boldFeedback) feedback->Font->Style = TFontStyles() << fsBold;
    feedback->AutoSize = true;
    feedback->Caption = fittedCaption;
    const int w = Width, h = Height;
    const int maxHeight = static_cast<int>(h - 7 * s(h));
    const int maxWidth = static_cast<int>(w - 7 * s(w));
    while (feedback->Width < maxWidth && feedback->Height < maxHeight) feedback->Font->Size = feedback->Font->Size + 1;
    // One below the first size that reaches a limit, but never below 1 point.
    feedback->Font->Size = std::max(1, feedback->Font->Size - 1);
    feedback->Visible = true;
    if (kind >= 0 && kind < blankFeedback) {
        feedback->Caption = feedbackKinds[kind].caption;
        feedback->Font->Color = feedbackKinds[kind].colour;
    } else if (kind == blankFeedback) {
        feedback->Caption = " ";
        feedback->Visible = false;
    }
    feedback->Top = (h - feedback->Height) / 2;
    feedback->Left = (w - feedback->Width) / 2;
}

void ControlPanel::removeFeedback() {
    if (!feedback) return;
    feedback->Visible = false;
    delete feedback;
    feedback = nullptr;
}

void ControlPanel::restoreControls(bool all) {
    removeFeedback();
    for (int i = 0; i < ControlCount; ++i) {
        TControl* control = Controls[i];
        if (all) {
            control->Visible = true;
            control->Tag = 0;
        } else if (control->Tag == 0) {
            control->Visible = true;
        }
    }
}

void ControlPanel::hideClock() {
    if (!clock) return;
    clock->Visible = false;
    clock->Tag = 1;
}

void ControlPanel::showClock() {
    if (!clock) return;
    clock->Visible = true;
    clock->Tag = 0;
}

void ControlPanel::setButtonVisible(bool visible, const AnsiString& name) {
    forEachButton(this, [&](ControlButton* button) {
        if (button->Name() != name) return;
        button->Visible = visible;
        button->Tag = visible ? 0 : 1;
    });
}

void ControlPanel::setClockFraction(float fraction) {
    if (clock) clock->setFraction(fraction);
}

void ControlPanel::setCursorAll(TCursor cursor) {
    Cursor = cursor;
    for (int i = ControlCount - 1; i >= 0; --i) Controls[i]->Cursor = cursor;
}

void ControlPanel::setButtonsFontColor(TColor colour) {
    forEachButton(this, [&](ControlButton* button) {
        const TColor c = captionColour(button->Name, colour);
        button->Font->Color = c;
        button->Canvas->Font->Color = c;
    });
    Invalidate();
}

void ControlPanel::setButtonsColor(TColor colour) {
    forEachButton(this, [&](ControlButton* button) { button->Color = colour; });
    Invalidate();
}

void ControlPanel::setButtonsFrameWidth(int width) {
    forEachButton(this, [&](ControlButton* button) { button->frameWidth = width; });
    Invalidate();
}

void ControlPanel::setOnClick(int index, TNotifyEvent handler) {
    TControl* elements[] = {PDobrze, PZle, PMinalCzas, speaker, PDalej, PTak, PNie, PGotowe, PNext};
    if (index < 0 || index >= static_cast<int>(std::size(elements)) || !elements[index]) return;
    elements[index]->OnClick = std::move(handler);
}

void ControlPanel::ButtonMouseDown(TObject* sender, TMouseButton, TShiftState, int, int) {
    if (auto* button = dynamic_cast<ControlButton*>(sender)) button->Color = clYellow;
}

void ControlPanel::ButtonMouseUp(TObject* sender, TMouseButton, TShiftState, int, int) {
    if (auto* button = dynamic_cast<ControlButton*>(sender)) button->Color = clWhite;
}
