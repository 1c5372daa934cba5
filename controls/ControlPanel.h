// The control bar along the bottom of the exercise window.
//
// The bar is a view the window drives; it keeps no exercise state. The
// window sizes it, sets the status-area mode, asks for a layout (which builds
// the answer buttons, the clock and speaker icon at the right end, and the
// status area at the left end from fractions of the bar's size), connects
// the buttons, and then switches between the buttons and a large feedback
// caption, hides and shows single controls, moves the clock and writes the
// status rows.
//
// A child's Tag marks what stays hidden: 1 keeps a control hidden when the
// bar restores its controls after a caption; 0 lets it come back.
//
// Geometry: W and H are the bar's size when an operation runs. Integer
// divisions truncate; products with the margin factor are taken in floating
// point from its single-precision value, then truncated.
#pragma once

#include "CClock.h"
#include "ControlButton.h"
#include "ExtCtrls.h"
#include "RESDATFILE.h"
#include "StdCtrls.h"

#include <initializer_list>

// A button slot of the bar: the field, the Name its button carries, its caption.
struct BarSlot;

class ControlPanel : public TPanel {
public:
    // The layout of the exercise window (setLayout): GOTOWE centred, TAK
    // above NIE right of it.
    static constexpr int ExerciseLayout = 10;

    // What setOnClick connects.
    static constexpr int ClickDobrze = 0;
    static constexpr int ClickZle = 1;
    static constexpr int ClickMinalCzas = 2;
    static constexpr int ClickSpeaker = 3;
    static constexpr int ClickDalej = 4;
    static constexpr int ClickTak = 5;
    static constexpr int ClickNie = 6;
    static constexpr int ClickGotowe = 7;
    static constexpr int ClickNext = 8;

    // The feedback captions (showFeedback).
    static constexpr int FeedbackRight = 0;          // "DOBRZE"
    static constexpr int FeedbackWrong = 1;          // "ŹLE"
    static constexpr int FeedbackTimeOver = 2;       // "MINĄŁ CZAS"
    static constexpr int FeedbackPleaseCorrect = 3;  // "PROSZĘ POPRAWIĆ"
    static constexpr int FeedbackCorrectAnswer = 4;  // "PRAWIDŁOWE WYKONANIE"
    static constexpr int FeedbackBlank = 5;          // a hidden blank

    // The rows of the status area (setPanelInfoText).
    static constexpr int InfoModule = 1;
    static constexpr int InfoWorkingTime = 2;
    static constexpr int InfoTimeLeft = 3;
    static constexpr int InfoLevel = 4;
    static constexpr int InfoRightAnswers = 5;
    static constexpr int InfoWrongAnswers = 6;
    static constexpr int InfoLevelNumber = 7;  // the large level number

    ControlPanel(TComponent* owner, const AnsiString& archivePath);
    ~ControlPanel() override;

    // Throws the children away and builds layout `type` (0 to 14); another
    // type leaves the bar empty. blockPercent is taken within 10 to 100.
    void setLayout(int type, bool withSpeaker, bool withClock, int ABlockPercent, bool ABoldFeedback,
                   bool ABoldButtons);
    void setCursorAll(TCursor cursor);
    // Captions by button name: TAK and DOBRZE green, NIE and ŹLE red, the
    // others of the bar blue; a name outside these takes `colour`.
    void setButtonsFontColor(TColor colour);
    void setButtonsColor(TColor colour);
    void setButtonsFrameWidth(int width);
    // index one of the Click constants; nothing for another index or an
    // element the layout does not have.
    void setOnClick(int index, TNotifyEvent handler);
    // kind one of the Feedback constants: hides every control and shows the
    // caption in their place.
    void showFeedback(int kind);
    void removeFeedback();
    // all: every control back and every mark cleared; otherwise only those
    // not marked to stay hidden.
    void restoreControls(bool all);
    void hideClock();
    void showClock();
    void setButtonVisible(bool visible, const AnsiString& name);
    void setClockFraction(float fraction);
    // The tempo dialog: 1 slow, 2 normal, 3 fast, 0 when nothing is chosen.
    int askTempo(int current);
    // Grows the canvas fonts of the given buttons in lock-step from 1 point
    // until a caption with a full stop reaches a limit.
    void fitButtonFonts(ControlButton* b1, ControlButton* b2, ControlButton* b3, ControlButton* b4, int maxWidth,
                        int maxHeight);
    void ButtonMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void ButtonMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void clearControls();

    // The status area: 0 none, 1 the large level number, 2 the detailed
    // rows (-1 counts as 1); read by the next layout.
    void setPanelInfoMode(int mode);
    void createPanelInfo();
    void createPanelInfoRow(int row, const AnsiString& caption);
    void applyPanelInfoMode(int mode);
    // row one of the Info constants.
    void setPanelInfoText(int row, const AnsiString& text);

