#include "ControlPanel.h"

#include "SizeSearch.h"

#include <algorithm>

namespace {

constexpr TColor BarColor = static_cast<TColor>(0xD3AA85);

struct Feedback {
    const char* caption;
    TColor colour;
};
constexpr Feedback FeedbackKinds[] = {
    {"DOBRZE", clGreen},
    {"ŹLE", clRed},
    {"MINĄŁ CZAS", clBlack},
    {"PROSZĘ POPRAWIĆ", clBlack},
    {"PRAWIDŁOWE WYKONANIE", clBlack},
};
// Every caption takes the size fitted on this one.
constexpr const char* FittedCaption = "PROSZĘ POPRAWIĆ";

TColor captionColour(const AnsiString& name, TColor other) {
    if (name == "PTak" || name == "PDobrze") return clGreen;
    if (name == "PNie" || name == "PZle") return clRed;
    if (name == "PGotowe" || name == "PMinalCzas" || name == "PDalej" || name == "PNext") return clBlue;
    return other;
}

// Sizes past this count as too large.
constexpr int MaxFittedSize = 4096;

// A first size to try for a text `height` pixels high at most: about the
// point size whose line is that high.
int sizeGuess(int height) { return height * 2 / 3; }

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
    Color = BarColor;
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
    // Above 100 the block would start left of the bar.
    blockPercent = std::clamp(ABlockPercent, 10, 100);
    boldFeedback = ABoldFeedback;
    boldButtons = ABoldButtons;
    using Layout = void (ControlPanel::*)(bool, bool);
    static constexpr Layout Layouts[] = {
        &ControlPanel::buildLayout0,  &ControlPanel::buildLayout1,  &ControlPanel::buildLayout2,
        &ControlPanel::buildLayout3,  &ControlPanel::buildLayout4,  &ControlPanel::buildLayout5,
        &ControlPanel::buildLayout6,  &ControlPanel::buildLayout7,  &ControlPanel::buildLayout8,
        &ControlPanel::buildLayout9,  &ControlPanel::buildLayout10, &ControlPanel::buildLayout11,
        &ControlPanel::buildLayout12, &ControlPanel::buildLayout13, &ControlPanel::buildLayout14,
    };
    if (type >= 0 && type < static_cast<int>(std::size(Layouts))) (this->*Layouts[type])(withSpeaker, withClock);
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
    // Only the canvas fonts grow, in lock-step; Paint draws with them. Each
    // button that still fits at the size where the first one stops gets one
    // point more, as in a round of growing one button after another.
    // The search starts where the first caption is predicted to stop.
    std::vector<TextShare> shares;
    int guess = MaxFittedSize;
    for (ControlButton* b : buttons) {
        const AnsiString text = b->Caption() + ".";
        const TTextProportion proportion = proportionAtFirstHeight(*b->Canvas->Font, text);
        guess = std::min(guess, predictedSizeReaching(proportion, maxWidth, maxHeight));
        shares.emplace_back(*b->Canvas->Font, text, maxWidth, maxHeight, proportion);
    }
    const int stop = firstSizeNotFitting(
        [&](int size) {
            double worst = 0;
            for (TextShare& share : shares) worst = std::max(worst, share(size));
            return worst;
        },
        guess, 1, MaxFittedSize);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->Canvas->Font->Size = shares[i](stop) < 1 ? stop + 1 : stop;
}

void ControlPanel::showFeedback(int kind) {
    if (feedback) removeFeedback();
    for (int i = 0; i < ControlCount; ++i) Controls[i]->Visible = false;
    feedback = new TLabel(this);
    // The label sizes itself once, when its font is fitted: it would measure
    // itself at every change of its font, and each font measured is a font
    // loaded, those of the set-up never shown. The search measures the
    // caption as the label does, from the first size it tries.
    feedback->AutoSize = false;
    feedback->Parent = this;
    feedback->Font->Name = "Arial";
    feedback->Visible = false;
    if (boldFeedback) feedback->Font->Style = TFontStyles() << fsBold;
    feedback->Caption = FittedCaption;
    const int w = Width, h = Height;
    const int maxHeight = static_cast<int>(h - 7 * s(h));
    const int maxWidth = static_cast<int>(w - 7 * s(w));
    const int stop = firstSizeNotFitting(TextShare(*feedback->Font(), FittedCaption, maxWidth, maxHeight),
                                         sizeGuess(maxHeight), 1, MaxFittedSize);
    // One below the first size that reaches a limit, but never below 1 point.
    feedback->Font->Size = std::max(1, stop - 1);
    feedback->AutoSize = true;
    feedback->Visible = true;
    if (kind >= FeedbackRight && kind < FeedbackBlank) {
        feedback->Caption = FeedbackKinds[kind].caption;
        feedback->Font->Color = FeedbackKinds[kind].colour;
    } else if (kind == FeedbackBlank) {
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
    // In the order of the Click constants.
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