    bool boldFeedback = false;
    bool boldButtons = false;
    static constexpr float MarginFactor = 0.06f;
    RESDATFILE archive;
    ControlButton* PTak = nullptr;
    ControlButton* PNie = nullptr;
    ControlButton* PGotowe = nullptr;
    ControlButton* PDobrze = nullptr;
    ControlButton* PZle = nullptr;
    ControlButton* PMinalCzas = nullptr;
    ControlButton* PDalej = nullptr;
    ControlButton* PNext = nullptr;
    TImage* speaker = nullptr;
    CClock* clock = nullptr;
    TLabel* feedback = nullptr;
    int blockPercent = 10;
    bool panelInfoShown = true;
    TPanel* PanelInfo = nullptr;
    TLabel* LabelNazwa = nullptr;
    TLabel* LabelModuleName = nullptr;
    TLabel* LabelCzasMiniony = nullptr;
    TLabel* LabelTimeExpired = nullptr;
    TLabel* LabelCzasPozostaly = nullptr;
    TLabel* LabelTimeLeft = nullptr;
    TLabel* LabelPoziomTrudn = nullptr;
    TLabel* LabelLevel = nullptr;
    TLabel* LabelPoprawne = nullptr;
    TLabel* LabelCorrect = nullptr;
    TLabel* LabelBledne = nullptr;
    TLabel* LabelFailed = nullptr;
    TLabel* LabelLevelNumber = nullptr;
    int panelInfoMode = 1;

private:
    // The block at the bar's right end that holds the icons and, in the
    // block and row layouts, the buttons.
    struct Block {
        int left, top, right, bottom;
        int width() const { return right - left; }
        int height() const { return bottom - top; }
    };

    // Block layouts: icons beside (0, 5) or above (1, 3, 6) the buttons.
    void buildLayout0(bool speaker, bool clock);
    void buildLayout5(bool speaker, bool clock);
    void buildLayout1(bool speaker, bool clock);
    void buildLayout6(bool speaker, bool clock);
    void buildLayout3(bool speaker, bool clock);
    // Row layouts: the buttons side by side on the block's bottom edge.
    void buildLayout7(bool speaker, bool clock);
    void buildLayout8(bool speaker, bool clock);
    void buildLayout4(bool speaker, bool clock);
    void buildLayout9(bool speaker, bool clock);
    // Centred layouts: the main button in the middle of the bar; the block
    // holds the icons only.
    void buildLayout10(bool speaker, bool clock);
    void buildLayout11(bool speaker, bool clock);
    void buildLayout13(bool speaker, bool clock);
    void buildLayout2(bool speaker, bool clock);
    void buildLayout14(bool speaker, bool clock);
    void buildLayout12(bool speaker, bool clock);

    // The block, its right edge `rightMargins` block margins and its bottom
    // edge `bottomMargins` bar margins in from the bar's edges.
    Block block(double rightMargins, double bottomMargins) const;
    // The icon square and the icons beside each other from the block's right
    // edge leftwards, k the gap factor between them; r keeps what is left.
    void placeIconsBeside(Block& r, bool speaker, bool clock, double k);
    // The icons in a row along the block's top, f the share of the block's
    // height they may take; returns the icon square, -1 without icons.
    int placeIconsAbove(const Block& r, bool speaker, bool clock, long double f);
    void addClock(int side, int left, int top);
    void addSpeaker(int side, int left, int top);
    // Two buttons side by side at the top of q, one across it at the bottom.
    void buildBlockButtons(const Block& q, const BarSlot& upperLeft, const BarSlot& upperRight, const BarSlot& across,
                           int buttonHeight);
    // Types 1 and 6: the icons above, each centred over an upper button.
    void buildBlockUnderIcons(bool speaker, bool clock, const BarSlot& upperLeft, const BarSlot& upperRight,
                              const BarSlot& across);
    // MINĄŁ CZAS, DOBRZE, ŹLE from q's left edge on; `next` left of q.
    void buildRowOfThree(const Block& q, const BarSlot* next);
    // `main` centred, `upper` above `lower` in a column right of it, `aside`
    // (none when null) left of it.
    void buildCentredTrio(const BarSlot& main, const BarSlot& upper, const BarSlot& lower, const BarSlot* aside);
    // DALEJ centred from the bar's top margin to its bottom one, `aside`
    // (none when null) left of it.
    void buildCentredDalej(const BarSlot* aside);
    // Height and Top that stand the buttons (null ones skipped) on `bottom`.
    static void standOn(int bottom, int height, std::initializer_list<ControlButton*> buttons);
    ControlButton* barButton(const BarSlot& slot);
    void highlightOnPress(ControlButton* button);
    ControlButton* centredButton(const BarSlot& slot);
    // A seventh of the bar wide, as high as `main`, a hundredth of the bar's
    // width left of it; lights up while pressed.
    void placeLeftOf(ControlButton* button, const ControlButton* main);
    void buildPanelInfo();
    // s times an integer, in floating point from the single-precision factor.
    double s(int n) const { return static_cast<double>(MarginFactor) * n; }
};
